// The campaign's team files: repairs, supply, treats and the pilots' commentary. Each input is tried as every one
// of them, and the state that each read leaves is worked on a little.

#include "SDK/GEN/Objects/Form.h"
#include "Shared/Token/Blocks.h"
#include "Source/App/FormTable.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/PilotStrings.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Campaign/Supply.h"
#include "Source/Campaign/Treats.h"
#include "tests/fuzz/Support.h"

namespace {

void reset()
{
    repairs = {};
    supply_free();
    flight_roster = {};
    free_treats();
    free_pilot_strings();
}

}  // namespace

std::vector<std::string> fuzz_start()
{
    if (!objects_init() || !register_all_forms())
        std::abort();
    reset();
    repairs_reset();
    repairs.repair_list = {{0, 1}, {0, 4}, {3, 36}};
    repairs.helis[0].jobs[1] = {31.0f, RepairLevel::Severe, HeliFitness::NotCapable, 2, 600.0f, 300.0f, {}};
    repairs.helis[0].jobs[4] = {12.0f, RepairLevel::Light, HeliFitness::Partial, 0, 120.0f, 60.0f, {}};
    repairs.helis[3].jobs[36] = {22.0f, RepairLevel::Moderate, HeliFitness::Full, 1, 60.0f, 0.0f, {}};
    flight_roster.stable[2].state = StableState::Recovering;
    weapon_supply = {{{"", "GUN30", 3000}, {"", "ATGM", 40}}, 250, {}};
    weapon_supply.drawn[2] = {"Anti-Armor", {{"", "GUN30", 480}, {"", "ATGM", 8}}};
    treat_table = {{3, "Chocolate", 5}, {1, "Letters from home", 20}};
    if (!Write_Maintenance(CAMP_FILE_REPAIRS, "seed") || !write_supply_file(CAMP_FILE_SUPPLY, "seed")
        || !write_treats("seed/"))
        std::abort();
    reset();
    write_user_file("seed/pilotstr.dat",
                    stoken_wrap_text("\"high\" Range 70 to 100 Percent_Chance 50 2 \"%s smiles\" \"%s hums\" "
                                     "\"good\" Percent_Chance 100 \"%s and %s\" 1 \"get on\""));
    return {read_user_file("seed/repairs.dat"), read_user_file("seed/supply.dat"), read_user_file("seed/treats.dat"),
            read_user_file("seed/pilotstr.dat")};
}

void fuzz_one(std::string_view input)
{
    write_user_file("input/input.dat", input);
    write_user_file("input/text.dat", stoken_wrap_text(input, 1, 1));
    write_user_file("gui/eng/pilotstr.dat", input);
    if (load_pilot_strings()) {
        sCrewRecord crew = crew_empty_place();
        crew.spirit = 45.0f;
        crew.fitness = 30.0f;
        crew.pairing_bonus = -1;
        crew_commentary_text(crew);
    }
    for (const std::string_view name : {"input.dat", "text.dat"}) {
        reset();
        if (Read_Maintenance(name, "input")) {
            for (int second = 0; second < 600; ++second)
                repairs_tick();
            init_repair_list();
        }
        write_user_file("input/treats.dat", read_user_file(std::string("input/") + std::string(name)));
        if (read_treats("input/"))
            write_treats("input/");
        if (read_supply_file(name, "input")) {
            for (size_t slot = 0; slot < STABLE_SIZE; ++slot)
                supply_return_drawn(slot);
            write_supply_file("out.dat", "input");
        }
    }
    reset();
}
