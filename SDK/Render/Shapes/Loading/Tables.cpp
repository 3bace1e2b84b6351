// Reads the tables at the head of a shape file: materials, colours, filters and configurations.
#include "SDK/GEN/Objects/Symbols.h"
#include "SDK/Render/Shapes/Loading/ShapeSource.h"

namespace {

using Renaming = std::pair<std::string_view, std::string_view>;

constexpr Renaming LEGACY_SHADERS[] = {
    {"NoTexture", "Diffuse"},           {"LitTexture", "TexDiff"}, {"LitAlphaTexture", "BlendATexDiff"},
    {"DiffuseAlpha", "BlendAlphaDiff"}, {"Texture", "Tex"},        {"AlphaTexture", "BlendATex"},
    {"AditiveAlpha", "AddATex"},
};

constexpr Renaming LEGACY_FILTERS[] = {
    {"NoFiltering", "Point"},
    {"BiLinearNoMip", "Linear"},
    {"MipedNoFiltering", "MipPoint"},
    {"MipedBilinear", "MipLinear"},
    {"FilteredMipNoTexFilter", "LinearMipNearest"},
    {"FilteredMipFilteredTex", "LinearMipLinear"},
};

bool read_name(ShapeReader& in, std::span<const Renaming> legacy_names, std::string& name)
{
    if (!in.values(name))
        return false;
    for (const auto& [legacy, current] : legacy_names) {
        if (name == legacy)
            name = current;
    }
    return true;
}

class TableReader {
public:
    TableReader(ShapeReader& in, sShapeTables& tables, sShape& shape) : in_(in), tables_(tables), shape_(shape) {}

    bool read()
    {
        std::vector<Vec3> sort_vectors;
        return read_header() && read_volumes()
               && table(TK_shader_names, TK_named_shader, tables_.shaders, &TableReader::read_shader)
               && table(TK_texture_filter_names, TK_named_filter_mode, filters_, &TableReader::read_filter)
               && in_.table(TK_points, TK_point, tables_.points)
               && in_.table(TK_uv_points, TK_uv_point, tables_.uv_points)
               && in_.table(TK_normals, TK_vector, tables_.normals)
               && in_.table(TK_sort_vectors, TK_vector, sort_vectors)
               && table(TK_colours, TK_colour, colours_, &TableReader::read_colour) && read_nodes()
               && in_.table(TK_images, TK_image, images_)
               && table(TK_textures, TK_texture, tables_.textures, &TableReader::read_texture)
               && table(TK_light_materials, TK_light_material, materials_, &TableReader::read_material)
               && table(TK_light_model_cfgs, TK_light_model_cfg, tables_.configs, &TableReader::read_config)
               && table(TK_vtx_states, TK_vtx_state, tables_.vertex_states, &TableReader::read_vertex_state)
               && table(TK_prim_states, TK_prim_state, tables_.prim_states, &TableReader::read_prim_state);
    }

private:
    template <class T>
    bool table(TokenId list, TokenId item, std::vector<T>& items, bool (TableReader::*read_item)(T&))
    {
        return in_.table(list, item, items, [&](T& element) { return (this->*read_item)(element); });
    }

    bool read_header()
    {
        if (!in_.item(TK_shape_header, shape_.flags))
            return false;
        tables_.skinned = (shape_.flags & SHAPE_SKINNED) != 0;
        return true;
    }

    bool read_volume(TokenId id)
    {
        std::optional<sBoundingSphere>& volume = tables_.volumes.emplace_back();
        if (id != TK_vol_sphere)
            return require(tables_.volumes.size() > 1, ERR_SHAPE_WRONG_BLOCK);
        volume = sBoundingSphere{};
        return in_.item(TK_vector, volume->centre) && in_.values(volume->radius);
    }

    bool read_volumes()
    {
        const auto read_one = [&] { return in_.any_block([&](TokenId id) { return read_volume(id); }); };
        if (!in_.block(TK_volumes, [&] { return in_.repeat(read_one); }) || !require(!tables_.volumes.empty()))
            return false;
        shape_.bounds = *tables_.volumes.front();
        return true;
    }

