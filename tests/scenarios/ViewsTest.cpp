// What the game's camera shows, over the first area's terrain. A cottage stands in for the player's helicopter.
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/View/Camera.h"
#include "Source/View/DynamicLights.h"
#include "Source/View/Infrared.h"
#include "Source/World/Cultural.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"
#include "Source/World/GroundShadow.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Display.h"
#include "tests/Support/Game.h"
#include "tests/Support/Maths.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Tokens.h"

namespace {

class Views : public GameTest {
protected:
    void begin(const std::string& options = "")
    {
        write_token_text("data/eng/shape_extremes.dat", "KR_Shape ( house.s -5 0 -4 5 5 4 )");
        ASSERT_TRUE(start_flight("", "-no_sound -farclip:1500 " + options));
        hillside = steepest_place_near({-4200, 0, -4800});
    }

    void TearDown() override { EXPECT_EQ(test_reports(), 0u); }

    static sWorld& add_house(std::string_view form, std::string_view name, const Vec3& at, std::string_view own = "")
    {
        write_world(
            "more.dat",
            fmt::format("{} ( KR_World ( KR_ObjName ( {} ) KR_Shape ( house.s ) KR_Position ( {} {} {} ) ) {} )", form,
                        name, at.x, at.y, at.z, own));
        EXPECT_TRUE(worlddb_load(*world_db, "data/eng/more.dat"));
        return *world_object(world_find_object(name));
    }

    static Vec3 steepest_place_near(const Vec3& centre)
    {
        Vec3 best = centre;
        float least_up = 1;
        for (float x = centre.x - 1000; x < centre.x + 1000; x += 50) {
            for (float z = centre.z - 1000; z < centre.z + 1000; z += 50) {
                Vec3 normal;
                if (const float y = ground_height_at(x, z, &normal); normal.y < least_up && y > water_level + 5)
                    best = {x, y, z}, least_up = normal.y;
            }
        }
        return best;
    }

    static void look_from(const Vec3& eye, const Vec3& target)
    {
        handle_send(main_camera, Set_Mode, ViewMode::Frozen, 0);
        handle_send(main_camera, MSG_SET_MATRIX, {mat3_look_along(target - eye), eye});
    }

    // How many pixels get clearly darker, less those that get lighter, and how many change at all.
    struct sChange {
        int darker, any;
    };

    sChange change_from(const auto& act)
    {
        const sBitmap before = grab();
        act();
        run_frames();
        const sBitmap after = grab();
        sChange change{};
        for (size_t i = 0; i < before.pixels.size(); ++i) {
            const int loss = colour_green(before.pixels[i]) - colour_green(after.pixels[i]);
            if (std::abs(loss) > 12)
                change.darker += loss > 0 ? 1 : -1, ++change.any;
        }
        return change;
    }

