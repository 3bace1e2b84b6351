// The campaigns that the game ships, played from their initial folders to their ends by their own scripts: each
// mission offered is started, given its end as its score file names it, and the clock wound on as the hub does.
#include <regex>

#include "Source/Core/Folders.h"
#include "tests/Source/Campaign/CampaignFixture.h"

namespace {

struct sPlayed {
    std::vector<std::string> flown;
    std::vector<std::string> news;
    bool rescue_offered;  // a crew went missing
    u32 last_chunks;      // of the last battle's briefing
};

class ShippedCampaigns : public HeapTest {
protected:
    ShippedCampaigns()
    {
        obj_table_create();
        world_symbol_table_init(1000);
        team_load_default();
        campaign = {};
        game_state.campaign_active = true;
        camp_init_language();
        camp_hooks.news_publish = [this](std::string_view text) { played.news.emplace_back(text); };
    }
    ~ShippedCampaigns() override
    {
        camp_hooks = {};
        campaign_state_tidy();
    }

    // The campaign symbol that the mission's first criterion sets, as its score file names it.
    static std::string criterion_symbol(std::string_view mission)
    {
        const std::string score = files_read_all(data_path(mission) + ".sco").value_or("");
        std::smatch found;
        return std::regex_search(score, found, std::regex("\"Succ\" 1 1 \"is\" \"?(\\w+)")) ? found[1].str() : "";
    }

    // Every mission offered is flown and won, or lost; a lost campaign leaves its rescue to lapse. When `missing`, the
    // second mission leaves a crew out there, as its result then tells the missing counter.
    void play(i32 area, bool win, bool missing)
    {
        ASSERT_TRUE(camp_new(area));
        while (!campaign.ended && camp_get_clock() < CAMP_CLOCK_LIMIT) {
            camp_tick(60.0);
            const i32 offered = camp_rank_open_missions();
            for (i32 slot = 0; slot < offered; ++slot) {
                const sCampOffered choice = campaign.offered[static_cast<size_t>(slot)];
                const std::string name(choice.name.view());
                played.rescue_offered |= name.substr(1, 3) == "res";
                if (!win && name.substr(1, 3) == "res")
                    continue;
                ASSERT_TRUE(camp_start_mission(choice.mission_id)) << name;
                camp_apply_mia_counter();
                played.flown.push_back(name);
                if (missing && played.flown.size() == 2)
                    set_counter(CAMP_MIA_COUNTER, 1);
                played.last_chunks = camp_mission_find(choice.mission_id)->text_chunks;
                const std::string symbol = criterion_symbol(name);
                ASSERT_FALSE(symbol.empty()) << name;
                camp_objective_set(symbol, win ? 3 : 2);
                combat_record.last_rating = win ? 4 : 1;
                camp_wind_on(camp_mission_find(choice.mission_id)->deadline);
                break;
            }
        }
    }

    sPlayed played{};
};

TEST_F(ShippedCampaigns, RunByTheirScriptsFromTheFirstMissionToTheEndThatTheirResultsChoose)
{
    struct sCase {
        i32 area;
        bool win, missing;
        std::vector<std::string> flown;
        i32 end_movie;
        std::string end_text;
        u32 last_chunks;
    };
    const std::vector<sCase> cases = {
        {1,
         true,
         true,
         {"bmis1_1", "bmis2_1", "bres3_1", "bmis4_1", "bmis5_1", "bmis6_1", "bmis7_1"},
         5,
         "cend1.brf",
         3},
        {1, false, false, {"bmis1_1", "bmis2_2", "bmis4_1", "bmis5_2", "bmis6_1", "bmis7_1"}, 6, "cend2.brf", 0},
        {2, true, false, {"tmis1_1", "tmis2_1", "tmis4_1", "tmis5_1", "tmis6_1", "tmis7_1"}, 2, "cend3.brf", 3},
        {2, false, true, {"tmis1_1", "tmis2_2", "tmis4_1", "tmis5_2", "tmis6_1", "tmis7_1"}, 3, "cend4.brf", 0},
    };
    for (const sCase& expected : cases) {
        played = {};
        ASSERT_NO_FATAL_FAILURE(play(expected.area, expected.win, expected.missing)) << expected.area;
        EXPECT_TRUE(campaign.ended) << expected.area << expected.win;
        EXPECT_EQ(played.flown, expected.flown) << expected.area << expected.win;
        EXPECT_EQ(campaign.end_movie, expected.end_movie) << expected.area << expected.win;
        EXPECT_EQ(campaign.end_text_file, expected.end_text) << expected.area << expected.win;
        EXPECT_EQ(played.last_chunks, expected.last_chunks) << "what the earlier strikes did to the script group";
        ASSERT_EQ(played.news.size(), 1u) << expected.area << expected.win;
        EXPECT_FALSE(played.news[0].empty());
        EXPECT_EQ(played.news[0].find("missing") != std::string::npos, expected.missing) << played.news[0];
        EXPECT_EQ(played.rescue_offered, expected.missing) << "the rescue is for a crew that is missing";
        EXPECT_EQ(test_reports(), 0u) << expected.area << expected.win;
    }
}

}  // namespace
