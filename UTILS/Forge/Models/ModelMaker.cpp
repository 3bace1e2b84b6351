// Turns model recipes (docs/makers/models.md) into shape files.
#include "UTILS/Forge/Models/ModelMaker.h"

#include "Platform/Gpu/Pipeline.h"
#include "SDK/Render/Shapes/Shape.h"
#include "Shared/Token/Blocks.h"
#include "UTILS/Forge/Models/ShapeTables.h"

namespace {

constexpr u32 NONE = 0xFFFFFFFF;
constexpr u32 INPUT_FORMAT = 0x1d2, OUTPUT_FORMAT = 0x1c4;  // with one set of texture coordinates
constexpr float SPECULAR_POWER = 24.0f;

// A write that fails is reported when the file is closed.
class ShapeWriter {
public:
    ShapeWriter(sTokenFile& file, const sModel& model) : file_(file), model_(model), tables_(tabulate_model(model)) {}

    void write()
    {
        block(TK_shape, [&] {
            item(TK_shape_header, 0u);
            write_volumes();
            write_geometry_tables();
            write_material_tables();
            write_state_tables();
            block(TK_lod_controls, [&] { write_lod_control(); });
            if (!model_.animations.empty())
                write_animations();
        });
    }

private:
    template <class... Values>
    void values(const Values&... contents)
    {
        write_values(file_, contents...);
    }

    template <class... Values>
    void item(TokenId id, const Values&... contents)
    {
        write_item(file_, id, contents...);
    }

    template <class Write>
    void block(TokenId id, Write&& write_contents, std::string_view name = {})
    {
        file_.write_blockid(id, name);
        write_contents();
        file_.write_end_block();
    }

    // id ( count ... ): write_one(element) makes whatever stands for each.
    template <class Items, class Write>
    void counted(TokenId id, const Items& items, Write&& write_one)
    {
        block(id, [&] {
            values(items.size());
            for (const auto& element : items)
                write_one(element);
        });
    }

    template <class Items>
    void list(TokenId id, TokenId item_id, const Items& items)
    {
        counted(id, items, [&](const auto& element) { item(item_id, element); });
    }

    // The shape's own, then one for each sub-object that is sorted by depth.
    void write_volumes()
    {
        std::vector<sModelSphere> spheres = {model_.bounds};
        for (const auto& level : tables_.levels) {
            for (const sFileSubObject& part : level) {
                if (part.key.look.is_sorted())
                    spheres.push_back({part.extent.centre(), vec3_length(part.extent.size()) / 2.0f});
            }
        }
        counted(TK_volumes, spheres, [&](const sModelSphere& sphere) {
            block(TK_vol_sphere, [&] {
                item(TK_vector, sphere.centre);
                values(sphere.radius);
            });
        });
    }

    void write_geometry_tables()
    {
        list(TK_shader_names, TK_named_shader, tables_.shaders.items);
        list(TK_texture_filter_names, TK_named_filter_mode, std::array{std::string_view("LinearMipLinear")});
        list(TK_points, TK_point, tables_.points.items);
        list(TK_uv_points, TK_uv_point, tables_.uvs.items);
        list(TK_normals, TK_vector, tables_.normals.items);
        item(TK_sort_vectors, 0u);
        list(TK_colours, TK_colour, tables_.colours.items);
        counted(TK_matrices, model_.nodes, [&](const sModelNode& node) {
            block(
                TK_matrix, [&] { values(node.rest); }, node.name);
        });
    }

    void write_material_tables()
    {
        list(TK_images, TK_image, tables_.images.items);
        u32 image = 0;
        counted(TK_textures, tables_.images.items,
                [&](const auto&) { item(TK_texture, image++, 0u, 0.0f, as_hex(0u)); });
        counted(TK_light_materials, tables_.materials.items, [&](const sFileMaterial& m) {
            item(TK_light_material, m.mode, m.diffuse, m.ambient, m.specular, m.emissive, SPECULAR_POWER);
        });
        counted(TK_light_model_cfgs, tables_.configs.items,
                [&](const sFileConfig& config) { block(TK_light_model_cfg, [&] { write_config(config); }); });
    }

    void write_config(const sFileConfig& config)
    {
        const TextureAddress address = config.clamp ? TextureAddress::Clamp : TextureAddress::Tile;
        values(0u);
        block(TK_uv_ops, [&] {
            values(1u);
            if (config.chrome)
                item(TK_uv_op_spheremap, address);
            else
                item(TK_uv_op_copy, address, 0u);
        });
    }

    void write_state_tables()
    {
        counted(TK_vtx_states, tables_.vertex_states.items, [&](const sFileVertexState& state) {
            item(TK_vtx_state, 0u, state.node, static_cast<i32>(state.material), state.config,
                 static_cast<u32>(state.primitive));
        });
        counted(TK_prim_states, tables_.prim_states.items, [&](const sFilePrimState& state) {
            block(TK_prim_state, [&] {
                values(0u, state.shader);
                item(TK_tex_idxs, 1u, state.texture.value_or(NONE));
                values(state.depth_offset, state.vertex_state, state.alpha_test, state.config, state.depth_mode);
            });
        });
    }

