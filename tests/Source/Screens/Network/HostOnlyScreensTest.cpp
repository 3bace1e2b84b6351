// What the lobby's host shows the others of its choices, as the host relays it from whoever sent it: the game's screens
// show the word of the one whom this machine takes for the host, and of nobody else.
#include "Source/Campaign/CombatMissions.h"
#include "Source/Gui/Toggle.h"
#include "Source/Network/Messages.h"
#include "tests/Source/Gui/Widgets.h"
#include "tests/Source/Screens/Network/RelayedSession.h"

namespace {

class HostOnlyOnScreen : public RelayedSession<WidgetTest> {
protected:
    static std::string toggle(std::string_view name, i32 y)
    {
        return fmt::format("KR_OnOff ( KR_Button ( {} ) )", region_block(name, {10, y, 100, 20}));
    }
};

TEST_F(HostOnlyOnScreen, TheRulesAndTheMissionAreShownFromTheHostAlone)
{
    ASSERT_TRUE(session && client && host);
    show(toggle("h2harmorbutn", 10) + toggle("h2hinvulbutn", 40) + region_block("ncoopclock", {10, 70, 200, 20}));
    combat_missions_load();
    const MissionSet* missions = combat_mission_list(CombatArea::Taj);
    ASSERT_TRUE(missions && !missions->empty());
    sNetScreenText choice{};
    choice.mission_name = std::string_view((*missions)[0]->display_name).substr(0, NET_SCREEN_TEXT_SIZE);
    for (const sNetPlayerEntry* sender : {client, host}) {
        arrive(*sender, net_encode(sNetH2hSettings{.armour = 1, .invulnerability = 1, .kills_to_win = 10}));
        arrive(*sender, net_encode(choice));
        const bool obeyed = sender == host;
        EXPECT_EQ(named<sOnOff>("h2harmorbutn").state, obeyed ? 1u : 0u) << sender->name;
        EXPECT_EQ(named<sOnOff>("h2hinvulbutn").state, obeyed ? 1u : 0u) << sender->name;
        const char* clock = named("ncoopclock").text;
        EXPECT_EQ(clock && *clock, obeyed) << sender->name << " chose the mission";
    }
}

}  // namespace
