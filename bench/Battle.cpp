// Two armies of ground units fighting across a valley of the first area, with shells always in the air.
#include <fmt/core.h>

#include "SDK/GEN/Shell/FrameClock.h"
#include "Shared/Token/TokenFile.h"
#include "Source/App/Application.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Weapons/Launch.h"
#include "Source/Object/Weapons/Weapon.h"
#include "Source/World/WorldDb.h"
#include "bench/Limits.h"
#include "bench/Session.h"

namespace {

// On a line between two of the location grid's columns, so that a front of twice the length fills twice as many
// cells as full as before: the grid's work for each shell then stays the same.
constexpr Vec3 CENTRE = {-4000.0f, 0.0f, -4800.0f};
constexpr float FRONT = 700.0f;  // metres from the middle to either army
constexpr int SQUAD_SIZE = 25;
constexpr float SPACING = 10.0f;  // metres between two units of a side: a front of 1,000 metres
constexpr const char* KINDS[] = {"BATTLE_TANK", "FLAK_VEHICLE", "FIGHTING_VEHICLE", "RIFLEMAN"};

// Metres along the front, east of the middle, of a side's unit of this rank.
float along_front(int rank, int units)
{
    return CENTRE.x + (static_cast<float>(rank) - static_cast<float>(units) / 4.0f) * SPACING;
}

// Each squad advances on a waypoint of the other side's, straight across, so that a longer front does not crowd into
// its middle. Nothing dies, so that the numbers stay. Twice as many stand along twice the front.
std::string armies(int units)
{
    std::string text = "KR_WorldFile (";
    for (const int side : {-1, 1}) {
        for (int squad = 0; squad < units / 2 / SQUAD_SIZE; ++squad) {
            text +=
                fmt::format(" KR_Sargewpt ( KR_World ( KR_ObjName ( goal{}_{} ) KR_Position ( {} 0 {} ) ) )", side,
                            squad, along_front(squad * SQUAD_SIZE + SQUAD_SIZE / 2, units), CENTRE.z - side * FRONT);
            text += fmt::format(" KR_Sarge ( KR_World ( KR_ObjName ( squad{}_{} ) ) KR_Order ( 5 on "
                                "KR_WayPoint_Marker ( goal{}_{} ) KR_Formation ( Line 0 ) ) )",
                                side, squad, side, squad);
        }
    }
    for (int i = 0; i < units; ++i) {
        const int side = i % 2 ? 1 : -1, rank = i / 2;
        text += fmt::format(" KR_Grall ( KR_Grunit ( KR_Mobile ( KR_World ( KR_Shape ( tank.s ) KR_Position ( {} 0 {} )"
                            " KR_Damage ( 1e9 1e9 1e9 ) KR_Common ( KR_Common_Category ( {} ) KR_Side ( {} ) ) ) )"
                            " KR_GroupName ( squad{}_{} ) ) )",
                            along_front(rank, units), CENTRE.z + side * FRONT, KINDS[rank % 4],
                            side < 0 ? "FRIENDLY" : "ENEMY", side, rank / SQUAD_SIZE);
    }
    return stoken_wrap_text(text + " )", 'w', '1');
}

size_t projectiles_in_flight()
{
    size_t count = 0;
    for (const Handle handle : world_db->actives)
        count += form_is_a(obj_get(handle)->form, form_Weapon);
    return count;
}

// High shells from along the middle of the valley, which fly for half a minute across it, so that twice as many along
// twice the front are as dense as before.
void keep_in_the_air(size_t wanted, float front_width)
{
    static u32 next = 0;
    const WeaponType shell = find_weapon_type("HOWITZER");
    for (size_t count = projectiles_in_flight(); count < wanted; ++count) {
        const float along = (static_cast<float>(next++ % 64) / 63.0f - 0.5f) * front_width;
        const Mat34 upward = {mat3_look_along({0.0f, 1.0f, 0.1f}), CENTRE + Vec3{along, 300.0f, 0.0f}};
        bullet_launch(0, upward.position, upward, 0, shell, false, 40.0f);
    }
}

bool someone_fired()
{
    for (const Handle handle : world_db->actives) {
        const sGrall* unit = grall_object(handle);
        if (unit && unit->ground_class && unit->rounds < unit->ground_class->rounds)
            return true;
    }
    return false;
}

template <int SCALE>
void battle_frame(benchmark::State& state)
{
    bench_write_file("data/eng/armies.dat", armies(200 * SCALE));
    if (!bench_start_game("Quelm -dev:nul -skipgui -nomovie -no_sound -world:armies") || !app_step())
        std::abort();
    frame_clock.rate = 30.0f;
    frame_clock.frame_time = 1.0f / frame_clock.rate;
    for (auto _ : state) {
        state.PauseTiming();
        keep_in_the_air(300 * SCALE, 100.0f * SCALE * SPACING);
        state.ResumeTiming();
        ++frame_clock.frame_number;
        game_state.sim_time += frame_clock.frame_time;
        worlddb_update_all(world_db);
        worlddb_flush_deleted(world_db);
    }
    if (!someone_fired())
        state.SkipWithError("nobody fired");
    bench_finish_game();
}

BENCHMARK(battle_frame<1>)->Name("battle_frame")->Iterations(900);
BENCHMARK(battle_frame<2>)->Name("battle_frame_doubled")->Iterations(900);
const Limit battle_limit("A frame of 200 ground units fighting with 300 projectiles in the air", "battle_frame", 2e-3);
const Limit battle_growth("The same with twice as many", "battle_frame_doubled", 2.5, "battle_frame");

}  // namespace