    void write_lod_control()
    {
        values(1u);
        block(TK_lod_control, [&] {
            item(TK_distance_levels_header, 0.0f);
            auto sub_objects = tables_.levels.begin();
            counted(TK_distance_levels, model_.levels, [&](const sModelLevel& level) {
                block(TK_distance_level, [&] { write_level(level.distance, *sub_objects++); });
            });
        });
    }

    void write_level(float distance, const std::vector<sFileSubObject>& sub_objects)
    {
        block(TK_distance_level_header, [&] {
            item(TK_dlevel_selection, distance);
            counted(TK_hierarchy, model_.nodes, [&](const sModelNode& node) { values(static_cast<u32>(node.parent)); });
        });
        counted(TK_sub_objects, sub_objects, [&](const sFileSubObject& part) {
            block(TK_sub_object, [&] {
                block(TK_sub_object_header, [&] { write_header(part); });
                counted(TK_vertices, part.vertices, [&](const sFileVertex& vertex) { write_vertex(vertex); });
                counted(TK_vertex_sets, part.lists, [&](const sFileList& each) {
                    item(TK_vertex_set, each.vertex_state, each.first_vertex, each.vertex_count);
                });
                block(TK_primitives, [&] { write_primitives(part.lists); });
            });
        });
    }

    template <class T>
    void write_all_indices(TokenId id, const sPool<T>& pool)
    {
        u32 index = 0;
        counted(id, pool.items, [&](const T&) { values(index++); });
    }

    void write_header(const sFileSubObject& part)
    {
        const bool sorted = part.key.look.is_sorted();
        values(as_hex(sorted ? PART_DEPTH_SORTED : 0u), 0u, sorted ? ++last_volume_ : NONE, as_hex(INPUT_FORMAT),
               as_hex(OUTPUT_FORMAT));
        block(TK_geometry_info, [&] {
            constexpr std::array<u32, 10> UNSTATED_COUNTS = {};
            values(UNSTATED_COUNTS);
            item(TK_geometry_nodes, 0u);
            item(TK_geometry_node_map, 0u);
        });
        write_all_indices(TK_subobject_shaders, tables_.shaders);
        write_all_indices(TK_subobject_light_cfgs, tables_.configs);
        values(part.key.part);
    }

    void write_vertex(const sFileVertex& vertex)
    {
        block(TK_vertex, [&] {
            values(as_hex(0u), vertex.point, vertex.normal, as_hex(vertex.diffuse), as_hex(vertex.glow));
            item(TK_vertex_uvs, 1u, vertex.uv);
        });
    }

    void write_primitives(const std::vector<sFileList>& lists)
    {
        values(lists.size() * 2);
        for (const sFileList& each : lists) {
            item(TK_prim_state_idx, each.prim_state);
            if (each.primitive == PrimitiveClass::Points)
                item(TK_point_list, each.first_vertex, each.vertex_count);
            else
                write_indexed_list(each);
        }
    }

    void write_indexed_list(const sFileList& indexed)
    {
        const bool triangles = indexed.primitive == PrimitiveClass::Triangles;
        block(triangles ? TK_indexed_trilist : TK_indexed_line_list, [&] {
            counted(TK_vertex_idxs, indexed.indices, [&](u32 index) { values(index); });
            if (triangles)
                counted(TK_normal_idxs, indexed.face_normals, [&](u32 normal) { values(normal, 0u); });
        });
    }

    void write_animations()
    {
        counted(TK_animations, model_.animations, [&](const sModelAnimation& animation) {
            const auto write_contents = [&] {
                values(last_frame(animation), u32{MODEL_FRAME_RATE});
                counted(TK_anim_nodes, animation.channels, [&](const sModelChannel& channel) {
                    block(TK_anim_node, [&] { block(TK_controllers, [&] { write_controllers(channel); }); });
                });
            };
            block(TK_animation, write_contents, animation.name);
        });
    }

    static u32 last_frame(const sModelAnimation& animation)
    {
        u32 last = 0;
        for (const auto& [positions, rotations] : animation.channels) {
            last = std::max({last, positions.empty() ? 0 : positions.rbegin()->first,
                             rotations.empty() ? 0 : rotations.rbegin()->first});
        }
        return last;
    }

    void write_controllers(const sModelChannel& channel)
    {
        const auto write_key = [&](const auto& key) { item(TK_linear_key, key.first, key.second); };
        values(u32{!channel.positions.empty()} + u32{!channel.rotations.empty()});
        if (!channel.positions.empty())
            counted(TK_linear_pos, channel.positions, write_key);
        if (!channel.rotations.empty())
            counted(TK_slerp_rot, channel.rotations, write_key);
    }

    sTokenFile& file_;
    const sModel& model_;
    sFileTables tables_;
    u32 last_volume_ = 0;
};

}  // namespace

void make_models(sJob& job, const Statements& recipe)
{
    for (const sModel& model : models_of(recipe)) {
        const std::string path = job_output_path(job, model.name + ".s");
        const auto write = [&](sTokenFile& file) {
            ShapeWriter(file, model).write();
            return true;
        };
        if (!write_token_file(path, SFT_WRITE_BINARY, 's', '1', write))
            throw RecipeError(job.source, "cannot write " + path);
    }
}
