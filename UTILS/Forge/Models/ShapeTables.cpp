// A model in the terms of the shape file: tables without repeats, and sub-objects that index into them.
#include "UTILS/Forge/Models/ShapeTables.h"

#include <algorithm>

#include "Platform/Gpu/Pipeline.h"
#include "SDK/Render/Lights/Material.h"

namespace {

constexpr size_t MAX_VERTICES = 15999;
constexpr float GRID = 8192.0f;  // steps to the unit; what differs by less becomes one entry

float snapped(float value)
{
    return std::nearbyint(value * GRID) / GRID + 0.0f;
}

Floats<3> snapped(const Vec3& v)
{
    return {snapped(v.x), snapped(v.y), snapped(v.z)};
}

std::string shader_for(const sLook& look)
{
    const bool textured = !look.image.empty();
    if (look.blending == Blending::Solid)
        return textured ? "TexDiff" : "Diffuse";
    if (look.blending == Blending::Additive)
        return textured ? "AddATexDiff" : "AddAlphaDiff";
    return textured ? "BlendATexDiff" : "BlendAlphaDiff";
}

// Translucent things are sorted node by node.
bool share_sub_object(const sBatchKey& a, const sBatchKey& b)
{
    return a.part == b.part && a.separate_node == b.separate_node && a.look.is_sorted() == b.look.is_sorted()
           && (!a.look.is_sorted() || a.node == b.node);
}

class Tabulator {
public:
    explicit Tabulator(const sModel& model) : model_(model) {}

    sFileTables run()
    {
        for (const sModelLevel& level : model_.levels) {
            std::vector<sFileSubObject> sub_objects;
            for (const sBatch& batch : level.batches)
                add_batch(batch, sub_objects);
            tables_.levels.push_back(std::move(sub_objects));
        }
        return std::move(tables_);
    }

private:
    u32 colour_index(const sLightColour& c) { return tables_.colours.add({c.alpha, c.red, c.green, c.blue}); }

    // Ambient light is not multiplied by the vertices' colours, so the material has to carry the colour too.
    u32 material_index(const sLook& look)
    {
        const u32 lit = colour_index(colour_unpack(look.colour) * (1.0f - look.glow));
        return tables_.materials.add({static_cast<u32>(look.unlit ? LightMode::VertexColours : LightMode::Full), lit,
                                      lit, colour_index(LIGHT_COLOUR_WHITE * look.gloss),
                                      colour_index(LIGHT_COLOUR_WHITE * 0.0f)});
    }

    sFileList start_list(const sBatchKey& key)
    {
        const sLook& look = key.look;
        const u32 config = tables_.configs.add({look.clamp, look.chrome});
        const u32 vertex_state = tables_.vertex_states.add({key.node, material_index(look), config, key.primitive});
        const sFilePrimState state = {
            .shader = tables_.shaders.add(shader_for(look)),
            .texture = look.image.empty() ? std::nullopt : std::optional(tables_.images.add(look.image)),
            .depth_offset = look.decal,
            .vertex_state = vertex_state,
            .alpha_test = look.blending == Blending::CutOut,
            .config = config,
            .depth_mode = static_cast<u32>(look.is_sorted() ? DepthMode::TestOnly : DepthMode::TestAndWrite),
        };
        return {key.primitive, vertex_state, tables_.prim_states.add(state), 0, 0, {}, {}};
    }

    sFileVertex file_vertex(const sModelVertex& vertex, const sLook& look)
    {
        const sLightColour colour = colour_unpack(look.colour) * vertex.shade;
        const float glow = look.unlit ? 0.0f : look.glow;
        return {tables_.points.add(snapped(vertex.position)), tables_.normals.add(snapped(vertex.normal)),
                colour_pack(colour * (1.0f - glow), colour_alpha(look.colour)), colour_pack(colour * glow, 255),
                tables_.uvs.add({snapped(vertex.uv.x), snapped(vertex.uv.y)})};
    }

    void add_face_normals(const sBatch& batch, sFileList& list)
    {
        for (size_t i = 0; i < batch.corners.size(); i += 3) {
            const Vec3 a = batch.corners[i].position, b = batch.corners[i + 1].position,
                       c = batch.corners[i + 2].position;
            list.face_normals.push_back(tables_.normals.add(snapped(vec3_normalize(vec3_cross(b - a, c - a), AXIS_Y))));
        }
    }

    void add_batch(const sBatch& batch, std::vector<sFileSubObject>& sub_objects)
    {
        sFileList list = start_list(batch.key);
        sPool<sFileVertex> vertices;
        for (const sModelVertex& corner : batch.corners)
            list.indices.push_back(vertices.add(file_vertex(corner, batch.key.look)));
        if (list.primitive == PrimitiveClass::Triangles)
            add_face_normals(batch, list);

        auto owner = std::find_if(sub_objects.begin(), sub_objects.end(), [&](const sFileSubObject& each) {
            return share_sub_object(each.key, batch.key)
                   && each.vertices.size() + vertices.items.size() <= MAX_VERTICES;
        });
        if (owner == sub_objects.end())
            owner = sub_objects.insert(owner, {batch.key, {}, {}, {}});
        list.first_vertex = static_cast<u32>(owner->vertices.size());
        list.vertex_count = static_cast<u32>(vertices.items.size());
        for (u32& index : list.indices)
            index += list.first_vertex;
        for (const sModelVertex& corner : batch.corners)
            owner->extent.include(corner.position * model_.nodes[batch.key.node].in_model);
        owner->vertices.insert(owner->vertices.end(), vertices.items.begin(), vertices.items.end());
        owner->lists.push_back(std::move(list));
    }

    const sModel& model_;
    sFileTables tables_;
};

}  // namespace

sFileTables tabulate_model(const sModel& model)
{
    return Tabulator(model).run();
}
