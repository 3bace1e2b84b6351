// Builds a sub-object's meshes as its file is read: face groups, passes, primitives, slots and states.
#include "SDK/Render/Shapes/Loading/ShapeSource.h"
#include "SDK/Render/Shapes/Loading/Tangents.h"

namespace {

using Kind = sPrimitiveSource::Kind;

constexpr u32 ALPHA_TEST_ON = 1;

class MeshBuilder {
public:
    MeshBuilder(const sShapeTables& tables, const sSubObjectSource& source, sShapeSubObject& part)
        : tables_(tables), source_(source), part_(part), mesh_(part.mesh), uses_(source.vertex_sets.size())
    {
        generators_[0] = sTexgen{};
    }

    bool build()
    {
        note_vertex_uses();
        note_vertex_nodes();
        add(sCullFacesRec{});
        if (tables_.skinned)
            add(sSelectNodeRec{0});
        for (size_t set = 0; set < source_.vertex_sets.size(); ++set)
            add_vertex_set(source_.vertex_sets[set], uses_[set]);
        add(sClipStatusRec{});
        for (const sPrimitiveSource& primitive : source_.primitives)
            add_primitive(primitive);
        return !embossed_ || mesh_compute_tangents(mesh_, part_.triangle_corners);
    }

private:
    // What the primitives want of a vertex set.
    struct sUse {
        SlotMask slots = 0;
        bool without_culling = false;
    };

    void add(StateRecord record) { mesh_.records.push_back(std::move(record)); }

    // The planes of a skinned mesh would not bend with it, so its faces are culled on the screen.
    bool is_face_group(const sPrimitiveSource& list) const { return !list.face_normals.empty() && !tables_.skinned; }

    SlotMask slots_needed(const sPrimState& state) const
    {
        sUvLayout layout;
        layout.add(tables_.configs[state.config], shader_slots_in_use(*state.shader));
        return layout.outputs;
    }

    void note_vertex_uses()
    {
        for (const sPrimitiveSource& list : source_.primitives) {
            const SlotMask slots = list.state == NO_INDEX ? 0 : slots_needed(tables_.prim_states[list.state]);
            for (const u16 vertex : list.indices) {
                sUse& use = uses_[source_.set_of_vertex[vertex]];
                use.slots |= slots;
                use.without_culling |= !is_face_group(list);
            }
        }
    }

    void note_vertex_nodes()
    {
        const auto node_of = [&](u32 set) { return tables_.vertex_states[source_.vertex_sets[set].state].node; };
        for (const u32 set : source_.set_of_vertex)
            part_.vertex_nodes.push_back(static_cast<u8>(set == NO_INDEX ? 0 : node_of(set)));
        part_.node = source_.vertex_sets.empty() ? 0 : node_of(0);
    }

    void add_vertex_set(const sVertexSet& set, const sUse& use)
    {
        const sVertexState& state = tables_.vertex_states[set.state];
        const sVertexRange range = {set.first, set.count};
        if (!tables_.skinned && std::exchange(node_, state.node) != state.node)
            add(sSelectNodeRec{state.node});
        if (tables_.skinned && (state.node != 0 || state.skin_node != NO_INDEX))
            add(sBlendRec{state.node, state.skin_node, range});
        if (std::exchange(material_, state.material.get()) != state.material.get())
            add(sMaterialRec{state.material});
        for (u32 slot = 0; slot < MAX_UV_SETS; ++slot)
            add_generator(tables_.configs[state.config], slot, (use.slots >> slot & 1) != 0);

        const bool needed_only = state.primitive_class == PrimitiveClass::Triangles
                                 && !(state.flags & VERTEX_STATE_ALWAYS_LIT) && !use.without_culling;
        add(sProjectRec{range, state.primitive_class, needed_only});
    }

    // Records a slot's generator only when it differs from the one in force.
    void add_generator(const LightConfig& config, u32 slot, bool needed)
    {
        const std::optional<u32> position = source_.layout.output_position(slot);
        if (!position || (slot < config.size() && config[slot].texgen.mode == TexgenMode::None))
            return;
        sTexgen texgen = {.mode = TexgenMode::None};
        if (needed && slot < config.size()) {
            texgen = config[slot].texgen;
            texgen.source_set = static_cast<u8>(source_.layout.input_position(texgen.source_set).value_or(0));
        }
        std::optional<sTexgen>& in_force = generators_[*position];
        if (in_force == texgen || (!in_force && texgen.mode == TexgenMode::None))
            return;
        in_force = texgen;
        embossed_ |= texgen.mode == TexgenMode::EmbossBump;
        add(sTexgenRec{*position, texgen});
    }

