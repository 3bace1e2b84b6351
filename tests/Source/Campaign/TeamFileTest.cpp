// The team's file: the default team, a save cut short, bad files, names, the campaign copy and the killed list.
#include <algorithm>
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Source/Campaign/CrewRoster.h"
#include "Source/Campaign/Kia.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/GameState.h"
#include "Source/Core/GuiStrings.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Tokens.h"

namespace {

class TeamFiles : public HeapTest {
protected:
    TeamFiles() { EXPECT_TRUE(team_load_default()); }
    ~TeamFiles() override
    {
        team_tidyup();
        game_state = {};
    }

    static std::string saved_bytes(const sTeam& team)
    {
        EXPECT_TRUE(team_save(team));
        return read_user_file("team/" + team.name + ".tea");
    }

    // A team that differs from the default one in every kind of field.
    static sTeam changed_team()
    {
        sTeam team = loaded_team();
        team.name = "Vipers of the north";
        team.unit = "Ninth";
        team.missions.emplace_back() = "taj_c01.mis";
        sCrewRecord& crew = team.crews[3];
        crew.kills[10] = 7;
        crew.experience = 33.25f;
        crew.partner = "Mira Solenko";
        crew.missing = 1;
        return team;
    }
};

TEST_F(TeamFiles, TheDefaultTeamReadsWithoutReportAndSurvivesSaveAndLoadByteForByte)
{
    const sTeam& team = loaded_team();
    EXPECT_EQ(team.name, "default");
    EXPECT_EQ(team.title.view(), "Falcon Flight");
    EXPECT_EQ(team.crews[0].name.view(), "Arlen Voss");
    EXPECT_TRUE(crew_is_empty_place(team.crews[15]));

    const sTeam changed = changed_team();
    const std::string bytes = saved_bytes(changed);
    sTeam read = team_empty();
    ASSERT_TRUE(team_read_file("team\\Vipers of the north.tea", read));
    EXPECT_EQ(read.name, changed.name);
    EXPECT_EQ(read.crews[3].kills[10], 7u);
    EXPECT_EQ(read.crews[3].partner.view(), "Mira Solenko");
    EXPECT_EQ(read.missions.size(), 1u);
    EXPECT_EQ(saved_bytes(read), bytes);
    EXPECT_EQ(test_reports(), 0u);
}

// The process is killed by its file size limit at one point of the writing after another.
TEST_F(TeamFiles, KillingTheProcessDuringASaveLeavesTheOldFileOrTheNew)
{
    const sTeam team = changed_team();
    const std::string old_bytes = saved_bytes(team);
    sTeam next = team;
    next.badge = "a badge of a longer name";
    next.crews[0].experience = 99.0f;
    const std::string new_bytes = saved_bytes(next);
    ASSERT_NE(new_bytes, old_bytes);
    ASSERT_EQ(saved_bytes(team), old_bytes);

    bool killed = false, finished = false;
    for (rlim_t room = 0; !finished && room <= new_bytes.size() + 4096; room += 61) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit no_core = {0, 0}, limit = {room, RLIM_INFINITY};
            setrlimit(RLIMIT_CORE, &no_core);
            std::signal(SIGXFSZ, SIG_DFL);
            setrlimit(RLIMIT_FSIZE, &limit);
            _exit(team_save(next) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string now = read_user_file("team/Vipers of the north.tea");
        ASSERT_TRUE(now == old_bytes || now == new_bytes) << "killed at byte " << room;
        finished = now == new_bytes;
        killed |= WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
    }
    EXPECT_TRUE(killed && finished);
}

TEST_F(TeamFiles, AShortOrCorruptFileLeavesTheLoadedTeamWhole)
{
    const std::string good = saved_bytes(changed_team());
    const std::string before = saved_bytes(loaded_team());
    const std::vector<std::string> broken = {good.substr(0, good.size() / 2), good.substr(0, good.size() - 3),
                                             stoken_wrap_text(R"(KR_DataFile ( "a" "b" "c" 2000000000 "m" ))", 1, 1),
                                             stoken_wrap_text(R"(KR_DataFile ( "a" "b" "c" 2 "m" ))", 1, 1),
                                             stoken_wrap_text(R"(KR_Name ( "a" "b" "c" 0 ))", 1, 1)};
    for (const std::string& bytes : broken) {
        write_user_file("team/broken.tea", bytes);
        EXPECT_FALSE(team_read_file("team\\broken.tea", loaded_team()));
        EXPECT_EQ(loaded_team().name, "default");
        EXPECT_EQ(saved_bytes(loaded_team()), before);
    }
    EXPECT_FALSE(team_read_file("team\\absent.tea", loaded_team()));
    EXPECT_EQ(test_reports(), broken.size() + 1);
}

TEST_F(TeamFiles, TheNameIsTheWholeBaseNameAndNeverLeadsOutOfTheFolder)
{
    sTeam team = loaded_team();
    team.name = "Night.Owls";
    saved_bytes(team);
    team = team_empty();
    ASSERT_TRUE(team_read_file("team\\Night.Owls.tea", team));
    EXPECT_EQ(team.name, "Night.Owls") << "only the extension goes";
    EXPECT_EQ(std::ranges::count(team_list_files(), "Night.Owls"), 1);

    for (const std::string_view bad : {"../elsewhere", "a/b", "c\\d", ""}) {
        team.name = bad;
        EXPECT_FALSE(team_save(team)) << bad;
    }
    EXPECT_EQ(test_reports(), 4u);

    // A campaign's copy names its team inside.
    team_state.team.name = "..";
    EXPECT_TRUE(write_token_file("camp/team.tea", SFT_WRITE_BINARY, 1, 1, [](sTokenFile& file) {
        return write_block(file, KR_DataFile, [&] { return write_value(file, std::string_view("..")); });
    }));
    team_state.team.name = "default";
    EXPECT_FALSE(team_read_campaign("camp/", "team.tea"));
    EXPECT_EQ(loaded_team().name, "default");
}

TEST_F(TeamFiles, TheCampaignCopyKeepsItsNameAndDropsTheRunningLinks)
{
    loaded_team().name = "A team of 21 letters!";
    loaded_team().crews[2].comments_chosen = 5;
    ASSERT_TRUE(team_write_campaign("camp/", "team.tea"));
    loaded_team().name = "other";
    ASSERT_TRUE(team_read_campaign("camp/", "team.tea"));
    EXPECT_EQ(loaded_team().name, "A team of 21 letters");  // the file keeps 20 characters
    EXPECT_EQ(loaded_team().crews[2].comments_chosen, 0);
}

TEST_F(TeamFiles, TheKilledListReadsBackReversedAndHidesItsNamesFromTheRoster)
{
    game_state.campaign_active = true;
    loaded_team().crews[1].killed = 1;
    kia_list = {"Vera Lintz"};
    kia_list_add_dead();
    kia_list_add_dead();
    EXPECT_EQ(kia_list, (std::vector<std::string>{"Dario Kesh", "Vera Lintz"}));

    ASSERT_TRUE(kia_write("camp/", "kia.dat"));
    kia_list_free();
    ASSERT_TRUE(kia_read("camp/", "kia.dat"));
    EXPECT_EQ(kia_list, (std::vector<std::string>{"Vera Lintz", "Dario Kesh"}));

    kia_list = {"VERA LINTZ"};
    loaded_team().crews[0].name = "oskar penn";
    const std::vector<sCrewRecord> all = crew_file_read_all(), available = crew_file_read_available();
    ASSERT_EQ(all.size(), 22u);
    EXPECT_EQ(available.size(), 20u);
    EXPECT_TRUE(std::ranges::none_of(available, [](const sCrewRecord& crew) {
        return crew.name.view() == "Vera Lintz" || crew.name.view() == "Oskar Penn";
    }));
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(TeamFiles, RatingsFollowExperienceFitnessAndSpirit)
{
    const sCrewRecord recruit = crew_file_read_all().at(2);  // experience 3, flying 66, gunnery 48
    const float factor = 3 * 0.1f + 10;
    EXPECT_FLOAT_EQ(recruit.ratings[0].derived, 66 + (1 - 0.66f) * factor);
    EXPECT_FLOAT_EQ(recruit.ratings[2].derived, 48 + (1 - 0.48f) * factor);

    sCrewRecord tired = recruit;
    tired.fitness = 0;
    tired.spirit = 0;
    crew_recalc_ratings(tired);  // factor 0.3 - 10 - 10
    EXPECT_FLOAT_EQ(tired.ratings[0].derived, 66 - 0.66f * 19.7f);
    tired.experience = 1000;
    tired.fitness = 100;
    crew_recalc_ratings(tired);
    EXPECT_FLOAT_EQ(tired.ratings[0].derived, 100);
}

TEST_F(TeamFiles, RanksAndLevelsAreNamedByTheGuisStrings)
{
    ASSERT_TRUE(load_gui_strings());
    EXPECT_EQ(crew_rank_text(1), "PRIVATE");
    EXPECT_EQ(crew_rank_text(7), "COLONEL");
    EXPECT_EQ(crew_morale_text(1), "NO AWARD");
    EXPECT_EQ(crew_morale_text(3), "DECORATED");
    for (const i32 outside : {0, 8, -1})
        EXPECT_FALSE(crew_rank_text(outside)) << outside;
    EXPECT_FALSE(crew_morale_text(4));
    free_gui_strings();
}

}  // namespace
