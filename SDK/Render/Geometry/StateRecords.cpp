// State records: the set-up and the draws of a mesh, a terrain shader or a sky layer, kept as a list and run in order.
#include "SDK/Render/Geometry/StateRecords.h"

#include "SDK/Render/Lights/Lighting.h"

namespace {

struct sStateSetter {
    void operator()(const sTextureRec& r) const { rstate_set_stage(r.stage, StageState::Texture, r.texture.get()); }
    void operator()(const sStageStateRec& r) const { rstate_set_stage(r.stage, r.state, r.value); }
    void operator()(const sRenderStateRec& r) const { rstate_set(r.state, r.value); }
    void operator()(const sBlendProgramRec& r) const { rstate_set_blend_program(r.program); }
    void operator()(const sMaterialRec& r) const { material_select(r.material.get()); }
    void operator()(const sTexgenRec& r) const { light_set_texgen(r.stage, r.texgen); }
    void operator()(const auto&) const {}
};

}  // namespace

void state_record_apply(const StateRecord& record)
{
    std::visit(sStateSetter(), record);
}

void state_list_apply(const StateList& records)
{
    for (const StateRecord& record : records)
        state_record_apply(record);
}
