// A campaign saved in a slot, thirteen files written, synced and swapped in; and loaded from it.

#include "Source/Campaign/Campaign.h"

#include <fmt/core.h>

#include "Platform/Files.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "Shared/Token/TokenFile.h"
#include "Source/Campaign/Team.h"
#include "Source/World/WorldSymbols.h"
#include "bench/Limits.h"

namespace {

constexpr int MISSIONS = 40, COUNTERS = 60;

bool make_campaign()
{
    std::string missions;
    for (int i = 1; i <= MISSIONS; ++i)
        missions += fmt::format("{}:0:0:0 {}:0:0:0 bmis{}_1 !{} 0 0 0\n", i, i + 2, i % 16, i);
    return files_write_all("camp/eng/bel/initial/campaign.dat", "\"Bench\"\n1 0:00:00:00\n")
           && files_write_all("camp/eng/bel/initial/missions.lst", missions + "\n")
           && files_write_all("camp/eng/bel/initial/supply.dat",
                              stoken_wrap_text("KR_Name ( GUN30 24000 ) KR_Fuel ( 400 )", 1, 1))
           && files_write_all("camp/eng/bel/initial/treats.dat",
                              stoken_wrap_text("2 6 \"Chocolate ration\" 5 3 \"Day of leave\" 20", 1, 1))
           && camp_new(1);
}

template <bool LOAD>
void campaign_slot(benchmark::State& state)
{
    obj_table_create();
    world_symbol_table_init(1000);
    team_load_default();
    game_state.campaign_active = true;
    if (!make_campaign())
        return state.SkipWithError("no campaign");
    for (int i = 0; i < COUNTERS; ++i)
        set_counter(fmt::format("counter{}", i), i);
    if (!camp_save(0))
        return state.SkipWithError("not saved");
    for (auto _ : state) {
        if (!(LOAD ? camp_load(0) : camp_save(0)))
            return state.SkipWithError(LOAD ? "not loaded" : "not saved");
    }
    camp_tidyup();
    team_tidyup();
    game_state = {};
    world_symbol_table_tidyup();
    obj_table_destroy();
}

BENCHMARK(campaign_slot<false>)->Name("campaign_save")->UseRealTime()->Iterations(20);
BENCHMARK(campaign_slot<true>)->Name("campaign_load")->UseRealTime()->Iterations(20);
const Limit save_limit("A campaign saved in a slot", "campaign_save", 0.05);
const Limit load_limit("A campaign loaded from a slot, the one played kept aside first", "campaign_load", 0.3);

}  // namespace
