// `Mobile_Camera`, the object that carries the game's eye.
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Shapes/Group.h"
#include "Source/Core/Options.h"
#include "Source/View/Camera.h"
#include "Source/View/DynamicLights.h"
#include "Source/View/Infrared.h"
#include "Source/View/MainCamera.h"
#include "Source/View/SceneLights.h"
#include "Source/World/Geometry.h"
#include "Source/World/Random.h"
#include "tests/Support/Maths.h"
#include "tests/Support/World.h"

namespace {

// The player flies east, 100 m above level ground.
class Camera : public WorldTest {
protected:
    Camera()
    {
        const sRect screen = {0, 0, 640, 480};
        main_camera = camera.handle;
        obj_send(camera, MSG_CAMERA_CREATE, {radians(60), &screen, 1, 5000, nullptr, ViewMode::Inside});
        obj_send(camera, MSG_MOBILE_CAMERA_53);
        player_heli = player.handle;
        frame_clock.frame_time = 0.05f;
    }

    ~Camera() override
    {
        dynlight_tidyup();
        render_set_view(nullptr);
        main_camera_destroy();  // and the infrared view with it, as at the end of a mission
    }

    static sMobile& add_mobile(const Vec3& position, Side side = Side::Neutral, const char* shape = nullptr)
    {
        sMobile& mobile = *obj_create<sMobile>(form_Mobile);
        mobile.common.side = side;
        obj_send(mobile, MSG_SET_MATRIX, {angles_to_rotation({0, HALF_PI, 0}), position});
        obj_send(mobile, MSG_CREATE_SHAPE, shape);
        obj_send(mobile, MSG_DB_ADD, *world_db);
        return mobile;
    }

    ViewMode ask_for(ViewMode mode, Handle object = 0)
    {
        obj_send(camera, Set_Mode, mode, object);
        obj_send(camera, MSG_AI_STEP);
        return camera.view_mode;
    }

    void hold(ViewCommand command, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            obj_send(camera, View_Move, command);
            obj_send(camera, MSG_AI_STEP);
        }
    }

    const Mat34& eye() const { return camera.camera->placement; }

    sMobileCamera& camera = *obj_create<sMobileCamera>(form_Mobile_Camera);
    sMobile& player = add_mobile({0, 100, 0}, Side::Friendly);
};

TEST_F(Camera, KeepsItsViewWhenTheNewOneLacksWhatItNeeds)
{
    EXPECT_EQ(obj_send(camera, Set_Mode, ViewMode::Pole, 0), ViewMode::Inside);
    for (const int mode : {-4, 7, 8, 9, 10, 11, 13, 16, 17, 18})
        EXPECT_EQ(ask_for(ViewMode{mode}), ViewMode::Pole) << mode;
    EXPECT_EQ(ask_for(ViewMode{25}), ViewMode::Inside);

    player.state_of_life = StateOfLife::Dead;
    EXPECT_EQ(ask_for(ViewMode::Inside), ViewMode::Chase);
    player_heli = 0;
    EXPECT_EQ(ask_for(ViewMode::FlyBy), ViewMode::Chase);
}

TEST_F(Camera, TakesItsPlaceBesideTheHelicopter)
{
    ask_for(ViewMode::Pole);
    EXPECT_THAT(eye().position, IsNear(Vec3{-17, 100, 0}));
    EXPECT_THAT(eye().rotation.forward, IsNear(AXIS_X));

    ask_for(ViewMode::FixedOffset);
    EXPECT_THAT(eye().position, IsNear(Vec3{-5.4f, 100.6f, 3.5f}));
    ask_for(ViewMode::FixedOffset);
    ask_for(ViewMode::FixedOffset);
    EXPECT_THAT(eye().position, IsNear(Vec3{-32, 150, 0}));

    EXPECT_EQ(ask_for(ViewMode::Drop), ViewMode::FixedOffset);
    EXPECT_TRUE(drop_view.stored);
    player.position.x = 500;
    ask_for(ViewMode::Dropped);
    EXPECT_EQ(eye().position, (Vec3{0, 98, 0}));
    EXPECT_FALSE(drop_view.stored);
    hold(ViewCommand::ZoomIn, 500);
    EXPECT_EQ(eye().position.y, 5);
}

