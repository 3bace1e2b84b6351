// Fire and smoke in the running game, among the helicopters parked at the first base.
#include "Source/App/FrameRender.h"
#include "Source/App/Mission.h"
#include "Source/Core/Options.h"
#include "Source/Object/Effects/Eject.h"
#include "Source/Object/Effects/Puffs.h"
#include "Source/Object/Effects/Smoke.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/View/Camera.h"
#include "Source/World/Random.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Display.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"

namespace {

class Effects : public GameTest {
protected:
    void begin(const std::string& options = "-noterrain -dev:nul")
    {
        ASSERT_TRUE(start_flight("", "-no_sound -mission:first " + options));
    }

    void TearDown() override { EXPECT_EQ(test_reports(), 0u); }

    static void look_from(const Vec3& eye, const Vec3& direction)
    {
        main_camera_object()->view_mode = ViewMode::Frozen;
        handle_send(main_camera, MSG_SET_MATRIX, {mat3_look_along(direction), eye});
    }

    static void destroy(std::string_view shape)
    {
        write_world(
            "more.dat",
            fmt::format("KR_World ( KR_Shape ( {0}.s ) KR_DeadShape ( {0}d.s ) KR_Position ( 0 0 60 ) )", shape));
        std::vector<Handle> created;
        ASSERT_TRUE(worlddb_load(*world_db, "data/eng/more.dat", &created));
        handle_send(created.front(), MSG_APPLY_FULL_DAMAGE);
    }

    static int count_of(Handle form)
    {
        int count = 0;
        for (Handle handle = obj_table_highest_handle(); handle > 0; --handle)
            count += obj_as<sWorld>(handle, form) != nullptr;
        return count;
    }

    static void lift(sHelis& heli, float height)
    {
        obj_send(heli, MSG_SET_MATRIX, {heli.matrix.rotation, heli.position + AXIS_Y * height});
    }

    static int fiery_pixels()
    {
        return static_cast<int>(std::ranges::count_if(
            grab().pixels, [](Colour pixel) { return colour_red(pixel) > 200 && colour_blue(pixel) < 120; }));
    }
};

TEST_F(Effects, FireShowsInEveryViewThatDrawsTheWorld)
{
    begin("-noterrain");
    look_from({0, 5, 0}, AXIS_Z);
    run_frames();
    EXPECT_EQ(fiery_pixels(), 0);
    destroy("lorry");
    run_seconds(0.4);
    EXPECT_GT(fiery_pixels(), 1000);

    game_render_frame(nullptr, render_world_pass, nullptr);
    EXPECT_GT(fiery_pixels(), 1000);
}

TEST_F(Effects, NeitherViewNorOptionsReachTheSimulation)
{
    begin();
    const Handle highest_at_start = obj_table_highest_handle();
    const auto battle = [&](i32 level, const Vec3& direction) {
        game_options.effects_level = level;
        EXPECT_TRUE(game_restart_mission());
        EXPECT_EQ(obj_table_highest_handle(), highest_at_start);
        EXPECT_EQ(puffs_count(), 0u);
        random_seed_for_replay();
        look_from({0, 5, 0}, direction);
        for (const char* shape : {"lorry", "tank", "tanker"})
            destroy(shape);
        const size_t puffs = (run_seconds(0.3), puffs_count());
        run_seconds(4);
        const std::array<u32, 3> state = {smoke_create(0, {}), engine_rand.seed, random_next()};
        return std::pair(state, puffs);
    };
    const auto watched = battle(4, AXIS_Z), ignored = battle(0, -AXIS_Z);
    EXPECT_EQ(watched.first, ignored.first);
    EXPECT_GT(watched.second, 2 * ignored.second);
}

TEST_F(Effects, ADamagedHelicopterSmokesUntilItIsRepaired)
{
    begin();
    sVorlak& heli = *vorlak_object(player_heli);
    const sComponentLimits& limits = vorlak_component_data(Component::LeftEngine).limits;
    vorlak_add_damage(heli, Component::LeftEngine, limits.light + 0.1f, 0);
    vorlak_add_damage(heli, Component::LeftEngine, limits.moderate - limits.light, 0);
    run_seconds(1);
    EXPECT_EQ(count_of(form_Smoke), 1);
    vorlak_repair_all(heli);
    EXPECT_EQ(count_of(form_Smoke), 0);
}

TEST_F(Effects, AHelicopterThatIsShotDownBurnsWhereItFalls)
{
    begin();
    frame_time = 0.1;
    run_seconds(2);
    sHelis& heli = *heli_object(world_find_object("Transport"));
    lift(heli, 80);
    obj_send(heli, MSG_HELIS_27, DeathKind::ShotDown);
    run_seconds(60);
    EXPECT_LT(heli.height(), 1.0f);
    EXPECT_EQ(count_of(form_Smoke), 1);
}

TEST_F(Effects, AnEjectionEndsTheHelicopterAndThenItself)
{
    begin();
    frame_time = 0.1;
    sVorlak& heli = *vorlak_object(player_heli);
    lift(heli, 60);
    ASSERT_TRUE(obj_send(heli, MSG_VORLAK_244));
    EXPECT_FALSE(heli.is_alive());
    run_seconds(10);
    EXPECT_EQ(count_of(form_Eject), 1);
    EXPECT_TRUE(run_until([] { return count_of(form_Eject) == 0; }, 30));
}

}  // namespace