    Vec3 hillside{};
};

TEST_F(Views, EachShowsThePlayerFromAboveTheGround)
{
    ASSERT_NO_FATAL_FAILURE(begin());
    // It faces down the slope, so that the views from behind would be inside the hill.
    Vec3 normal;
    ground_height_at(hillside.x, hillside.z, &normal);
    sWorld& player = add_house("KR_Mobile", "Player", hillside);
    const Mat34 placement = {angles_to_rotation({0, heading_of(normal), 0}), hillside + AXIS_Y};
    obj_send(player, MSG_SET_MATRIX, placement);
    sMobileCamera& camera = *main_camera_object();
    flyby_preset = 3;

    for (const ViewMode mode :
         {ViewMode::Pole, ViewMode::Chase, ViewMode::FlyBy, ViewMode::FixedOffset, ViewMode::Object}) {
        SCOPED_TRACE(static_cast<int>(mode));
        obj_send(camera, Set_Mode, mode, player.handle);
        for (int step = 0; step < 200; ++step)
            obj_send(camera, MSG_AI_STEP);
        run_frames(2);  // the first brings the ground there to its full detail
        ASSERT_EQ(camera.view_mode, mode);
        EXPECT_GE(camera.position.y, ground_height_at_2(camera.position.x, camera.position.z) + 2.9f);
        EXPECT_NEAR(camera_project(*camera.camera, player.position).x, 320, 2);
        EXPECT_GT(change_from([&] { obj_send(player, MSG_HIDE_SHAPE); }).any, 1000);
        obj_send(player, MSG_SHOW_SHAPE);
    }

    // A camera dropped beneath it, while it stands on the ground.
    obj_send(camera, Set_Mode, ViewMode::Drop, 0);
    obj_send(camera, Set_Mode, ViewMode::Dropped, 0);
    EXPECT_GT(camera.position.y, ground_height_at_2(camera.position.x, camera.position.z) + 0.5f);
}

TEST_F(Views, BuildingsFollowTheSlopeWhenTheyAreNear)
{
    ASSERT_NO_FATAL_FAILURE(begin("-dev:nul"));
    const Vec3 sunk = {hillside.x, 0, hillside.z};
    const sWorld& tilted = add_house("KR_Cultural", "tilted", sunk, "KR_Terrain_Placement ( KR_Use_Terrain_Normal )");
    const sWorld& upright =
        add_house("KR_Cultural", "upright", sunk + AXIS_X * 20, "KR_Terrain_Placement ( KR_Use_Terrain_Height )");
    const sWorld& fixed = add_house("KR_Cultural", "fixed", sunk);
    look_from(hillside + Vec3{0, 600, -1000}, hillside);
    run_frames(2);
    EXPECT_EQ(tilted.matrix, (Mat34{MAT3_IDENTITY, hillside}));

    look_from(hillside + Vec3{10, 25, -50}, hillside + AXIS_X * 10);
    run_frames(3);
    Vec3 normal;
    EXPECT_EQ(tilted.position.y, ground_height_at_2(hillside.x, hillside.z, &normal));
    ASSERT_LT(normal.y, 0.995f);
    EXPECT_THAT(tilted.matrix.rotation.up, IsNear(normal));
    EXPECT_NEAR(heading_of(tilted.matrix.rotation.forward), 0, 1e-4);
    EXPECT_EQ(upright.matrix.rotation, MAT3_IDENTITY);
    EXPECT_NEAR(upright.position.y, ground_height_at_2(upright.position.x, upright.position.z), 1);
    EXPECT_EQ(fixed.position, sunk);
}

TEST_F(Views, ABuildingShowsItsShadowItsHitsAndAFlash)
{
    ASSERT_NO_FATAL_FAILURE(begin());
    constexpr const char* ON_THE_GROUND = "KR_Terrain_Placement ( KR_Use_Terrain_Normal )";
    const Handle twin = add_house("KR_Cultural", "twin", {-4200, 0, -4700}, ON_THE_GROUND).handle;
    auto& house = static_cast<sCultural&>(add_house("KR_Cultural", "house", {-4200, 0, -4800}, ON_THE_GROUND));
    worlddb_queue_delete(world_db, twin);  // with which it shares its marks
    look_from(house.position + Vec3{6, 7, -24}, house.position);
    run_frames(3);

    const auto shoot = [&](const Vec3& direction) {
        return change_from([&] {
            for (int shot = 0; shot < 5; ++shot)
                obj_send(house, MSG_WORLD_123, 0, direction, 0, 0.0f);
        });
    };
    EXPECT_LT(shoot(-AXIS_Z).any, 100) << "that wall is on the far side";
    EXPECT_GT(shoot(AXIS_Z).darker, 400);
    EXPECT_LT(change_from([&] { house.shadow->set_hidden(true); }).darker, -1000);

    frame_time = 0.1;
    EXPECT_LT(change_from([&] {
                  dynlight_create(house.handle, {0, 15, -15}, DynLightKind::ExplosionFlash, 3);
              }).darker,
              -5000);
}

TEST_F(Views, AnAircraftCastsAShadowAndInfraredIsGreen)
{
    ASSERT_NO_FATAL_FAILURE(begin());
    const Vec3 pad = {-4200, ground_height_at(-4200, -4800), -4800};
    sWorld& player = add_house("KR_Mobile", "Player", pad + AXIS_Y * 6);
    ASSERT_TRUE(obj_send(player, MSG_CREATE_SHAPE, "skarn.s"));
    look_from(pad + Vec3{5, 12, -28}, pad);
    run_frames(2);
    const auto cast_shadow = [&] {
        world_cast_shadow(player, 256, 0);
        run_frames();
    };
    EXPECT_THAT(change_from(cast_shadow).darker, testing::AllOf(testing::Gt(1000), testing::Lt(12000)))
        << "the rotor's disc is not solid";

    ir_view_set(true);
    run_frames();
    const Colour ground = grab().at(100, 400);
    EXPECT_GT(colour_green(ground), colour_red(ground) + colour_blue(ground) + 40);
}

}  // namespace