TEST_F(Camera, LeavesTheCockpitWhenThatMeetsTheGround)
{
    Handle form_Flying = 0;
    ASSERT_TRUE(form_define<sMobile>(form_Flying, "Flying", form_Mobile, {method<form_reply_true>(MSG_IS_HELI)}));
    player.form = form_Flying;
    view_shake_offset = {0, 0.25f, 0};
    player.position.y = 0.5f;
    EXPECT_EQ(ask_for(ViewMode::Inside), ViewMode::Inside) << "the mission has only just begun";
    EXPECT_EQ(eye(), (Mat34{player.matrix.rotation, {0, 0.75f, 0}}));

    game_state.sim_time = 3;
    EXPECT_EQ(ask_for(ViewMode::Inside), ViewMode::Chase);
    EXPECT_EQ(object_get_damage_state(&player), DAMAGE_STATE_DESTROYED);
    player.form = form_Mobile;
    form_undefine(form_Flying);
}

TEST_F(Camera, TrailsAndOvertakesAFlyingHelicopter)
{
    const auto fly = [&](auto check) {
        for (int frame = 0; frame < 200; ++frame) {
            player.position.x += 40 * frame_clock.frame_time;
            obj_send(camera, MSG_AI_STEP);
            check();
        }
    };
    ask_for(ViewMode::Chase);
    fly([] {});
    const float stretch = (40 * 5 + 2) * 34 / 250.0f;  // at which the spring makes up for the drag
    EXPECT_NEAR(player.position.x - eye().position.x, 20 + stretch, 3);
    EXPECT_NEAR(eye().position.y, 105, 0.2);

    const u32 seed = engine_rand.seed;
    ask_for(ViewMode::FlyBy);
    EXPECT_GE(eye().position.x - player.position.x, 30);
    fly([&] {
        const Vec3 gap = player.position - eye().position;
        ASSERT_LT(vec3_length(gap), 181);
        ASSERT_GT(vec3_dot(vec3_normalize(gap), eye().rotation.forward), 0.98);
    });
    EXPECT_EQ(engine_rand.seed, seed) << "the choice of view would change a replay";
}

TEST_F(Camera, OrbitsAboveTheGroundAndOutsideItsTarget)
{
    sMobile& house = add_mobile({300, 0, 300}, Side::Enemy, "house.s");
    ask_for(ViewMode::Object, house.handle);
    EXPECT_THAT(eye().position + eye().rotation.forward * 20, IsNear(house.position));

    view_fast = true;
    hold(ViewCommand::Up, 100);
    EXPECT_NEAR(eye().position.y, 5.5, 0.6);
    hold(ViewCommand::ZoomIn, 100);
    EXPECT_EQ(camera.orbit_distance, 1.5f * object_radius(house));

    const Vec3 before = eye().position;
    worlddb_queue_delete(world_db, house.handle);
    worlddb_flush_deleted(world_db);
    obj_send(camera, MSG_AI_STEP);
    EXPECT_EQ(eye().position, before);
    ask_for(ViewMode::GroundUnit);
    EXPECT_EQ(camera.orbit_target, player_heli);
}

TEST_F(Camera, CyclesThroughWhatCanBeSeenOfASide)
{
    const Handle far = add_mobile({2000, 0, 0}, Side::Enemy, "house.s").handle;
    add_mobile({5000, 0, 0}, Side::Enemy);
    const Handle near = add_mobile({900, 0, 0}, Side::Enemy, "house.s").handle;
    const std::pair<CycleStep, Handle> steps[] = {{CycleStep::Next, near},
                                                  {CycleStep::Next, far},
                                                  {CycleStep::Nearest, near},
                                                  {CycleStep::NextHeli, player_heli},
                                                  {CycleStep::Previous, near}};
    for (const auto& [step, expected] : steps) {
        camera_cycle_target(main_camera, step, Side::Enemy);
        EXPECT_EQ(camera.orbit_target, expected);
    }
    EXPECT_EQ(camera.view_mode, ViewMode::Object);
}

