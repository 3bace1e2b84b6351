// The briefings that the flight map and the mission planner show in place of the map: plain text files in the data
// folder, named after their mission with ".brf".
#include <string>

#include "Platform/Files.h"
#include "Source/Campaign/Briefing.h"
#include "Source/Campaign/CombatMissions.h"
#include "tests/Support/Heap.h"

namespace {

class Briefings : public HeapTest {
protected:
    ~Briefings() override { briefings = {}; }
};

TEST_F(Briefings, EachShippedMissionHasOne)
{
    for (const std::string_view set : {"taj_miss.dat", "bel_miss.dat", "iab_miss.dat", "iat_miss.dat"}) {
        for (const auto& entry : mission_set_read(set, false)) {
            load_briefing_text(briefing_path(entry->mission_file));
            EXPECT_NE(briefing_text(), NO_BRIEFING_TEXT) << entry->mission_file;
        }
    }
    EXPECT_EQ(briefing_path("taj_c01.mis"), "data\\eng\\taj_c01.brf");
}

// A missing file says so; a long one is cut to what the text area can take, and its length counts the terminator.
TEST_F(Briefings, AMissingFileSaysSoAndALongOneIsCut)
{
    EXPECT_EQ(load_briefing_text("data\\eng\\none.brf"), NO_BRIEFING_TEXT.size() + 1);
    EXPECT_EQ(briefing_text(), NO_BRIEFING_TEXT);
    ASSERT_TRUE(files_write_all("data\\eng\\long.brf", std::string(BRIEFING_MOST_BYTES + 10, 'a')));
    EXPECT_EQ(load_briefing_text("data\\eng\\long.brf"), BRIEFING_MOST_BYTES + 1);
    EXPECT_EQ(briefing_text().size(), BRIEFING_MOST_BYTES);
}

}  // namespace
