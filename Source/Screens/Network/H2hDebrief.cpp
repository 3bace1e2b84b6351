// After a head-to-head game: each player beside his kills, and the winner or a draw. Leaving it ends the session.
#include <fmt/core.h>

#include "Platform/Messages.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Listbox.h"
#include "Source/Network/KillSlots.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr std::string_view PLAYERS = "h2hdbplyrslb", KILLS = "h2hdbscolb", RESULT = "h2hdbresult",
                           ENDED_BY = "h2hdbended";
constexpr i32 DRAW_STRING = 384, NONE_STRING = 154;

void add(std::string_view list, const std::string& text)
{
    const Handle item = handle_send(find_region_handle(list), MSG_LIST_ADD_ITEM, -1);
    handle_send(item, MSG_SET_TEXT, text.c_str());
}

void fill()
{
    handle_send(find_region_handle(PLAYERS), MSG_LIST_CLEAR);
    handle_send(find_region_handle(KILLS), MSG_LIST_CLEAR);
    std::array<bool, NET_KILL_SLOTS> best{};
    std::string results;  // for the log, as the lists show them
    i32 most = h2h_slots.slots[0].kills;
    for (u32 i = 0; i < h2h_slots.used; ++i) {
        const sKillSlot& slot = h2h_slots.slots[i];
        if (slot.kills > most) {
            best = {};
            most = slot.kills;
        }
        best[i] = slot.kills == most;
        add(PLAYERS, slot.name);
        add(KILLS, fmt::format("{}", slot.kills));
        results += fmt::format("{}{} {}", results.empty() ? "" : ", ", slot.name, slot.kills);
    }
    message_log("Head to head: " + results);
    handle_send(find_region_handle(PLAYERS), MSG_WIDGET_INIT);
    handle_send(find_region_handle(KILLS), MSG_WIDGET_INIT);
    const auto first = std::ranges::find(best, true);
    const bool draw = first != best.end() && std::find(first + 1, best.end(), true) != best.end();
    if (draw)
        screens_set_text(RESULT, screens_string(DRAW_STRING));
    else if (first == best.end())
        screens_set_text(RESULT, fmt::format("[ {} ]", screens_string(NONE_STRING)));
    else
        screens_set_text(RESULT, h2h_slots.slots[static_cast<size_t>(first - best.begin())].name);
    // The host who left before the time or the kills ended the game: the kills are those of the time flown.
    const std::string ended =
        net_play.ended_by.empty() ? "" : fmt::format("THE HOST, {}, LEFT BEFORE THE END.", net_play.ended_by);
    screens_set_text(ENDED_BY, ended);
    world_log("The debriefing says: {}", ended);
    h2h_slots.used = 0;
}

bool debrief_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    fill();
    return entered;
}

bool debrief_leave(sScreen& screen)
{
    if (net_play.open) {
        net_play.role = NetRole::None;
        net_session_close();
    }
    handle_send(find_region_handle(PLAYERS), MSG_LIST_CLEAR);
    handle_send(find_region_handle(KILLS), MSG_LIST_CLEAR);
    return form_send(screen, form_Screen, MSG_SCREEN_LEAVE);
}

}  // namespace

bool h2h_debrief_register()
{
    return screen_register()
           && form_define<sScreen>(form_Screen_H2H_Debrief, "Screen_H2H_Debrief", form_Screen,
                                   {method<screen_destroy_own>(MSG_DESTROY), method<debrief_enter>(MSG_SCREEN_ENTER),
                                    method<debrief_leave>(MSG_SCREEN_LEAVE)});
}
