// The two load screens: the campaign screen of the main menu, which lists the saved campaigns beside the way to a new
// one, and the load screen that the new campaign screen leads to.
#include "Source/Campaign/Campaign.h"
#include "Source/Gui/Listbox.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Campaign/SlotLists.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr sSlotLists LAUNCH_LISTS = {"clsavelb", "clsvtimeslb"};
constexpr sSlotLists LOAD_LISTS = {"csavelb", "csavetimeslb"};
constexpr std::string_view LAUNCH_LOAD = "loadcampbut", LAUNCH_NONE = "clnosaveslab", LOAD_BUTTON = "cloadbut";

template <const sSlotLists& LISTS>
void inform(std::string_view load_button, Handle region, GuiNotice notice)
{
    if (notice != GuiNotice::SelectionChanged || !listbox_get(region))
        return;
    if (slot_lists_follow(LISTS, region) >= 0)
        set_region_flags_by_name(load_button, REGION_DISABLED, false);
}

template <const sSlotLists& LISTS>
void load_selected()
{
    if (const i32 slot = slot_lists_selected(LISTS); slot >= 0)
        slot_load_and_show_hub(static_cast<size_t>(slot));
}

bool launch_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    const size_t slots = slot_lists_fill(LAUNCH_LISTS);
    set_region_flags_by_name(LAUNCH_NONE, REGION_SHOWN, slots == 0);
    set_region_flags_by_name(LAUNCH_LOAD, REGION_DISABLED, true);
    return entered;
}

bool launch_leave(sScreen& screen)
{
    slot_lists_clear(LAUNCH_LISTS);
    return screen_leave(screen);
}

void launch_inform(sScreen&, Handle region, GuiNotice notice)
{
    inform<LAUNCH_LISTS>(LAUNCH_LOAD, region, notice);
}

void launch_load(sScreen&, i32)
{
    load_selected<LAUNCH_LISTS>();
}

bool load_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    campaign_gui_start();
    slot_lists_fill(LOAD_LISTS);
    set_region_flags_by_name(LOAD_BUTTON, REGION_DISABLED, true);
    return entered;
}

void load_inform(sScreen&, Handle region, GuiNotice notice)
{
    inform<LOAD_LISTS>(LOAD_BUTTON, region, notice);
}

void load_load(sScreen&, i32)
{
    load_selected<LOAD_LISTS>();
}

}  // namespace

bool load_game_register()
{
    return screen_register()
           && form_define<sScreen>(form_Screen_Load_Game, "Screen_Load_Game", form_Screen,
                                   {method<launch_enter>(MSG_SCREEN_ENTER), method<launch_leave>(MSG_SCREEN_LEAVE),
                                    method<launch_load>(CB_LOAD_CAMPAIGN), method<launch_inform>(CB_INFORM_SCREEN),
                                    method<slot_lists_scroll<LAUNCH_LISTS, CB_LIST_UP>>(CB_LIST_UP),
                                    method<slot_lists_scroll<LAUNCH_LISTS, CB_LIST_DN>>(CB_LIST_DN),
                                    method<slot_lists_scroll<LAUNCH_LISTS, CB_LIST_SCROLL_UP>>(CB_LIST_SCROLL_UP),
                                    method<slot_lists_scroll<LAUNCH_LISTS, CB_LIST_SCROLL_DN>>(CB_LIST_SCROLL_DN)});
}

bool campaign_load_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Campaign_Load, "Screen_Campaign_Load", form_Screen,
               {method<load_enter>(MSG_SCREEN_ENTER), method<load_load>(CB_LOAD_CAMPAIGN),
                method<load_inform>(CB_INFORM_SCREEN), method<slot_lists_scroll<LOAD_LISTS, CB_LIST_UP>>(CB_LIST_UP),
                method<slot_lists_scroll<LOAD_LISTS, CB_LIST_DN>>(CB_LIST_DN),
                method<slot_lists_scroll<LOAD_LISTS, CB_LIST_SCROLL_UP>>(CB_LIST_SCROLL_UP),
                method<slot_lists_scroll<LOAD_LISTS, CB_LIST_SCROLL_DN>>(CB_LIST_SCROLL_DN)});
}
