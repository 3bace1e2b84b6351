// The cockpit in flight: its needles and head-up display, snap views, the padlock, zoom and the weapons officer's look.
#include "Platform/Files.h"
#include "SDK/Environment/Precipitation.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Camera.h"
#include "Source/App/FrameRender.h"
#include "Source/Cockpit/Cabin.h"
#include "Source/Cockpit/Head.h"
#include "Source/Cockpit/MissionStatus.h"
#include "Source/Cockpit/Pages.h"
#include "Source/Cockpit/Wso.h"
#include "Source/Core/Options.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/Objectives.h"
#include "Source/Mission/RadioPanel.h"
#include "Source/Mission/Waypoint.h"
#include "Source/Object/Effects/Explosion.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Object/Heli/Vorlak/Components.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/View/GameDisplay.h"
#include "Source/View/MessageLine.h"
#include "Source/View/Pictures.h"
#include "Source/World/Damage.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"
#include "tests/Support/Cockpit.h"
#include "tests/Support/Mix.h"

namespace {

class Cockpit : public CockpitTest {
protected:
    void hit(Key key, Key modifier = Key::None)
    {
        if (modifier != Key::None)
            press(modifier);
        press(key);
        run_frames(2);
        release(key);
        if (modifier != Key::None)
            release(modifier);
        run_frames(2);
    }

    // Engines up, then climbing and turning right.
    void climb_and_turn()
    {
        hit(Key::E);
        run_seconds(20);
        press(Key::W);
        press(Key::D);
        run_seconds(3);
    }

    static Vec3 ahead(float metres) { return heading_vector(heli().angles.yaw) * metres; }

    // How often the left channel changes sign: high for a whine, low for a drone.
    static int sign_changes(const MixRecorder& mix)
    {
        int changes = 0;
        for (size_t i = 1; i < mix.left.size(); ++i)
            changes += (mix.left[i - 1] < 0) != (mix.left[i] < 0);
        return changes;
    }

    static int hud_pixels(const sBitmap& picture) { return count_near(picture, WINDSCREEN, HUD_DEFAULT_COLOUR); }

    static int brightest(Colour seen) { return std::max({colour_red(seen), colour_green(seen), colour_blue(seen)}); }

