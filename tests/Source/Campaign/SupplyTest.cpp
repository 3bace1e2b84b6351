// The campaign's stock of weapons and fuel ("supply.dat", docs/formats/campaign-team.md), and the loadouts that the
// stable's helicopters draw from it.
#include <map>
#include <random>

#include "Platform/Text.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/Supply.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Supply.h"
#include "tests/Support/Tokens.h"

namespace {

sLoadout loadout(std::string name, std::array<std::pair<std::string, i32>, LOADOUT_STATIONS> stations)
{
    sLoadout made{};
    made.name = std::move(name);
    for (size_t station = 0; station < LOADOUT_STATIONS; ++station)
        made.weapons[station] = {stations[station].first, stations[station].first, stations[station].second};
    return made;
}

class Supply : public HeapTest {
protected:
    Supply()
    {
        flight_roster = {};
        heli_loadouts = {loadout("Armour", {{{"GUN30", 100}, {"ATGM", 4}, {"", 0}, {"", 0}}}),
                         loadout("Rockets", {{{"GUN30", 200}, {"S8", 20}, {"", 0}, {"", 0}}}),
                         loadout("Mixed", {{{"GUN30", 50}, {"ATGM", 2}, {"S8", 10}, {"FUELTANK", 1}}})};
        weapon_supply = {{{"", "GUN30", 1000}, {"", "ATGM", 20}, {"", "S8", 80}}, 500, {}};
    }
    ~Supply() override
    {
        supply_free();
        heli_loadouts.clear();
        flight_roster = {};
    }

