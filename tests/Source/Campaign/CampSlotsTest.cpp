// The campaign's save slots: whole after a kill, a full disk or a damaged slot, and deleting.
#include <csignal>
#include <random>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/Source/Campaign/CampaignFixture.h"
#include "tests/Support/FullDisk.h"
#include "tests/Support/Supply.h"

namespace {

class CampaignSlots : public CampaignTest {
protected:
    // A campaign whose every file tells the same generation.
    static void become(i32 generation)
    {
        campaign.clock = generation;
        campaign.save_name = fmt::format("g{}", generation);
        set_counter("generation", generation);
        weapon_supply.entries = {{"", "GUN30", generation}};
        dead_objects = {{fmt::format("dead{}", generation), std::nullopt, std::nullopt, std::nullopt}};
    }

    // The slot loads, and all its files tell one generation.
    static std::optional<i32> generation_of(size_t slot)
    {
        if (!camp_load(slot))
            return std::nullopt;
        const auto generation = static_cast<i32>(campaign.clock);
        if (campaign.save_name != fmt::format("g{}", generation) || get_counter("generation") != generation
            || supply_count("GUN30") != generation || treat_table.size() != 1 || dead_objects.size() != 1
            || dead_objects[0].name != fmt::format("dead{}", generation))
            return std::nullopt;
        return generation;
    }

    static std::vector<std::string> slot_bytes(size_t slot)
    {
        std::vector<std::string> bytes;
        for (std::string_view name : CAMP_FILES)
            bytes.push_back(slot_file(slot, name));
        return bytes;
    }
};

// Saves, appends and deletes in a child that is killed at a random moment: afterwards every slot is a whole campaign
// of one generation, the slots are numbered without a gap, and nothing of a half-done save is left.
TEST_F(CampaignSlots, KillingASaveOrADeleteAtAnyMomentLeavesWholeSlots)
{
    ASSERT_TRUE(camp_new(1));
    become(1);
    ASSERT_TRUE(camp_save(0));
    std::mt19937 random(19);
    i32 generation = 2;
    u32 interrupted = 0;
    for (int round = 0; round < 500; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            for (i32 g = generation;; ++g) {
                become(g);
                const size_t count = camp_slot_count();
                const bool done = g % 3 == 0 && count > 2 ? camp_delete_slot(1) : camp_save(g % 2 ? 0 : count);
                if (!done)
                    _exit(1);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
        interrupted += WIFSIGNALED(status);
        const size_t count = camp_slot_count();
        ASSERT_GE(count, 1u);
        for (size_t slot = 0; slot < count; ++slot)
            ASSERT_TRUE(generation_of(slot)) << "slot " << slot << " after kill " << round;
        ASSERT_FALSE(user_file_exists(fmt::format("camp/eng/save{:02}", count)));
        for (std::string_view scratch : {".new", ".old", ".gone", ".undo"})
            ASSERT_FALSE(user_file_exists(std::string("camp/eng/") + std::string(scratch)));
        generation += 1000;
        if (count > 6) {
            while (camp_slot_count() > 2)
                ASSERT_TRUE(camp_delete_slot(camp_slot_count() - 1));
        }
    }
    EXPECT_EQ(interrupted, 500u);
}

TEST_F(CampaignSlots, AFullDiskOrAReadOnlyFolderFailsTheSaveAndChangesNothing)
{
    ASSERT_TRUE(camp_new(1));
    become(1);
    ASSERT_TRUE(camp_save(0));
    const std::vector<std::string> before = slot_bytes(0);
    become(2);
    {
        const FullDisk full(40);
        EXPECT_FALSE(camp_save(0));
        EXPECT_FALSE(camp_save(1));
    }
    // A file where the new slot's folder goes: the report says why the save failed.
    write_user_file("camp/eng/save01", "in the way");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(camp_save(1));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("save01\\: Not a directory"));
    remove_user_file("camp/eng/save01");
    EXPECT_EQ(slot_bytes(0), before);
    EXPECT_EQ(camp_slot_count(), 1u);
    if (geteuid() != 0) {  // the administrator writes in any folder
        chmod(user_path("camp/eng").c_str(), 0555);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(camp_save(0));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(": Permission denied"));
        EXPECT_FALSE(camp_save(1));
        chmod(user_path("camp/eng").c_str(), 0755);
        EXPECT_EQ(slot_bytes(0), before);
        EXPECT_EQ(camp_slot_count(), 1u);
    }
    EXPECT_GT(test_reports(), 0u);
}

TEST_F(CampaignSlots, DeletingMovesWholeSlotsDownAndLoadThenSaveKeepsTheBytes)
{
    ASSERT_TRUE(camp_new(1));
    std::vector<std::vector<std::string>> saved;
    for (i32 g : {1, 2, 3}) {
        become(g);
        ASSERT_TRUE(camp_save(static_cast<size_t>(g - 1)));
        saved.push_back(slot_bytes(static_cast<size_t>(g - 1)));
    }
    ASSERT_TRUE(camp_delete_slot(0));
    EXPECT_EQ(camp_slot_count(), 2u);
    EXPECT_EQ(slot_bytes(0), saved[1]);
    EXPECT_EQ(slot_bytes(1), saved[2]);
    EXPECT_FALSE(user_file_exists("camp/eng/save02"));

    ASSERT_TRUE(camp_load(1));
    ASSERT_TRUE(camp_save(2));
    EXPECT_EQ(slot_bytes(2), saved[2]);
    ASSERT_TRUE(camp_load(2));
    ASSERT_TRUE(camp_save(2));
    EXPECT_EQ(slot_bytes(2), saved[2]);
}

