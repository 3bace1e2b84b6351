// Helicopters over a made-up landscape, flown frame by frame. Whoever includes this links UTILS/Forge.
#pragma once

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Core/ControlWords.h"
#include "Source/Mission/GroupMethods.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/View/Craters.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"
#include "tests/Support/Landscape.h"
#include "tests/Support/World.h"

constexpr float PLAIN_HEIGHT = 40.0f;

// A plain, with a ridge of 150 m that runs from south to north at x = 1000.
inline float plain_with_ridge(float x, float)
{
    return PLAIN_HEIGHT + std::max(150.0f - 0.5f * std::abs(x - 1000.0f), 0.0f);
}

// Stands for a helicopter's group, and counts what it is told.
struct sListeningGroup : sBase {
    int tasks_done;
    int changes;
    int members_lost;
};

template <int sListeningGroup::*COUNTER>
void count_call(sListeningGroup& group)
{
    ++(group.*COUNTER);
}

class HeliTest : public WorldTest {
protected:
    HeliTest()
    {
        write_terrain_files(landscape_files(small_landscape(plain_with_ridge), LANDSCAPE_INDEX));
        world_terrain = terrain_create(4096.0f);
        EXPECT_TRUE(terrain_load(*world_terrain, LANDSCAPE_INDEX, {}));
        set_frame_rate(30.0f);

        form_define<sListeningGroup>(group_form_, "Listener", form_Base,
                                     {method<count_call<&sListeningGroup::tasks_done>>(MSG_GROUP_AI_46),
                                      method<count_call<&sListeningGroup::changes>>(MSG_GROUP_AI_127),
                                      method<count_call<&sListeningGroup::members_lost>>(MSG_GROUP_REMOVE_HELI)});
    }

    ~HeliTest() override
    {
        input_pitch = input_roll = input_yaw = input_collective = 0;  // the stick as the next test expects to find it
        worlddb_clear(*world_db);
        form_undefine(group_form_);
        crater_tidy();
        terrain_destroy(std::exchange(world_terrain, nullptr));
    }

    static std::string heli_block(std::string_view name, float x, float z, std::string_view type = "GUNSHIP",
                                  std::string_view own_items = "")
    {
        return fmt::format("KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Position ( {} 0 {} ) "
                           "KR_Common ( KR_Common_Category ( {} ) KR_Side ( FRIENDLY ) ) ) ) {} ) ",
                           name, x, z, type, own_items);
    }

    // On the ground with its engines off, in a listening group of its own.
    sHelis& add_heli(std::string_view name, float x, float z, std::string_view type = "GUNSHIP")
    {
        EXPECT_TRUE(load_world(heli_block(name, x, z, type)));
        sHelis& heli = named<sHelis>(name);
        obj_send(heli, MSG_RESOLVE_REFS);
        sBase& group = *obj_create<sBase>(group_form_);
        obj_send(group, MSG_DB_ADD, *world_db);
        heli.group = group.handle;
        return heli;
    }

    sHelis& add_running_heli(std::string_view name, float x, float z, std::string_view type = "GUNSHIP")
    {
        sHelis& heli = add_heli(name, x, z, type);
        obj_send(heli, Set_Engines, EngineState::Running);
        heli.engines.start_delay = 0.0f;
        return heli;
    }

    static sListeningGroup& group_of(const sHelis& heli) { return *obj_get<sListeningGroup>(heli.group); }

    static void set_frame_rate(float rate)
    {
        frame_clock.rate = rate;
        frame_clock.frame_time = 1.0f / rate;
    }

    // Runs frames until the condition holds, for at most that many seconds.
    static bool run_until(float seconds, const std::function<bool()>& done)
    {
        for (const float end = game_state.sim_time + seconds; game_state.sim_time < end;) {
            ++frame_clock.frame_number;
            game_state.sim_time += frame_clock.frame_time;
            worlddb_update_all(world_db);
            if (done())
                return true;
        }
        return false;
    }

    static void run(float seconds)
    {
        run_until(seconds, [] { return false; });
    }

    // Whether it reports the task done in time. `watch` runs after every frame.
    static bool perform(
        sHelis& heli, const sTaskInfo& task, float seconds, const std::function<void()>& watch = [] {})
    {
        const int before = group_of(heli).tasks_done;
        obj_send(heli, MSG_SET_TASK, task);
        return run_until(seconds, [&] { return watch(), group_of(heli).tasks_done > before; });
    }

private:
    Handle group_form_ = 0;
};
