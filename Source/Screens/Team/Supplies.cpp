// The campaign's supplies screen: each weapon in store beside the number left, and the fuel. It only shows them;
// the campaign's supply code changes them.
#include <fmt/core.h>

#include "Source/Campaign/Supply.h"
#include "Source/Gui/Listbox.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Team/TeamScreens.h"

namespace {

constexpr std::string_view NAMES = "ammolb", NUMBERS = "ammonumlb", FUEL = "fuelsupp";

bool supplies_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    team_screens_update_hub();
    const Handle names = find_region_handle(NAMES), numbers = find_region_handle(NUMBERS);
    handle_send(names, MSG_LIST_CLEAR);
    handle_send(numbers, MSG_LIST_CLEAR);
    // An entry without a name keeps both rows empty, so that the columns stay in step. The names are in capitals,
    // as every other list of the campaign's screens is.
    for (const sSupplyEntry& entry : weapon_supply.entries) {
        const bool named = !entry.display.empty();
        screens_add_item(names, named ? team_screens_upper(entry.display) : std::string());
        screens_add_item(numbers, named ? fmt::format("{:04}", entry.count) : std::string());
    }
    handle_send(names, MSG_WIDGET_INIT);
    handle_send(numbers, MSG_WIDGET_INIT);
    screens_set_text(FUEL, fmt::format("units: {:04}", weapon_supply.fuel));  // under the weapons' numbers
    return entered;
}

bool supplies_leave(sScreen& screen)
{
    handle_send(find_region_handle(NAMES), MSG_LIST_CLEAR);
    handle_send(find_region_handle(NUMBERS), MSG_LIST_CLEAR);
    return screen_leave(screen);
}

// Names and numbers move together, row for row.
template <Method<void(i32)> WHICH>
void forward_to_lists(sScreen&, i32 argument)
{
    for (const std::string_view list : {NAMES, NUMBERS})
        handle_send(find_region_handle(list), WHICH, argument);
}

}  // namespace

bool supplies_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Supplies, "Screen_Supplies", form_Screen,
               {method<supplies_enter>(MSG_SCREEN_ENTER), method<supplies_leave>(MSG_SCREEN_LEAVE),
                method<campaign_screen_update>(MSG_UPDATE), method<forward_to_lists<CB_LIST_UP>>(CB_LIST_UP),
                method<forward_to_lists<CB_LIST_DN>>(CB_LIST_DN),
                method<forward_to_lists<CB_LIST_SCROLL_UP>>(CB_LIST_SCROLL_UP),
                method<forward_to_lists<CB_LIST_SCROLL_DN>>(CB_LIST_SCROLL_DN)});
}