    // The heights of the lines of text in that part of the picture, from the top: runs of rows that hold a pixel
    // brighter than `ink` in red, green or blue.
    static std::vector<int> text_line_heights(const sBitmap& picture, const sRect& area, int ink)
    {
        std::vector<int> lines;
        bool in_line = false;
        for (i32 y = area.y; y < area.y + area.height; ++y) {
            const bool text = count_in(picture, {area.x, y, area.width, 1},
                                       [&](Colour seen, i32, i32) { return brightest(seen) > ink; })
                              > 0;
            if (text && !in_line)
                lines.push_back(0);
            if (text)
                ++lines.back();
            in_line = text;
        }
        return lines;
    }
};

constexpr sRect GAUGES = {240, 340, 200, 135}, LAMPS = {4, 336, 64, 140};

TEST_F(Cockpit, AClimbingTurnMovesTheNeedlesAndTheHeadUpDisplayReadsTheHelicopter)
{
    begin();
    climb_and_turn();
    const sBitmap before = look();
    run_seconds(1);
    const sBitmap after = look();
    EXPECT_GT(count_changed(before, after, GAUGES), 200);

    const sCockpitReadings& readings = cockpit_readings();
    EXPECT_EQ(readings.velocity, heli().velocity);
    EXPECT_EQ(readings.angles.yaw, heli().angles.yaw);
    EXPECT_NEAR(readings.height, heli().position.y - heli().ground_height, 0.01f);
    EXPECT_GT(heli().velocity.y, 1.0f);
    EXPECT_GT(hud_pixels(after), 300);

    hit(Key::F2);
    const sBitmap outside = look();
    EXPECT_FALSE(handle_send(cockpit_object, MSG_SHAPE_VISIBLE));
    EXPECT_LT(hud_pixels(outside), 20);
}

// The game data may give a scale or a travel time of 0.
TEST_F(Cockpit, AnInstrumentWithoutAScaleOrATravelTimeStaysAtRest)
{
    std::string data = files_read_all("data\\eng\\eng\\QUELM.GD").value();
    for (const auto& [from, to] :
         {std::pair{"AsiMax = 400", "AsiMax = 0"}, {"VsiMax = 20", "VsiMax = 0"}, {"[!Inst]", "[!Inst]\nLTime = 0"}}) {
        const size_t at = data.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        data.replace(at, std::string_view(from).size(), to);
    }
    write_user_file("data/eng/eng/QUELM.GD", data);
    begin();
    climb_and_turn();
    heli().gear_up = !heli().gear_up;
    run_seconds(1);

    sShapeInstance& cabin = *cockpit_get()->shape;
    for (const std::string_view node : {"asi_hand", "vsi_hand", "uc_lever"}) {
        const u32 index = shape_find_node(*cabin.shape, node);
        EXPECT_EQ(*shape_node_matrix(cabin, index), cabin.shape->nodes[index].rest) << node;
    }
    EXPECT_NE(*shape_node_matrix(cabin, shape_find_node(*cabin.shape, "alti_hand")),
              cabin.shape->nodes[shape_find_node(*cabin.shape, "alti_hand")].rest)
        << "the others move";
}

TEST_F(Cockpit, ASnapViewTurnsTheSceneWithTheCabinAndThePadlockGivesUpBehind)
{
    begin();
    const Mat3 straight = cabin_camera()->placement.rotation;
    press(Key::Period);
    run_seconds(1);
    const Mat3 glance = cabin_camera()->placement.rotation;
    EXPECT_GT(std::abs(cockpit_get()->head.turn.yaw), 0.5f);
    EXPECT_FALSE(glance == straight);
    // The world is seen along the same line as the cabin, so the cabin stays on the airframe.
    const Mat3 world_view = main_camera_object()->camera->placement.rotation;
    for (int row = 0; row < 3; ++row)
        EXPECT_LT(vec3_length(world_view[row] - glance[row]), 1e-3f);
    release(Key::Period);
    run_seconds(1);

    const sWorld& tank = add_enemy("Tank", ahead(600.0f) + Vec3{300.0f, 0.0f, 0.0f});
    EXPECT_EQ(obj_send(*main_camera_object(), Set_Mode, ViewMode::Padlock, tank.handle), ViewMode::Inside);
    run_seconds(1);
    EXPECT_EQ(main_camera_object()->view_mode, ViewMode::Padlock);
    EXPECT_GT(std::abs(cockpit_get()->head.turn.yaw), 0.2f);

    handle_send(tank.handle, MSG_SET_MATRIX, Mat34{tank.matrix.rotation, heli().position - ahead(600.0f)});
    run_seconds(1);
    EXPECT_EQ(main_camera_object()->view_mode, ViewMode::Inside);
}

// The passes of a frame from the cockpit, with the world drawn in full underneath the cabin.
void scene_without_mask()
{
    render_world_pass();
    cockpit_draw();
    hud_draw();
    radio_status_panel_draw();
    message_overlay_draw();
    corner_pictures_draw();
}

void world_behind_mask()
{
    cockpit_mask_world();
    render_world_pass();
}

// The world is not drawn where the cabin's panels cover it, which leaves the picture as it was, also with the head
// turned.
TEST_F(Cockpit, TheWorldLeftUndrawnUnderThePanelsChangesNoPixel)
{
    begin("");
    add_enemy("Tank", ahead(300.0f));
    run_seconds(1);
    const auto frame = [](RenderPass scene) {
        game_render_frame(nullptr, scene, render_overlay_2d);
        return grab();
    };
    const float held = std::exchange(frame_clock.frame_time, 0.0f);
    for (const Key glance : {Key::None, Key::Period}) {
        if (glance != Key::None) {
            press(glance);
            run_seconds(1);
        }
        frame_clock.frame_time = 0.0f;
        const sBitmap masked = frame(render_scene_3d);
        EXPECT_EQ(frame(scene_without_mask).pixels, masked.pixels);
        EXPECT_EQ(frame(render_scene_3d).pixels, masked.pixels);

        const sBitmap empty = frame(nullptr), world = frame(world_behind_mask);
        EXPECT_EQ(count_changed(empty, world, GAUGES), 0) << "drawn under the gauges";
        EXPECT_GT(count_changed(empty, world, WINDSCREEN), WINDSCREEN.width * WINDSCREEN.height / 2);
        frame_clock.frame_time = held;
    }
    release(Key::Period);
}

TEST_F(Cockpit, AZoomKeyBringsTheEyeBeforeADisplay)
{
    begin();
    constexpr sRect WHOLE = {0, 0, 640, 480};
    const sBitmap before = look();
    const Colour page = before.at(LEFT_DISPLAY.x + 5, LEFT_DISPLAY.y + LEFT_DISPLAY.height - 5);
    EXPECT_LT(count_near(before, WHOLE, page, 3), WHOLE.width * WHOLE.height / 5);
    hit(Key::Comma, Key::LeftShift);
    run_seconds(1);
    EXPECT_EQ(main_camera_object()->view_mode, ViewMode::DisplayZoom);
    EXPECT_GT(count_near(look(), WHOLE, page, 3), WHOLE.width * WHOLE.height * 4 / 5) << "the display fills the view";
    hit(Key::F1);
    EXPECT_EQ(main_camera_object()->view_mode, ViewMode::Inside);
}

TEST_F(Cockpit, TheWeaponsOfficerLooksAtATargetWithinTheLimitsOfHisHead)
{
    begin();
    wso_force_animation(WSO_LOOKING);
    run_seconds(10);
    sShapeInstance& figure = *wso_shape();
    const u32 head = shape_find_node(*figure.shape, "HEAD");
    const auto turned = [&] {
        return vec3_length(shape_node_matrix(figure, head)->rotation.forward
                           - figure.shape->nodes[head].rest.rotation.forward);
    };
    EXPECT_LT(turned(), 1e-3f);

    const sWorld& tank = add_enemy("Tank", heading_vector(heli().angles.yaw + 0.3f) * 500.0f);
    heli().gun_target = tank.handle;
    run_seconds(2);
    EXPECT_GT(turned(), 0.1f);

    handle_send(tank.handle, MSG_SET_MATRIX,
                Mat34{tank.matrix.rotation, heli().position + heading_vector(heli().angles.yaw + 1.5f) * 500.0f});
    run_seconds(2);
    EXPECT_LT(turned(), 1e-3f) << "beyond the limits it looks ahead";
}

// The box stays on the glass: a target below the nose, behind the panel, has only its name and range.
TEST_F(Cockpit, TheTargetBoxIsDrawnOnTheGlassAndNeverOverThePanel)
{
    constexpr sRect GLASS_CENTRE = {260, 150, 120, 165}, PANEL = {0, 330, 640, 150};
    struct {
        float below;  // metres, 100 ahead
        int on_glass;
    } const cases[] = {{0.0f, 40}, {21.0f, 0}};
    begin();
    for (const auto& [below, on_glass] : cases) {
        const sWorld& tank = add_enemy(fmt::format("Tank{}", below), ahead(100.0f) - Vec3{0.0f, below, 0.0f});
        heli().gun_target = 0;
        const sBitmap plain = look();
        heli().gun_target = tank.handle;
        const sBitmap marked = look();
        const auto newly_drawn = [&](const sRect& area) {
            return count_near(marked, area, HUD_DEFAULT_COLOUR) - count_near(plain, area, HUD_DEFAULT_COLOUR);
        };
        EXPECT_GE(newly_drawn(GLASS_CENTRE), on_glass) << below << " m below";
        EXPECT_EQ(newly_drawn(PANEL), 0) << below << " m below";
    }
}

TEST_F(Cockpit, ARadarFindsAGroundUnitOnlyWithinItsRangeAndTwoDisplaysShowBoth)
{
    begin();
    add_enemy("Tank", ahead(3000.0f));
    const auto red_on = [](const sBitmap& picture, const sRect& display) {
        return count_near(picture, display, MFD_ALARM, 40);
    };
    struct {
        i32 state, mode;
        bool seen;
    } const cases[] = {{RADAR_GROUND, 1, false}, {RADAR_GROUND, 2, true}, {RADAR_AIR, 2, false}};
    for (const auto& [state, mode, seen] : cases) {
        ASSERT_TRUE(mfd_set_page(1, MFD_PAGE_RADAR, state) && mfd_set_page_mode(1, MFD_PAGE_RADAR, mode));
        EXPECT_EQ(red_on(look(), RIGHT_DISPLAY) > 10, seen) << "state " << state << ", mode " << mode;
    }

    ASSERT_TRUE(mfd_set_page(0, MFD_PAGE_RADAR, RADAR_GROUND) && mfd_set_page_mode(0, MFD_PAGE_RADAR, 1));
    ASSERT_TRUE(mfd_set_page(1, MFD_PAGE_RADAR, RADAR_GROUND) && mfd_set_page_mode(1, MFD_PAGE_RADAR, 2));
    const sBitmap both = look();
    EXPECT_LT(red_on(both, LEFT_DISPLAY), 5);
    EXPECT_GT(red_on(both, RIGHT_DISPLAY), 10);
}

// Where an enemy and a friendly stand together, the enemy's mark stands over the friendly's, and its label is the one
// that shows.
TEST_F(Cockpit, WhereContactsCrowdTheRadarShowsTheEnemyOverTheFriendly)
{
    begin();
    ASSERT_TRUE(mfd_set_page(1, MFD_PAGE_RADAR, RADAR_GROUND) && mfd_set_page_mode(1, MFD_PAGE_RADAR, 2));
    radar_shows_friendlies = true;
    const auto coloured = [](const sBitmap& picture, Colour colour) {
        return count_near(picture, RIGHT_DISPLAY, colour, 40);
    };
    const int friendly_elsewhere = coloured(look(), MFD_FRIENDLY);
    add_unit("Friend", ahead(3000.0f), "FRIENDLY");
    add_enemy("Tank", ahead(3000.0f));

    const sBitmap marks = look();
    EXPECT_GT(coloured(marks, MFD_ALARM), 10) << "the enemy's mark";
    EXPECT_LE(coloured(marks, MFD_FRIENDLY), friendly_elsewhere) << "over the friendly's";
    radar_shows_labels = true;
    const sBitmap labelled = look();
    EXPECT_GT(coloured(labelled, MFD_ALARM), coloured(marks, MFD_ALARM) + 10) << "the enemy's label";
    EXPECT_LE(coloured(labelled, MFD_FRIENDLY), friendly_elsewhere) << "without the friendly's";
}

TEST_F(Cockpit, AnExplosionAtTheTargetShowsOnTheOpticsPageAndOutsideInTheSameFrame)
{
    begin();
    const sWorld& tank = add_enemy("Tank", heading_vector(heli().angles.yaw + 0.3f) * 700.0f);
    ASSERT_TRUE(mfd_set_page(1, MFD_PAGE_OPTICS, 0));
    const sBitmap ahead_only = look();
    heli().gun_target = tank.handle;
    run_frames(2);
    const sBitmap before = look();
    EXPECT_GT(count_changed(ahead_only, before, RIGHT_DISPLAY), 300) << "the sight turns to the target";

    explode_create(tank.position + Vec3{0.0f, 4.0f, 0.0f}, 12.0f);
    const sBitmap after = look();
    EXPECT_GT(count_changed(before, after, RIGHT_DISPLAY), 200);
    EXPECT_GT(count_changed(before, after, WINDSCREEN), 20);
}

// Without a target of its own the page takes its view from the screen's corner before the frame is drawn: it follows
// the sight as well, and the player sees the same, in the corner too.
TEST_F(Cockpit, TheOpticsPageLooksTheSameWhenItsViewIsTakenFromTheScreen)
{
    std::vector<sBitmap> pictures;
    for (const char* options : {"-noterrain", "-noterrain -3dfx_mfd"}) {
        begin(options);
        const sWorld& tank = add_enemy("Tank", heading_vector(heli().angles.yaw + 0.3f) * 700.0f);
        ASSERT_TRUE(mfd_set_page(1, MFD_PAGE_OPTICS, 0));
        const sBitmap ahead_only = look();
        heli().gun_target = tank.handle;
        run_frames(2);
        pictures.push_back(look());
        EXPECT_GT(count_changed(ahead_only, pictures.back(), RIGHT_DISPLAY), 300) << options;
    }
    EXPECT_LT(count_changed(pictures[0], pictures[1], {0, 0, 640, 480}), 20);
}

TEST_F(Cockpit, ThePagesShowShotsAndDamageAndTheHeadUpDisplayGoesWithItsOwn)
{
    begin();
    const sBitmap loaded = look();
    hit(Key::Backspace);
    hit(Key::Space);
    const sBitmap fired = look();
    EXPECT_LT(handle_send(player_heli, Ammo, 0u), 480);
    EXPECT_GT(count_changed(loaded, fired, RIGHT_DISPLAY), 20);

    ASSERT_TRUE(mfd_set_page(1, MFD_PAGE_SYSTEMS, 0));
    const int red_before = count_near(look(), RIGHT_DISPLAY, MFD_ALARM, 40);
    const sBitmap dark = look();
    vorlak_destroy_component(heli(), Component::LeftEngine);
    run_seconds(1);
    EXPECT_TRUE(cockpit_lamp_is_lit(Lamp::LeftEngineOut));
    EXPECT_GT(count_changed(dark, look(), LAMPS), 300) << "the warning lamps light up";
    EXPECT_GT(count_near(look(), RIGHT_DISPLAY, MFD_ALARM, 40), red_before + 20);

    EXPECT_GT(hud_pixels(look()), 300);
    cockpit_set_damage(DamageLevel::Severe);
    EXPECT_EQ(hud_pixels(look()), 0);
    cockpit_set_damage(DamageLevel::None);
    EXPECT_GT(hud_pixels(look()), 300);

    cockpit_show_message("Tower", "%s%n");
    run_frames();
    EXPECT_EQ(message_line_text(), "Tower: %s%n");
}

// Under the torque the head-up display says whether the autopilot or the automatic hover flies, and says nothing while
// the player does.
TEST_F(Cockpit, TheHeadUpDisplayNamesTheAutomaticModeThatFlies)
{
    constexpr sRect UNDER_THE_TORQUE = {118, 212, 100, 16};
    begin();
    hit(Key::E);
    run_seconds(20);
    ASSERT_TRUE(heli().engines_running());
    const auto mark_pixels = [&] { return count_near(look(), UNDER_THE_TORQUE, HUD_DEFAULT_COLOUR); };
    EXPECT_EQ(mark_pixels(), 0);
    hit(Key::U);
    ASSERT_EQ(get_autopilot_mode(), AutopilotMode::Autopilot);
    const sBitmap autopilot = look();
    EXPECT_GT(count_near(autopilot, UNDER_THE_TORQUE, HUD_DEFAULT_COLOUR), 40);
    hit(Key::U);
    ASSERT_EQ(get_autopilot_mode(), AutopilotMode::Off);
    EXPECT_EQ(mark_pixels(), 0);
    heli().position.y += 20.0f;  // the hover takes over only off the ground, and slowly
    heli().velocity = {};
    hit(Key::H);
    ASSERT_EQ(get_autopilot_mode(), AutopilotMode::Autohover);
    EXPECT_GT(mark_pixels(), 40);
    EXPECT_GT(count_changed(autopilot, look(), UNDER_THE_TORQUE), 40) << "the hover reads otherwise";
}

TEST_F(Cockpit, TheHeadUpDisplayAndThePagesFollowTheMission)
{
    ASSERT_TRUE(start("-skipgui -nomovie -no_sound -world:belworld -mission:strike") && run_frames(2));
    ASSERT_TRUE(run_until([] { return group_current_waypoint(heli().group) != nullptr; }, 60));
    run_frames(2);
    const sWaypoint& waypoint = *group_current_waypoint(heli().group);
    ASSERT_TRUE(cockpit_readings().waypoint);
    EXPECT_EQ(cockpit_readings().waypoint->number, waypoint.number);
    EXPECT_EQ(cockpit_readings().waypoint->position, waypoint.position);

    ASSERT_TRUE(mfd_set_page(1, MFD_PAGE_NAVIGATION, 0));
    const int with_route = count_near(look(), RIGHT_DISPLAY, MFD_GRID, 20);
    const Handle group = std::exchange(heli().group, 0);
    const int without_route = count_near(look(), RIGHT_DISPLAY, MFD_GRID, 20);
    heli().group = group;
    EXPECT_GT(with_route, without_route + 20) << "the group's route";

    ASSERT_FALSE(mission_score.objectives.empty());
    ASSERT_TRUE(mfd_set_page(1, MFD_PAGE_MISSION, 0));
    constexpr Colour ACHIEVED = 0xFF00FF00;
    EXPECT_LT(count_near(look(), RIGHT_DISPLAY, ACHIEVED, 40), 5);
    mission_score.objectives[0].state = ObjectiveState::Achieved;
    const sMissionStanding standing = mission_standing_read();
    ASSERT_EQ(standing.objectives.size(), mission_score.objectives.size());
    EXPECT_EQ(standing.status, ObjectiveStatus::Active);
    EXPECT_EQ(standing.objectives[0].status, ObjectiveStatus::Successful);
    EXPECT_EQ(standing.victory_points, mission_rating_get().objective_score);
    EXPECT_GT(count_near(look(), RIGHT_DISPLAY, ACHIEVED, 40), 10) << "the objective shows as achieved";
}

// On the smallest screen each line of the mission page is as tall as the small print of the other pages, and stands
// apart from the next.
TEST_F(Cockpit, EveryLineOfTheMissionPageCanBeReadOnTheSmallestScreen)
{
    begin();
    ASSERT_TRUE(mfd_set_page(1, MFD_PAGE_MISSION, 0));
    const std::vector<int> lines = text_line_heights(look(), RIGHT_DISPLAY, 110);
    ASSERT_GE(lines.size(), 1 + mission_score.objectives.size() + 4) << "the title, the objectives and four rows";
    for (size_t line = 1; line < lines.size(); ++line)
        EXPECT_GE(lines[line], 5) << "pixels in line " << line;
}

TEST_F(Cockpit, TheWipersClearTheRainThatTheySweepFromTheWindscreen)
{
    begin("-env:env_rain");
    ASSERT_TRUE(world_env && world_env->precipitation_current);
    const std::span drops = particle_emitter_particles(*world_env->precipitation_current->emitter);
    // A splash every 20 pixels over the whole picture.
    size_t count = 0;
    const auto wet = [&] {
        count = 0;
        for (float y = 10; y < 480; y += 20) {
            for (float x = 10; x < 640; x += 20) {
                drops[count++] = {.flags = PARTICLE_LIVE | PARTICLE_ON_SCREEN,
                                  .frame = 1,
                                  .position = {x, y, 0.5f},
                                  .size = 4.0f,
                                  .age = 1.0f};
            }
        }
    };
    const auto wiped_after_a_stroke = [&] {
        wet();
        run_seconds(0.7);
        return std::ranges::count_if(drops.first(count),
                                     [](const sParticle& drop) { return !(drop.flags & PARTICLE_ON_SCREEN); });
    };

    EXPECT_EQ(wiped_after_a_stroke(), 0) << "the wipers rest";
    cockpit_instrument_state()->wipers = true;
    const auto wiped = wiped_after_a_stroke();
    EXPECT_GT(wiped, 100);
    EXPECT_LT(wiped, 400);
    hit(Key::F2);
    EXPECT_EQ(wiped_after_a_stroke(), 0) << "seen from outside";
}

TEST_F(Cockpit, TheRainIsHeardWhileItFalls)
{
    ASSERT_TRUE(start("-skipgui -nomovie -mission:first -env:env_rain -no_radio") && run_frames(2));
    game_options.rotor_volume = 0.0f;
    const auto level = [&] {
        run_seconds(1);
        MixRecorder mix;
        run_seconds(1);
        return mix.level();
    };
    const double raining = level();
    list_select_entry(*world_env, static_cast<u32>(world_env->precipitations.size()));
    const double dry = level();
    EXPECT_GT(raining, 2.0 * dry) << raining << " in the rain, " << dry << " after it";
}

// With the engines still off and the crew silent, each is heard over the quiet.
TEST_F(Cockpit, TheWipersTheButtonsTheGearTheMasterCautionHitsAndLandingsAreHeardInTheCabin)
{
    ASSERT_TRUE(start("-skipgui -nomovie -mission:first -noterrain -no_radio") && run_frames(2));
    game_options.rotor_volume = 0.0f;  // the other helicopters start their engines
    const auto heard = [&](const auto& act) {
        run_seconds(2);
        MixRecorder mix;
        act();
        run_seconds(1.0);
        return mix.level();
    };
    const double quiet = heard([] {});
    const auto loud = [&](double level) { return level > 2.0 * quiet; };
    ASSERT_GT(quiet, 0.0);

    EXPECT_TRUE(loud(heard([] { cockpit_instrument_state()->wipers = true; }))) << "a stroke";
    cockpit_instrument_state()->wipers = false;
    {
        run_seconds(2);
        MixRecorder mix;
        hit(Key::LeftBracket);
        EXPECT_TRUE(loud(mix.level())) << "a display's button, which clicks for a moment";
    }

    EXPECT_TRUE(loud(heard([] { cockpit_set_lamp(Lamp::Hydraulics, true); }))) << "the master caution";
    cockpit_set_lamp(Lamp::Hydraulics, false);

    EXPECT_FALSE(loud(heard([] { obj_send(heli(), Landing_Gear, false); }))) << "the gear is down already";
    heli().gear_up = true;
    EXPECT_TRUE(loud(heard([] { obj_send(heli(), Landing_Gear, false); }))) << "the gear comes down";

    EXPECT_TRUE(loud(heard([] {
        object_inflict_damage(heli(), 5.0f, 100.0f, 0, static_cast<u32>(HitSection::Front));
    }))) << "a hit";

    // Dropped from a little height, it comes down with a thump.
    const auto drop = [](float height) {
        heli().position.y += height;
        heli().matrix.position.y += height;
    };
    EXPECT_FALSE(loud(heard([&] { drop(0.002f); }))) << "settling";
    EXPECT_TRUE(loud(heard([&] { drop(0.3f); }))) << "a soft landing";
    EXPECT_TRUE(loud(heard([&] { drop(1.5f); }))) << "a hard one";
}

TEST_F(Cockpit, TheEnginesSoundOtherwiseInTheCabin)
{
    ASSERT_TRUE(start("-skipgui -nomovie -mission:strike -noterrain") && run_frames(2));
    hit(Key::E);
    run_seconds(20);
    MixRecorder mix;
    run_seconds(2);
    const int inside = sign_changes(mix);

    const sComponentLimits& limits = vorlak_component_data(Component::LeftEngine).limits;
    vorlak_add_damage(heli(), Component::LeftEngine, limits.moderate + 0.1f, 0);
    run_seconds(8);  // past the warnings
    mix.clear();
    run_seconds(2);
    const int damaged = sign_changes(mix);
    EXPECT_GT(std::abs(damaged - inside), inside / 20) << inside << " whole, " << damaged << " with an engine damaged";

    hit(Key::F2);
    run_seconds(1);
    mix.clear();
    run_seconds(2);
    const int outside = sign_changes(mix);
    EXPECT_GT(std::abs(outside - inside), inside / 20) << inside << " inside, " << outside << " outside";
}

struct sScreenSize {
    i32 resolution_index;  // a row of the flight's resolutions
    i32 width, height;
};

class ScoreTable : public Cockpit, public testing::WithParamInterface<sScreenSize> {};

// Held, the table of how the mission stands shows each objective on a line of its own, the longest that our missions
// give included, on a dark panel across the middle of the glass through which the pitch ladder and the sky do not show.
TEST_P(ScoreTable, ShowsEachObjectiveOnOneLineOnADarkPanel)
{
    const auto [resolution_index, width, height] = GetParam();
    ASSERT_TRUE(start("-skipgui -nomovie -no_sound -mission:first"));  // under the sky's light
    game_options.resolution_index = resolution_index;
    display_choose_resolution();
    ASSERT_TRUE(run_frames(2));
    ASSERT_EQ(display_bounds().width, width);
    ASSERT_EQ(mission_score.objectives.size(), 2u);
    mission_score.objectives[0].description = "DESTROY THE SCOUT HUNTING THE CREW";

    // The same frame twice, so that only the table changes the picture; Tab's hold shows it, as the controls' test
    // sees.
    const auto frame = [](bool table) {
        hud_shows_scores = table;
        game_render_frame(nullptr, render_scene_3d, render_overlay_2d);
        return grab();
    };
    const float held = std::exchange(frame_clock.frame_time, 0.0f);
    const sBitmap without = frame(false), with_table = frame(true);
    hud_shows_scores = false;
    frame_clock.frame_time = held;
    i32 left = width, top = height, right = 0, bottom = 0;
    const i32 glass_bottom = height * 2 / 3;  // where the panel's coaming begins
    count_in(with_table, {0, 0, width, glass_bottom}, [&](Colour seen, i32 x, i32 y) {
        if (brightest(seen) < 40 && brightest(without.at(x, y)) > 100) {  // sky or hills darkened
            left = std::min(left, x), top = std::min(top, y);
            right = std::max(right, x), bottom = std::max(bottom, y);
        }
        return false;
    });
    const sRect panel = {left, top, right - left + 1, bottom - top + 1};
    ASSERT_GT(panel.width, 0);
    EXPECT_GT(panel.width, width / 2) << "wide enough for the longest objective";
    EXPECT_LT(panel.y + panel.height, glass_bottom * 2 / 3) << "on the glass, above the helicopter's nose";
    EXPECT_EQ(text_line_heights(with_table, panel, 150).size(), 6u)
        << "the four rows and the two objectives, each on one line";
    const int lit = count_in(with_table, panel, [](Colour seen, i32, i32) { return brightest(seen) >= 40; });
    EXPECT_LT(lit, panel.width * panel.height / 4) << "only the text is light";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScoreTable, testing::Values(sScreenSize{1, 640, 480}, sScreenSize{7, 1280, 1024}),
                         [](const auto& row) { return fmt::format("{}x{}", row.param.width, row.param.height); });

}  // namespace
