// The stable's repairs between campaign missions: each damaged component of a helicopter that flew becomes a job in one
// ordered list, which the crew chiefs work off minute by minute of campaign time, by the player's assignment on the
// crew chiefs screen or automatically.
#include <map>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/Repairs.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Tokens.h"

namespace {

// Every row: light at 10, moderate at 20, severe at 30; PMC at 15, NMC at 25.
std::array<sRepairRow, REPAIR_ROWS> rows;
std::map<Handle, sRepairHeliReport> reports;
std::vector<std::tuple<Handle, size_t, float>> damage_set;
bool manual = false;

class Repairs : public HeapTest {
protected:
    Repairs()
    {
        rows.fill({10.0f, 20.0f, 30.0f, 15.0f, 25.0f, 1, 10.0f, 5.0f});
        reports.clear();
        damage_set.clear();
        manual = false;
        repair_hooks = {[](size_t row) { return rows[row]; },
                        [](Handle heli, sRepairHeliReport& report) {
                            const auto found = reports.find(heli);
                            return found != reports.end() && (report = found->second, true);
                        },
                        [](Handle heli, size_t row, float damage) { damage_set.emplace_back(heli, row, damage); }};
        repair_links = {};
        repair_links.manual_mode = [] { return manual; };
        flight_roster = {};
        repairs = {};  // a mission outside a campaign, set up by an earlier test, leaves word to skip its end
        repairs_reset();
        repairs.automatic = true;
    }
    ~Repairs() override
    {
        repair_hooks = {};
        repair_links = {};
        repairs = {};
        flight_roster = {};
    }

    // Helicopter `slot` flies as handle slot + 100 and comes home with that damage on those rows.
    static void fly(size_t slot, std::vector<std::pair<size_t, float>> damage, bool dead = false, float away = 0.0f)
    {
        const Handle handle = static_cast<Handle>(slot + 100);
        flight_roster.stable[slot].heli = handle;
        sRepairHeliReport& report = reports[handle];
        report = {dead, away, {}, {}, {}};
        for (const auto& [row, amount] : damage) {
            report.damage[row] = amount;
            report.level[row] = amount >= 30   ? RepairLevel::Severe
                                : amount >= 20 ? RepairLevel::Moderate
                                : amount >= 10 ? RepairLevel::Light
                                               : RepairLevel::None;
            report.fitness[row] = amount >= 25   ? HeliFitness::NotCapable
                                  : amount >= 15 ? HeliFitness::Partial
                                                 : HeliFitness::Full;
        }
    }

    static void after_mission()
    {
        repairs_sync_flown_helis();
        init_repair_list();
    }

    static void minutes(int count)
    {
        for (int minute = 0; minute < count; ++minute)
            update_repairs_by_one_minute();
    }