    static void ask_for(size_t slot, std::string_view name) { flight_roster.stable[slot].loadout = name; }
};

TEST_F(Supply, PairedStationsCostTwiceAndEachStationIsHeldAgainstTheStockAlone)
{
    struct sCase {
        const char* what;
        i32 atgm_in_stock;
        std::array<std::pair<std::string, i32>, LOADOUT_STATIONS> stations;
        bool fits;
        i32 atgm_after;
    };
    const sCase cases[] = {
        {"4 on a pair need 8", 8, {{{"", 0}, {"ATGM", 4}, {"", 0}, {"", 0}}}, true, 0},
        {"4 on a pair with 7 left", 7, {{{"", 0}, {"ATGM", 4}, {"", 0}, {"", 0}}}, false, 7},
        {"the centre station is single", 4, {{{"ATGM", 4}, {"", 0}, {"", 0}, {"", 0}}}, true, 0},
        {"two stations within the stock, together beyond it",
         8,
         {{{"", 0}, {"ATGM", 4}, {"atgm", 4}, {"", 0}}},
         true,
         -8},
        {"a weapon the stock does not count is free", 8, {{{"PEA", 99}, {"ATGM", 1}, {"", 0}, {"", 0}}}, true, 6},
    };
    for (const sCase& one : cases) {
        weapon_supply.entries = {{"", "ATGM", one.atgm_in_stock}};
        EXPECT_EQ(loadout_fits_supply(loadout("Test", one.stations)), one.fits) << one.what;
        EXPECT_EQ(supply_count("ATGM"), one.atgm_after) << one.what;
    }
}

TEST_F(Supply, ASlotThatCannotHaveItsOwnTakesTheFirstThatFitsAndChoosingAgainChargesOnce)
{
    weapon_supply.entries[1].count = 3;  // ATGM: "Armour" needs 8
    ask_for(0, "armour");
    choose_heli_loadout(0);
    EXPECT_TRUE(flight_roster.stable[0].eligible);
    EXPECT_EQ(flight_roster.stable[0].loadout.view(), "Rockets");
    EXPECT_EQ(supply_count("GUN30"), 800);
    EXPECT_EQ(supply_count("S8"), 40);
    choose_heli_loadout(0);
    choose_heli_loadout(0);
    EXPECT_EQ(supply_count("GUN30"), 800) << "what it drew went back before it chose again";
    EXPECT_EQ(supply_count("S8"), 40);

    // A name that no loadout has keeps the helicopter on the ground, though the stock could arm it; one that asks
    // for nothing takes the first that fits.
    ask_for(1, "Unknown");
    choose_heli_loadout(1);
    EXPECT_FALSE(flight_roster.stable[1].eligible);
    EXPECT_EQ(flight_roster.stable[1].loadout.view(), "Unknown");
    EXPECT_EQ(supply_count("GUN30"), 800) << "and takes nothing";
    ask_for(2, "");
    choose_heli_loadout(2);
    EXPECT_TRUE(flight_roster.stable[2].eligible);
    EXPECT_EQ(flight_roster.stable[2].loadout.view(), "Rockets");

    ask_for(3, "Mixed");
    weapon_supply.entries = {{"", "GUN30", 10}, {"", "ATGM", 0}, {"", "S8", 0}};
    choose_heli_loadout(3);
    EXPECT_FALSE(flight_roster.stable[3].eligible) << "nothing fits";
    EXPECT_EQ(flight_roster.stable[3].loadout.view(), "Mixed");
}

// A load gives back the stock and every slot's draw as they were saved, that of an available helicopter in no flight
// too; the file's counts hold the available helicopters' loads as in store.
TEST_F(Supply, ASaveAndALoadGiveBackTheStockAndEverySlotsDrawAsTheyWere)
{
    ask_for(0, "Armour");
    ask_for(1, "Rockets");
    choose_heli_loadout(0);
    choose_heli_loadout(1);
    flight_roster.stable[1].state = StableState::Recovering;
    const std::vector<sSupplyEntry> stock = weapon_supply.entries;
    ASSERT_TRUE(write_supply_file(CAMP_FILE_SUPPLY, "camp"));
    const std::string saved = read_user_file("camp/supply.dat");
    EXPECT_NE(saved.find("ATGM 20"), std::string::npos) << "slot 0's missiles count as in store on disk:\n" << saved;
    weapon_supply = {};
    ASSERT_TRUE(read_supply_file(CAMP_FILE_SUPPLY, "camp"));
    for (size_t entry = 0; entry < stock.size(); ++entry)
        EXPECT_EQ(weapon_supply.entries[entry].count, stock[entry].count) << stock[entry].weapon;
    EXPECT_EQ(supply_count("ATGM"), 12);
    EXPECT_EQ(weapon_supply.drawn[0].loadout, "Armour");
    EXPECT_EQ(supply_drawn(0, "ATGM"), 8);
    EXPECT_EQ(weapon_supply.drawn[1].loadout, "Rockets");
    EXPECT_EQ(weapon_supply.fuel, 500);
    supply_return_drawn(1);
    EXPECT_EQ(supply_count("GUN30"), 900);
    EXPECT_EQ(supply_count("S8"), 80);
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Supply, BrokenAndMissingFilesAreReportedAndCutAtTheirLimits)
{
    EXPECT_FALSE(read_supply_file("absent.dat", "camp"));
    EXPECT_TRUE(weapon_supply.entries.empty());
    std::string many;
    for (int weapon = 0; weapon < 70; ++weapon)
        many += fmt::format("KR_Name ( W{} 1 ) ", weapon);
    write_token_text("camp/many.dat", many + "KR_Fuel ( 9 ) KR_Other ( 1 2 )");
    EXPECT_TRUE(read_supply_file("many.dat", "camp"));
    EXPECT_EQ(weapon_supply.entries.size(), SUPPLY_MOST_ENTRIES);
    EXPECT_EQ(weapon_supply.fuel, 9);
    write_token_text("camp/slot.dat", "KR_Name ( GUN30 5 ) KR_WeaponLoadOut ( 6 Armour 0 )");
    EXPECT_FALSE(read_supply_file("slot.dat", "camp")) << "there are six slots";
    EXPECT_EQ(test_reports(), 3u);
}

// Random sequences of choices, saves, loads, helicopters' fates and flights: what the stock and the slots hold,
// with what the flights fired, is always what the campaign began with.
TEST_F(Supply, NoSequenceOfSavesLoadsAndFlightsMintsOrLosesAWeapon)
{
    const std::array<std::string, 4> weapons = {"GUN30", "ATGM", "S8", "FUELTANK"};
    std::mt19937 random(20261229);
    for (int sequence = 0; sequence < 20; ++sequence) {
        weapon_supply = {{{"", "GUN30", 3000}, {"", "atgm", 60}, {"", "S8", 200}}, 7, {}};
        flight_roster = {};
        std::map<std::string, i64> fired;
        const auto owned = [&](const std::string& weapon) { return supply_total(weapon) + fired[weapon]; };
        const std::map<std::string, i64> start = {
            {"GUN30", owned("GUN30")}, {"ATGM", owned("ATGM")}, {"S8", owned("S8")}, {"FUELTANK", 0}};
        for (int step = 0; step < 150; ++step) {
            const size_t slot = random() % STABLE_SIZE;
            switch (random() % 6) {
            case 0:
                ask_for(slot, heli_loadouts[random() % heli_loadouts.size()].name);
                choose_heli_loadout(slot);
                break;
            case 1: supply_set_heli_loadout(slot, heli_loadouts[random() % heli_loadouts.size()].name); break;
            case 2: flight_roster.stable[slot].state = static_cast<StableState>(random() % 3); break;
            case 3:
                ASSERT_TRUE(write_supply_file(CAMP_FILE_SUPPLY, "camp"));
                ASSERT_TRUE(read_supply_file(CAMP_FILE_SUPPLY, "camp"));
                break;
            case 4:  // a flight: each helicopter fires some of what it holds and brings the rest home
                for (size_t flown = 0; flown < STABLE_SIZE; ++flown) {
                    for (const sSupplyEntry& held : weapon_supply.drawn[flown].weapons) {
                        const i32 spent = held.count > 0 ? static_cast<i32>(random() % (held.count + 1)) : 0;
                        fired[lower_case(held.weapon) == "atgm" ? "ATGM" : held.weapon] += spent;
                        supply_apply_loadout(held.weapon, held.count - spent);
                    }
                    supply_forget_drawn(flown);
                }
                break;
            default: supply_return_drawn(slot); break;
            }
            for (const std::string& weapon : weapons)
                ASSERT_EQ(owned(weapon), start.at(weapon)) << weapon << " after step " << step << " of " << sequence;
        }
    }
    EXPECT_EQ(test_reports(), 0u);
}

}  // namespace
