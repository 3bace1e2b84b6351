// Drawing and presenting a frame of the world.
#include "Source/App/FrameRender.h"

#include "SDK/Engine/WorldFrame.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Draw2d/SegmentFont.h"
#include "SDK/Render/Draw2d/StatsOverlay.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Lights/Lighting.h"
#include "Source/App/Modes.h"
#include "Source/Cockpit/Cockpit.h"
#include "Source/Cockpit/Hud.h"
#include "Source/Cockpit/Mfd.h"
#include "Source/Core/Options.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/GroupStatus.h"
#include "Source/Mission/RadioPanel.h"
#include "Source/Object/Effects/Effects.h"
#include "Source/Object/Ground/SquadView.h"
#include "Source/Object/Heli/DamageStatus.h"
#include "Source/Tutorial/Tutor.h"
#include "Source/View/MainCamera.h"
#include "Source/View/MessageLine.h"
#include "Source/View/Pictures.h"
#include "Source/View/SceneLights.h"
#include "Source/World/Ground.h"
#include "Source/World/Mobile.h"
#include "Source/World/ViewDb.h"

namespace {

constexpr Colour STATISTICS_COLOUR = 0xFFFF0000;
constexpr i32 STATISTICS_MARGIN = 4;  // pixels round each line

void run_pass(RenderPass pass, void (*begin)(), void (*end)())
{
    if (!pass)
        return;
    begin();
    pass();
    end();
}

// After the terrain.
void render_terrain_cell_cb()
{
    viewdb_draw_all();
    draw_player_heli();
}

std::string triple(std::string_view label, const Vec3& vector)
{
    return fmt::format("{}: {:.0f} {:.0f} {:.0f}", label, vector.x, vector.y, vector.z);
}

void draw_statistics()
{
    i32 y = STATISTICS_MARGIN;
    const auto print = [&](std::string_view line) {
        draw2d_text(STATISTICS_MARGIN, y, STATISTICS_COLOUR, line);
        y += draw2d_debug_font_metrics().height + STATISTICS_MARGIN;
    };
    print(fmt::format("Error threshold : {:3.1f}", game_options.terrain_error_tolerance));
    print(fmt::format("Frame rate: {:.0f}", frame_clock.rate));
    print(fmt::format("Sim time: {:.2f}", game_state.sim_time));
    print(fmt::format("Frame num: {}", frame_clock.frame_number));
    if (const sWorld* camera = world_object(main_camera))
        print(triple("World Pos", camera->position));
    if (const sWorld* player = world_object(player_heli))
        print(triple("Player Vel", object_velocity(*player)));
    if (game_state.profiling)
        print("PROFILE ON");
    if (replay_state() == ReplayState::Recording)
        print(fmt::format("Recording file <{}>", game_settings.replay_file));
    if (replay_state() == ReplayState::Playing)
        print(fmt::format("Replaying file <{}>", game_settings.replay_file));
}

}  // namespace

void game_render_frame(RenderPass pre_2d, RenderPass scene_3d, RenderPass overlay_2d)
{
    scene_ambient_apply();
    handle_send(main_camera, MSG_AI_STEP);
    handle_send(cockpit_object, MSG_AI_STEP);
    if (scene_3d)
        mfd_render_view_page();

    render_clear(CLEAR_TARGET | CLEAR_DEPTH);
    run_pass(pre_2d, render_begin_2d, render_end_2d);
    run_pass(scene_3d, render_begin_scene, render_end_scene);
    run_pass(overlay_2d, render_begin_2d, render_end_2d);
    render_present();

    if (gui_flight_request != FlightRequest::None)
        game_request_mode(GameMode::FrontEnd);
}

void render_world_pass()
{
    render_world_pass_with(nullptr);
}

void render_world_pass_with(RenderPass before_objects)
{
    const auto draw_objects = [before_objects] {
        if (before_objects)
            before_objects();
        render_terrain_cell_cb();
    };
    material_select(material_default());
    prim3d_set_view_matrix();
    if (world_env)
        frame_render_world(*world_env, draw_objects, game_settings.time_of_day, game_options.terrain_error_tolerance);
    else
        draw_objects();
    effects_draw();
}

void render_scene_3d()
{
    cockpit_mask_world();
    render_world_pass();

    cockpit_draw();
    tutorial_draw_highlights();
    hud_draw();

    radio_status_panel_draw();
    message_overlay_draw();
    corner_pictures_draw();
}

void render_overlay_2d()
{
    if (show_damage_status)
        heli_damage_status();
    if (show_group_status)
        group_ai_draw_status();
    grunit_view_overlay();
    if (stats_enabled())
        draw_statistics();
}