    bool read_shader(const sShader*& shader)
    {
        std::string name;
        if (!read_name(in_, LEGACY_SHADERS, name))
            return false;
        shader = shader_get_record(shader_find(name));
        return require(shader != nullptr, ERR_NO_RESULT);
    }

    bool read_filter(TextureFilter& filter)
    {
        std::string name;
        if (!read_name(in_, LEGACY_FILTERS, name))
            return false;
        filter = shader_find_filter(name);
        return require(filter != NO_FILTER, ERR_NO_RESULT);
    }

    bool read_colour(sLightColour& colour) { return in_.values(colour.alpha, colour.red, colour.green, colour.blue); }

    bool read_node(sShapeNode& node)
    {
        const std::string_view name = in_.file.block_name();
        node = {name.empty() ? nullptr : getsym(name), MAT34_IDENTITY, MAT34_IDENTITY};
        return in_.values(node.rest);
    }

    bool read_nodes()
    {
        std::vector<sShapeNode> nodes;
        if (!table(TK_matrices, TK_matrix, nodes, &TableReader::read_node))
            return false;
        tables_.node_count = nodes.size();
        return require(nodes.size() <= MAX_SHAPE_NODES, ERR_SHAPE_TOO_MANY_NODES) && require(!nodes.empty())
               && shape_.nodes.assign(nodes);
    }

    bool read_texture(sTextureSource& texture)
    {
        u32 unused_flags;
        return in_.values(entry_of(images_, texture.image), entry_of(filters_, texture.filter), texture.lod_bias,
                          as_hex(unused_flags));
    }

    bool read_material(Ref<sLightMaterial>& material)
    {
        sMaterialParams params;
        if (!in_.values(params.routine_bits, entry_of(colours_, params.diffuse), entry_of(colours_, params.ambient),
                        entry_of(colours_, params.specular), entry_of(colours_, params.emissive),
                        params.specular_power))
            return false;
        material = material_create(params);
        return static_cast<bool>(material);
    }

    bool read_config(LightConfig& config) { return shape_read_light_config(in_, config); }

    // A negative index counts into the game's palette.
    Ref<sLightMaterial> find_material(i32 index) const
    {
        if (index < 0)
            return material_get(static_cast<u32>(-1 - index));
        return static_cast<size_t>(index) < materials_.size() ? materials_[index] : fail(ERR_FAILED);
    }

    bool read_vertex_state(sVertexState& state)
    {
        constexpr u32 CLASS_MASK = 3;
        i32 material;
        u32 class_bits;
        if (!in_.values(state.flags, sIndex{state.node, tables_.node_count}, material,
                        index_into(tables_.configs, state.config), class_bits))
            return false;
        state.primitive_class =
            std::min(static_cast<PrimitiveClass>(class_bits & CLASS_MASK), PrimitiveClass::Triangles);
        state.material = find_material(material);
        return state.material && (!tables_.skinned || in_.values(sIndex{state.skin_node, tables_.node_count, true}));
    }

    bool read_prim_state(sPrimState& state)
    {
        const auto read_slot = [&] {
            return in_.values(index_or_none(tables_.textures, state.textures.emplace_back()));
        };
        u32 unused;
        if (!in_.values(unused, entry_of(tables_.shaders, state.shader))
            || !in_.block(TK_tex_idxs, [&] { return in_.repeat(read_slot, MAX_SHADER_SLOTS); })
            || !in_.values(state.depth_offset, index_or_none(tables_.vertex_states, state.vertex_state)))
            return false;
        state.textures.resize(MAX_SHADER_SLOTS, NO_INDEX);
        if (state.vertex_state != NO_INDEX)
            state.config = tables_.vertex_states[state.vertex_state].config;
        return in_.optional(state.alpha_test) && in_.optional(state.config) && in_.optional(state.depth_mode)
               && require(state.config < tables_.configs.size());
    }

    ShapeReader& in_;
    sShapeTables& tables_;
    sShape& shape_;
    std::vector<TextureFilter> filters_;
    std::vector<sLightColour> colours_;
    std::vector<std::string> images_;
    std::vector<Ref<sLightMaterial>> materials_;
};

}  // namespace

bool shape_read_tables(ShapeReader& in, sShapeTables& tables, sShape& shape)
{
    return TableReader(in, tables, shape).read();
}
