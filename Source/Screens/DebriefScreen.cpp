// The debriefing after every mission: its result, its score, each objective and the losses on both sides. The
// regions' names begin with a letter for the kind of play, so that one form serves every variant of the screen.
#include <fmt/core.h>

#include "Platform/Keys.h"
#include "Platform/Text.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CombatMissions.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/TextArea.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Debrief.h"
#include "Source/Screens/Network/NetSession.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Screens.h"

namespace {

constexpr i32 NO_LOSSES_STRING = 154;
constexpr std::string_view TEAM_SAVE_BUTTON = "odbteamsave";
constexpr std::string_view LEAVE_POPUP = "leavedbrfdlg";
constexpr std::string_view COOP_ENDED_BY = "ndbended";
constexpr std::string_view COMBAT_SCREEN = "combat", MAIN_MENU = "mainmenu", NET_CAMPAIGN_SCREEN = "netcamp",
                           NET_LOBBY = "network";
constexpr i32 OBJECTIVE_ARROWS = 4;  // the argument of the list callbacks from the objectives' arrows

struct sLossLists {
    std::string_view names, counts;
};
constexpr std::array<sLossLists, 2> LOSS_LISTS = {{{"dbfriendlb", "dbfkillslb"}, {"dbenemylb", "dbekillslb"}}};
constexpr std::array<std::string_view, 4> CAMPAIGN_LISTS = {"cdbhelilb", "cdbhstatlb", "cdbcrewlb", "cdbcstatlb"};

char prefix_letter()
{
    if (net_is_campaign_game())
        return 'x';
    if (net_is_coop_game())
        return 'n';
    if (campaign_is_active())
        return 'c';
    return combat_mission_is_active() ? 'o' : 'i';
}

std::string prefixed(std::string_view name)
{
    return prefix_letter() + std::string(name);
}

i32 status_string(i32 level)
{
    switch (level) {
    case 2: return 224;
    case 3: return 225;
    case 4: return 226;
    default: return 223;
    }
}

void add_item(std::string_view list, std::string_view text)
{
    const Handle item = handle_send(find_region_handle(list), MSG_LIST_ADD_ITEM, -1);
    const std::string copy(text);
    handle_send(item, MSG_SET_TEXT, copy.c_str());
}

void fill_losses(const sLossLists& lists, const std::array<i32, UNIT_CLASS_COUNT>& counts)
{
    const std::string names = prefixed(lists.names), numbers = prefixed(lists.counts);
    handle_send(find_region_handle(names), MSG_LIST_CLEAR);
    handle_send(find_region_handle(numbers), MSG_LIST_CLEAR);
    bool any = false;
    for (size_t index = 0; index < counts.size(); ++index) {
        if (counts[index] == 0)
            continue;
        any = true;
        add_item(names, score_text_by_index(index));
        add_item(numbers, fmt::format("{:03}", counts[index]));
    }
    if (!any)
        add_item(names, screens_string(NO_LOSSES_STRING));
    handle_send(find_region_handle(names), MSG_WIDGET_INIT);
    handle_send(find_region_handle(numbers), MSG_WIDGET_INIT);
}

void fill_texts()
{
    const sDebriefRecord& record = debrief_record;
    screens_set_text(prefixed("dbmissionstatus"), screens_string(status_string(record.rating.level)));
    screens_set_text(prefixed("dbscore"), fmt::format("{}", record.rating.combat_score));
    screens_set_text(prefixed("dbobj"), debrief_objective_text(record.objectives));
}

enum DebriefCommand : i32 {
    SaveTeam = 3,
    BackToMissions = 4,
    SaveAndLeave = 5,
    Leave = 6,
    MainMenu = 7,
    BackToNetwork = 8,
    AskBeforeLeaving = 9
};

// After a single combat mission, a team of the player's own; the default team is never written over.
bool team_may_be_saved()
{
    return combat_mission_is_active() && team_state.loaded && !equal_nocase(loaded_team().name, TEAM_DEFAULT);
}

bool debrief_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    set_region_flags_by_name(TEAM_SAVE_BUTTON, REGION_DISABLED, true);
    fill_texts();
    if (campaign_is_active())
        campaign_debrief_fill();
    if (combat_mission_is_active())
        combat_missions_save(combat_area_get());
    for (size_t side = 0; side < LOSS_LISTS.size(); ++side)
        fill_losses(LOSS_LISTS[side], debrief_record.kills[side]);
    if (net_is_coop_game()) {
        const std::string ended =
            net_play.ended_by.empty() ? "" : fmt::format("{} ENDED THE FLIGHT.", net_play.ended_by);
        screens_set_text(COOP_ENDED_BY, ended);
        world_log("The debriefing says: {}", ended);
    }
    return entered;
}