// A slot that lacks a file or holds a damaged one is refused with a report; the running campaign goes on.
TEST_F(CampaignSlots, ADamagedSlotIsRefusedAndTheRunningCampaignGoesOn)
{
    ASSERT_TRUE(camp_new(1));
    become(7);
    ASSERT_TRUE(camp_save(0));
    become(8);
    const std::vector<std::string> good = slot_bytes(0);
    const auto half_of = [&](std::string_view name) {
        const std::string& whole = good[static_cast<size_t>(std::ranges::find(CAMP_FILES, name) - CAMP_FILES.begin())];
        return whole.substr(0, whole.size() / 2);
    };
    const std::vector<std::pair<std::string, std::string>> damage = {
        {"missions.lst", "0:0:0:0 only\n"},
        {"missions.lst", half_of("missions.lst")},
        {"missions.lst", ""},
        {"campaign.dat", "\"g7\"\n"},
        {"campaign.dat", half_of("campaign.dat")},
        {"counters.lst", "KR_Camp_Counter ( \"a\" 1 "},
        {"deadobjs.dat", stoken_wrap_text("KR_DeadShape ( KR_Position ( 1 2 ) )", 1, 1)},
        {"team.tea", "rubbish"},
        {"campgui.dat", ""},
        {"supply.dat", "KR_Name ( GUN30"},
        {"treats.dat", stoken_wrap_text("17", 1, 1)},
        {"repairs.dat", stoken_wrap_text("1 9", 1, 1)},
    };
    for (const auto& [name, bytes] : damage) {
        write_user_file("camp/eng/save00/" + name, bytes);
        const u32 reports = test_reports();
        EXPECT_FALSE(camp_load(0)) << name;
        EXPECT_GT(test_reports(), reports) << name;
        EXPECT_EQ(campaign.clock, 8.0) << name;
        EXPECT_EQ(get_counter("generation"), 8) << name;
        EXPECT_EQ(campaign.save_name, "g8") << name;
        EXPECT_EQ(supply_count("GUN30"), 8) << name;
        EXPECT_TRUE(campaign_is_active());
        remove_user_file("camp/eng/save00/" + name);
        EXPECT_FALSE(camp_load(0)) << name << " missing";
        EXPECT_EQ(campaign.save_name, "g8") << name;
        write_user_file(
            "camp/eng/save00/" + name,
            good[static_cast<size_t>(std::find(CAMP_FILES.begin(), CAMP_FILES.end(), name) - CAMP_FILES.begin())]);
    }
    EXPECT_TRUE(generation_of(0));
}

// The area's missions and script groups, cut short, emptied, scrambled or of a mission type that the game does not
// know, start no campaign and load no slot of it: each is named, where it used to start or load with missions, or the
// groups that their orders ask about, lost, or with a mission that was neither plain nor news.
TEST_F(CampaignSlots, DamagedMissionsOrGroupsOfTheAreaStartAndLoadNoCampaign)
{
    write_area("bel", "initial", "missions.lst", "0:0:0:0 3:0:0:0 bmis1_1 1 !5\n1:0:0:0 4:0:0:0 bmis2_1 2 !5\n\n");
    write_area("bel", "sta", "groups.lst", "# the column\ncolumn head tail\n");
    ASSERT_TRUE(camp_new(1));
    become(7);
    ASSERT_TRUE(camp_save(0));
    const struct {
        std::string_view folder, name, bytes, named;
    } cases[] = {
        {"initial", "missions.lst", "0:0:0:0 3:0:0:0 bmis1_1 1 !5\n1:0:0:0 4:0",
         "missions.lst: a line lacks its window"},
        {"initial", "missions.lst", "0:0:0:0 3:0:0:0 bmis1_1 1 !5\n", "missions.lst is cut short"},
        {"initial", "missions.lst", "0:0:0:0 3:0:0:0 bmis1_1 1 t2 !5\n\n",
         "missions.lst: mission bmis1_1 has the type 2,"},
        {"initial", "missions.lst", "0:0:0:0 3:0:0:0 bmis1_1 1 T -7 f\n\n",
         "missions.lst: mission bmis1_1 has the type -7,"},
        {"initial", "missions.lst", "", "missions.lst is cut short"},
        {"sta", "groups.lst", "# the column\ncolumn he", "groups.lst is cut short"},
        {"sta", "groups.lst", "", "groups.lst declares no group"},
        {"sta", "groups.lst", "# the column\n", "groups.lst declares no group"},
        {"sta", "groups.lst", "\x93\xff co\x01lumn\n", "groups.lst: \x93\xff is no group's name"},
    };
    for (const auto& row : cases) {
        const std::string path = fmt::format("camp/eng/bel/{}/{}", row.folder, row.name), kept = read_user_file(path);
        write_user_file(path, row.bytes);
        for (const bool from_slot : {false, true}) {
            if (from_slot && row.name == "missions.lst")
                continue;  // a slot has its own
            testing::internal::CaptureStderr();
            EXPECT_FALSE(from_slot ? camp_load(0) : camp_new(1)) << path;
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_NE(said.find(row.named), std::string::npos) << path << " said: " << said;
            EXPECT_EQ(campaign.save_name, "g7") << path << ": the campaign being played goes on";
        }
        write_user_file(path, kept);
    }
    EXPECT_EQ(generation_of(0), 7);
}

}  // namespace
