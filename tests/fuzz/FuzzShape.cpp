// Shape files, and the drawing and the ray tests of whatever loads. Each input is also the companion file of levels
// and distances beside a sound shape.

#include <cstdlib>

#include "SDK/Engine/Engine.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Geometry/Zsort.h"
#include "SDK/Render/Shaders/Shaders.h"
#include "SDK/Render/Shapes/Instance.h"
#include "SDK/Render/Shapes/RayTests.h"
#include "Shared/Token/Blocks.h"
#include "Shared/Token/TokenFile.h"
#include "tests/Support/ShapeText.h"
#include "tests/fuzz/Support.h"

namespace {

bool write_distances(sTokenFile& file)
{
    const auto table = [&](TokenId selector, i32 level, float lower_bound, float distance) {
        return write_block(file, TK_dlev_cfg_table, [&] {
            return write_values(file, 1u, selector) && write_item(file, TK_dlev_cfg, level, lower_bound, distance);
        });
    };
    return table(TK_point, 0, 0, 1) && table(TokenId{0}, -1, 50, 300);
}

}  // namespace

std::vector<std::string> fuzz_start()
{
    if (!sdk_init() || !display_select_device({DEVICE_NUL, {MODE_WINDOWED}}) || !shader_load_file("default.fbk"))
        std::abort();
    std::atexit(sdk_tidyup);
    shader_load_finish();
    texture_set_dir("shapes/Texture");
    render_set_view(camera_create().get());

    const TextEdits varied = {
        {"NoTexture", "TexDiff"},
        {"uvop_copy ( )", "uv_op_embossbump ( 1 0 2 )"},
        {"00000001 0 0", "00000300 0 0"},
        {"primitives ( 2", "primitives ( 4 point_list ( 0 2 ) indexed_line_list ( vertex_idxs ( 2 0 3 ) )"}};
    std::vector<std::string> seeds = {seed_file("shapes/fir.s")};
    for (const TextEdits& edits : {TextEdits{}, SKINNED, varied})
        seeds.push_back(stoken_wrap_text(sample_shape_text(edits), 's', '1'));
    write_user_file("beside.s", seeds.back());
    for (const u32 form : {SFT_WRITE_TEXT, SFT_WRITE_BINARY}) {
        if (write_token_file("beside.dis", form, 'd', '0', write_distances))
            seeds.push_back(seed_file("beside.dis"));
    }
    return seeds;
}

void fuzz_one(std::string_view input)
{
    write_user_file("beside.dis", input);
    shape_load("beside.s");
    write_user_file("input.s", input);
    const Ref<sShape> shape = shape_load("input.s");
    const Ref<sShapeInstance> instance = shape ? shape_inst_create(*shape, MAT34_IDENTITY) : nullptr;
    if (!instance)
        return;
    geom_query(*shape, MAT34_IDENTITY, {0, 0.5f, -9}, AXIS_Z);
    for (const float distance : {1.0f, 12.0f, 60.0f}) {
        instance->set_matrix({mat3_axis_angle(AXIS_Y, 0.5f), {0, 0, distance}});
        instance->set_animation_time(distance / 7);
        render_begin_scene();
        shape_inst_draw_now(*instance);
        zsort_flush();
        render_end_scene();
    }
}