void save_team()
{
    if (!team_may_be_saved() || !team_save(loaded_team()))
        return;
    set_region_flags_by_name(TEAM_SAVE_BUTTON, REGION_DISABLED, true);
}

// The question whether to save the team comes only when there is one that may be saved.
void ask_before_leaving()
{
    if (team_may_be_saved())
        handle_send(find_region_handle(LEAVE_POPUP), CB_POPUP_SHOW, 0);
    else
        screen_show_by_name(COMBAT_SCREEN);
}

void debrief_specific(sScreen&, i32 argument)
{
    switch (argument) {
    case SaveTeam: save_team(); break;
    case BackToMissions: screen_show_by_name(COMBAT_SCREEN); break;
    case SaveAndLeave: save_team(); [[fallthrough]];
    case Leave:
        handle_send(find_region_handle(LEAVE_POPUP), CB_POPUP_EXIT, 0);
        screen_show_by_name(COMBAT_SCREEN);
        break;
    case MainMenu: screen_show_by_name(MAIN_MENU); break;
    case BackToNetwork: screen_show_by_name(net_play_usable() ? NET_CAMPAIGN_SCREEN : NET_LOBBY); break;
    case AskBeforeLeaving: ask_before_leaving(); break;
    default: break;
    }
}

// The objectives' arrows step from objective to objective, so that none shows without its heading. A held arrow
// steps no further: the objectives are few.
void step_objectives(int step)
{
    sTextArea* objectives = obj_as<sTextArea>(find_region_handle(prefixed("dbobj")), form_TextArea);
    if (objectives && step != 0)
        textarea_step_paragraph(*objectives, step > 0);
}

// 1 the friendly lists, 2 the enemy lists, 3 the crew with their states: a name and its state move together; 4 the
// objectives, by STEP.
template <Method<void(i32)> WHICH, int STEP>
void forward_to_lists(sScreen&, i32 argument)
{
    if (argument == OBJECTIVE_ARROWS)
        return step_objectives(STEP);
    std::array<std::string, 2> lists;
    if (argument == 1 || argument == 2)
        lists = {prefixed(LOSS_LISTS[argument - 1].names), prefixed(LOSS_LISTS[argument - 1].counts)};
    else if (argument == 3)
        lists = {std::string(CAMPAIGN_LISTS[2]), std::string(CAMPAIGN_LISTS[3])};
    for (const std::string& list : lists) {
        if (!list.empty())
            handle_send(find_region_handle(list), WHICH, argument);
    }
}

// While a campaign runs its clock goes on under the debriefing.
void debrief_update(sScreen& screen)
{
    if (campaign_is_active())
        campaign_hub_refresh();
    form_send(screen, form_Screen, MSG_UPDATE);
}

bool debrief_key(sScreen& screen, i32 key)
{
    if (!combat_mission_is_active() || key != static_cast<i32>(Key::Escape))
        return false;
    debrief_specific(screen, BackToMissions);
    return true;
}

// A network campaign's players go back to wait for its next mission, in the same session; any other network game is
// over.
void leave_network_game()
{
    if (!net_play.open)
        return;
    if (net_is_campaign_game()) {
        net_session_restart();
        return;
    }
    net_play.settings.type = NetGameType::None;
    net_session_close();
}

bool debrief_leave(sScreen& screen)
{
    for (const sLossLists& lists : LOSS_LISTS) {
        handle_send(find_region_handle(prefixed(lists.names)), MSG_LIST_CLEAR);
        handle_send(find_region_handle(prefixed(lists.counts)), MSG_LIST_CLEAR);
    }
    for (const std::string_view list : CAMPAIGN_LISTS)
        handle_send(find_region_handle(list), MSG_LIST_CLEAR);
    leave_network_game();
    return screen_leave(screen);
}

}  // namespace

bool debrief_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Debrief, "Screen_Debrief", form_Screen,
               {method<debrief_enter>(MSG_SCREEN_ENTER), method<debrief_specific>(CB_SCREEN_SPECIFIC),
                method<debrief_leave>(MSG_SCREEN_LEAVE), method<debrief_key>(MSG_GUI_KEY),
                method<debrief_update>(MSG_UPDATE), method<forward_to_lists<CB_LIST_UP, -1>>(CB_LIST_UP),
                method<forward_to_lists<CB_LIST_DN, 1>>(CB_LIST_DN),
                method<forward_to_lists<CB_LIST_SCROLL_UP, 0>>(CB_LIST_SCROLL_UP),
                method<forward_to_lists<CB_LIST_SCROLL_DN, 0>>(CB_LIST_SCROLL_DN)});
}