    void add_primitive(const sPrimitiveSource& primitive)
    {
        if (primitive.kind == Kind::State)
            return add_state(tables_.prim_states[primitive.state]);
        if (primitive.indices.empty())
            return;
        if (std::exchange(in_later_pass_, false))
            add_pass(tables_.prim_states[primitive.state], 0);

        if (primitive.kind == Kind::Points)
            add(sPointsRec{{primitive.indices.front(), static_cast<u32>(primitive.indices.size())}});
        else if (primitive.kind == Kind::Lines)
            add(sLinesRec{primitive.indices});
        else
            add_triangles(primitive);
    }

    void add_state(const sPrimState& state)
    {
        const bool known_depth_mode = state.depth_mode <= static_cast<u32>(DepthMode::TestOnly);
        add(sRenderStateRec{RenderState::DepthOffset, state.depth_offset});
        add(sRenderStateRec{RenderState::AlphaTest, state.alpha_test == ALPHA_TEST_ON});
        add(sRenderStateRec{RenderState::DepthMode,
                            known_depth_mode ? state.depth_mode : rstate_get_default(RenderState::DepthMode).word()});
        add_pass(state, 0);
        in_later_pass_ = false;
    }

    void add_pass(const sPrimState& state, u32 pass)
    {
        const sShader& shader = *state.shader;
        add(sBlendProgramRec{shader.programs[pass]});
        // An unused slot empties its stage, which may be that of a slot in use: so it goes first.
        for (const bool in_use : {false, true}) {
            for (u32 slot = 0; slot < shader.slot_count; ++slot) {
                if (shader.slots[slot].pass == pass && shader.slots[slot].in_use == in_use)
                    add_slot(state, slot);
            }
        }
    }

    void add_slot(const sPrimState& state, u32 slot)
    {
        const u32 stage = state.shader->slots[slot].stage;
        add(sTextureRec{stage, state.loaded[slot]});
        if (!state.loaded[slot])
            return;
        const auto set = [&](StageState which, StateValue value) { add(sStageStateRec{stage, which, value.word()}); };
        const LightConfig& config = tables_.configs[state.config];
        const sUvOp op = slot < config.size() ? config[slot] : sUvOp{.texgen = {}, .shared_slot = slot};
        const sTextureSource& texture = tables_.textures[state.textures[slot]];
        set(StageState::Address, shader_address_mode_supported(op.address));
        if (const std::optional<u32> position = source_.layout.output_position(op.shared_slot))
            set(StageState::UvSet, *position);
        set(StageState::Filter, texture.filter);
        set(StageState::LodBias, texture.lod_bias);
    }

    void add_triangles(const sPrimitiveSource& list)
    {
        part_.triangle_corners.insert(part_.triangle_corners.end(), list.indices.begin(), list.indices.end());
        if (is_face_group(list))
            add_face_group(list);
        else
            add(sTrianglesRec{list.indices});
        if (list.state == NO_INDEX)
            return;
        const sPrimState& state = tables_.prim_states[list.state];
        for (u32 pass = 1; pass < state.shader->pass_count; ++pass) {
            add_pass(state, pass);
            add(sRedrawRec{});
            in_later_pass_ = true;
        }
    }

    void add_face_group(const sPrimitiveSource& list)
    {
        const sVertexState& state = tables_.vertex_states[tables_.prim_states[list.state].vertex_state];
        sFaceGroup group = {state.node, list.indices, {}};
        for (size_t face = 0; face < list.face_normals.size(); ++face)
            group.planes.push_back({mesh_.vertices[list.indices[face * 3]].position, list.face_normals[face]});
        add(sFaceGroupRec{static_cast<u32>(mesh_.face_groups.size())});
        mesh_.face_groups.push_back(std::move(group));
    }

    const sShapeTables& tables_;
    const sSubObjectSource& source_;
    sShapeSubObject& part_;
    sMesh& mesh_;
    std::vector<sUse> uses_;

    // What the records so far leave in force.
    u32 node_ = NO_NODE;
    const sLightMaterial* material_ = nullptr;
    std::array<std::optional<sTexgen>, MAX_UV_SETS> generators_;
    bool in_later_pass_ = false;
    bool embossed_ = false;
};

}  // namespace

bool shape_build_sub_object(const sShapeTables& tables, const sSubObjectSource& source, sShapeSubObject& sub_object)
{
    return MeshBuilder(tables, source, sub_object).build();
}