TEST_F(Camera, RidesWeaponsInInfraredUntilTheyEnd)
{
    const sMobile &first = add_mobile({50, 90, 0}), &second = add_mobile({20, 95, 0});
    object_link_add(main_camera, first.handle);
    object_link_add(main_camera, second.handle);
    for (const sMobile* expected : {&second, &first, &second}) {
        ask_for(ViewMode::Weapon);
        EXPECT_EQ(eye(), expected->matrix);
    }
    object_link_remove(main_camera, first.handle);
    EXPECT_TRUE(infrared_view);
    object_link_remove(main_camera, second.handle);
    EXPECT_FALSE(infrared_view);
    EXPECT_EQ(ask_for(ViewMode::Weapon), ViewMode::Inside);
}

// The camera stands at the origin and looks north, at a house.
class DynamicLights : public Camera {
protected:
    std::vector<sLightParams> lights_after_frame()
    {
        render_begin_scene();
        viewdb_draw_all();
        render_end_scene();
        dynlight_update_all();
        std::vector<sLightParams> found;
        for (const Ref<sLight>& light : viewdb_group(house.view_cell)->lights.add)
            found.push_back(light->params);
        return found;
    }

    sMobile& house = add_mobile({10, 0, 500}, Side::Neutral, "house.s");
};

TEST_F(DynamicLights, OnlyTheMostImportantShine)
{
    const Vec3 ahead = {0, 0, 300}, aside = {170, 0, 300}, distant = {0, 0, 1200};  // the second at 30 degrees
    for (const Vec3& place : {Vec3{0, 0, 2100}, Vec3{400, 0, 300}, aside, distant, ahead})
        dynlight_create(0, place, DynLightKind::ExplosionFlash, 3);
    EXPECT_THAT(lights_after_frame(), testing::SizeIs(3));

    game_options.effects_level = 0;
    const auto at = [](const Vec3& place) { return testing::Field(&sLightParams::position, place); };
    EXPECT_THAT(lights_after_frame(), testing::UnorderedElementsAre(at(ahead), at(distant)));
}

TEST_F(DynamicLights, AFlashFollowsItsCurveAndEnds)
{
    EXPECT_EQ(dynlight_create(0, {0, 0, -200}, DynLightKind::MuzzleFlash, 9), 1u);
    obj_send(house, MSG_DIE);
    frame_clock.frame_time = 0.2f;
    for (const float brightness : {5 / 6.0f, 3 / 6.0f, 1 / 6.0f}) {
        const auto lights = lights_after_frame();
        ASSERT_EQ(lights.size(), 1u);
        EXPECT_NEAR(lights[0].colour.red, brightness, 0.01);
    }
    EXPECT_THAT(lights_after_frame(), testing::IsEmpty());
}

TEST_F(DynamicLights, AMissilesLightFollowsItUntilItIsDestroyed)
{
    sMobile& missile = add_mobile({0, 0, 100});
    const DynLightId id = dynlight_create(missile.handle, {}, DynLightKind::Missile, 6);
    missile.position.z = 400;
    ir_view_set(true);
    const sLightColour colour = lights_after_frame().at(0).colour;
    EXPECT_TRUE(colour.red == 0 && colour.green >= 0.25f);

    worlddb_queue_delete(world_db, missile.handle);
    worlddb_flush_deleted(world_db);
    EXPECT_EQ(lights_after_frame().at(0).position.z, 400);
    dynlight_destroy(id);
    dynlight_destroy(id);
    EXPECT_THAT(viewdb_group(house.view_cell)->lights.add, testing::IsEmpty());
}

}  // namespace