    static sRepairJob& job(size_t heli, size_t row) { return repairs.helis[heli].jobs[row]; }
};

TEST_F(Repairs, AHelicopterDownedNearHomeComesBackAndOneFarAwayIsLost)
{
    fly(0, {{1, 35.0f}}, true, 1500.0f);
    fly(1, {}, true, 2000.0f);
    after_mission();
    EXPECT_EQ(flight_roster.stable[0].state, StableState::Recovering);
    EXPECT_DOUBLE_EQ(repairs.helis[0].recovery_time, 620.0);
    EXPECT_EQ(flight_roster.stable[1].state, StableState::Lost);
    EXPECT_TRUE(repairs.repair_list.empty()) << "neither is at the base to be worked on";
    EXPECT_FALSE(repairs.helis[0].in_use);
    EXPECT_EQ(flight_roster.stable[0].heli, 0u) << "no handle outlives its mission";
}

TEST_F(Repairs, OneChiefClearsASevereTenMinuteJobInTenMinutesAndExtraChiefsDoLess)
{
    fly(0, {{1, 35.0f}});
    after_mission();
    EXPECT_EQ(flight_roster.stable[0].damage_score, HeliFitness::NotCapable);
    EXPECT_FLOAT_EQ(job(0, 1).work_left, 600.0f);
    EXPECT_FLOAT_EQ(job(0, 1).time_left, 300.0f);
    minutes(1);
    EXPECT_EQ(job(0, 1).state, RepairJobState::InWork) << "staffed in its first minute";
    EXPECT_FLOAT_EQ(job(0, 1).work_left, 600.0f);
    minutes(9);
    EXPECT_FLOAT_EQ(job(0, 1).work_left, 60.0f);
    minutes(1);
    EXPECT_EQ(job(0, 1).state, RepairJobState::Finished);
    EXPECT_EQ(flight_roster.stable[0].damage_score, HeliFitness::Full);
    EXPECT_TRUE(repairs.repair_list.empty());

    rows[2].crew_chiefs = 2;
    fly(0, {{2, 35.0f}});
    after_mission();
    manual = true;
    repairs.automatic = false;
    job(0, 2).crew_chiefs = 3;
    repairs.assigned_chiefs = 3;
    minutes(1);
    EXPECT_FLOAT_EQ(job(0, 2).work_left, 600.0f - 60 - 60 - 42);
}

TEST_F(Repairs, MildJobsTakeLessAndARowOfNoWorkGivesNoDamage)
{
    rows[3].work_minutes = 0.0f;
    fly(0, {{1, 22.0f}, {2, 12.0f}, {3, 35.0f}});
    after_mission();
    EXPECT_FLOAT_EQ(job(0, 1).work_left, 400.0f);
    EXPECT_FLOAT_EQ(job(0, 2).work_left, 300.0f);
    EXPECT_FLOAT_EQ(job(0, 2).time_left, 150.0f);
    ASSERT_EQ(repairs.repair_list.size(), 3u);
    EXPECT_EQ(repairs.repair_list[0].row, 3u) << "the severe job first";
    fly(0, {});
    damage_set.clear();
    repairs_sync_flown_helis();
    ASSERT_EQ(damage_set.size(), 2u) << "row 3's work is 0 minutes";
    EXPECT_FLOAT_EQ(std::get<2>(damage_set[0]), 400.0f / 600.0f * 30.0f);
    EXPECT_TRUE(repairs.repair_list.empty()) << "its jobs fly with it";
}

TEST_F(Repairs, WorkloadRisesOnlyAboveItsStepsAndTheFirstUnstaffedJobStopsTheRest)
{
    manual = true;
    repairs.automatic = false;
    for (int hour = 0; hour < 24; ++hour) {
        fly(0, {{1, 35.0f}});
        rows[1].work_minutes = 100000.0f;
        after_mission();
        job(0, 1).crew_chiefs = 10;
        repairs.assigned_chiefs = 10;
        minutes(60);
    }
    EXPECT_EQ(repairs.workload, 2) << "14400 chief-minutes is not above 14400";

    repairs = {};
    repairs_reset();
    repairs.automatic = true;
    rows.fill({10.0f, 20.0f, 30.0f, 15.0f, 25.0f, 1, 10.0f, 5.0f});
    rows[3].crew_chiefs = 16;  // first in the list: equal levels stand from the highest row down
    rows[2].crew_chiefs = 4;
    fly(0, {{1, 35.0f}, {2, 32.0f}, {3, 31.0f}});
    after_mission();
    ASSERT_EQ(repairs.repair_list.size(), 3u);
    minutes(1);
    EXPECT_EQ(job(0, 3).crew_chiefs, 16u);
    EXPECT_EQ(job(0, 2).crew_chiefs, 0u) << "needs 4, and 2 are free";
    EXPECT_EQ(job(0, 1).crew_chiefs, 0u) << "behind a job that could not be staffed";
}

TEST_F(Repairs, RepairsDatKeepsEverythingAndRefusesEachFieldOutOfRange)
{
    fly(0, {{1, 35.0f}, {4, 12.0f}});
    fly(2, {{6, 22.0f}}, true, 100.0f);
    after_mission();
    repairs.hourly_usage[3] = 77;
    repairs.workload = 1;
    ASSERT_TRUE(Write_Maintenance(CAMP_FILE_REPAIRS, "camp"));
    const std::string written = read_user_file("camp/repairs.dat");
    const sRepairState before = repairs;
    ASSERT_TRUE(Read_Maintenance(CAMP_FILE_REPAIRS, "camp"));
    EXPECT_EQ(repairs.repair_list, before.repair_list);
    EXPECT_EQ(repairs.hourly_usage, before.hourly_usage);
    EXPECT_EQ(flight_roster.stable[2].state, StableState::Recovering);
    EXPECT_FLOAT_EQ(job(0, 4).work_left, before.helis[0].jobs[4].work_left);
    ASSERT_TRUE(Write_Maintenance(CAMP_FILE_REPAIRS, "camp"));
    EXPECT_EQ(read_user_file("camp/repairs.dat"), written) << "load then save gives the same bytes";

    // The values of helicopter 0, then its first job, then the list, then the crew chiefs.
    const std::string job_text = "0 0 0 0 0 ";
    std::string jobs;
    for (size_t row = 0; row < REPAIR_ROWS - 2; ++row)
        jobs += job_text;
    std::string helis;
    for (size_t heli = 0; heli < STABLE_SIZE; ++heli)
        helis += "0 0 0 0 " + jobs;
    const std::string chiefs = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
    const std::string sound = helis + "0 " + chiefs + "0 18 0";
    write_token_text("camp/sound.dat", sound);
    EXPECT_TRUE(Read_Maintenance("sound.dat", "camp"));
    const std::pair<const char*, std::string> bad[] = {
        {"a helicopter index", helis + "1 6 1 " + chiefs + "0 18 0"},
        {"row 22", helis + "1 0 22 " + chiefs + "0 18 0"},
        {"a row beyond the table", helis + "1 0 37 " + chiefs + "0 18 0"},
        {"a job twice", helis + "2 0 1 0 1 " + chiefs + "0 18 0"},
        {"a state", "0 3 0 0 " + sound.substr(8)},
        {"a level", "0 0 0 0 0 4 " + sound.substr(12)},
        {"chiefs on a job", "0 0 0 0 0 0 19 " + sound.substr(14)},
        {"the workload", helis + "0 " + chiefs + "4 18 0"},
        {"the chiefs", helis + "0 " + chiefs + "0 19 0"},
        {"the minute counter", helis + "0 " + chiefs + "0 18 60"},
        {"an hour's usage", helis + "0 -1 " + chiefs.substr(2) + "0 18 0"},
        {"a count beyond the file", helis + "999 " + chiefs + "0 18 0"},
        {"a short file", helis},
    };
    const sRepairState sound_state = repairs;
    for (const auto& [what, text] : bad) {
        write_token_text("camp/bad.dat", text);
        EXPECT_FALSE(Read_Maintenance("bad.dat", "camp")) << what;
        EXPECT_EQ(repairs.total_chiefs, sound_state.total_chiefs) << what;
        EXPECT_EQ(repairs.repair_list, sound_state.repair_list) << what;
    }
    EXPECT_EQ(test_reports(), std::size(bad));
    EXPECT_FALSE(Read_Maintenance("absent.dat", "camp"));
}

}  // namespace
