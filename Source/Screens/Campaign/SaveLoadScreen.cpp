// The campaign's save and load screen: the slots, a name to save under, and loading and deleting with a question
// first. Quitting a campaign passes through it, so that the player may save before the campaign ends.
#include <algorithm>

#include "Source/Campaign/Campaign.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Editbox.h"
#include "Source/Gui/Listbox.h"
#include "Source/Screens/Campaign/CampaignHub.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Campaign/SlotLists.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr sSlotLists LISTS = {"cslsavelb", "cslstimelb"};
constexpr std::string_view LOAD_BUTTON = "cslloadbut", DELETE_BUTTON = "csldelbut", SAVE_BUTTON = "cslsavebut";
constexpr std::string_view NAME_BOX = "cslsavename", NONE_LABEL = "csvldnosaveslab";
constexpr std::string_view QUESTION = "csvlddialog", NOTICE = CAMPAIGN_NOTICE;
constexpr std::string_view HUB_BUTTONS[] = {"goops", "gomaintain", "gocommand", "gocamp2", "goquelm", "cteambut"};
constexpr i32 DELETE_QUESTION = 380, OVERWRITE_QUESTION = 387, SAVED_NOTICE = 388, SAVE_FAILED_NOTICE = 7;
constexpr i32 BAD_NAME_NOTICE = 8;
constexpr size_t AREA_PREFIX_LENGTH = 4;  // "[B] "

enum class Asking { Nothing, Delete, Overwrite };

struct sSaveLoad {
    bool campaign_quitting;  // the campaign ends when the screen is left
    Asking save_dialog_mode;
    size_t save_slot_count;   // as the lists last showed
    bool leave_after_notice;  // the notice told of a save that was kept: the screen goes back once it closes
};
sSaveLoad save_load;

void ask(Asking what, i32 question)
{
    save_load.save_dialog_mode = what;
    screens_set_text(QUESTION, screens_string(question));
    handle_send(find_region_handle(QUESTION), CB_POPUP_SHOW, 0);
}

void tell(i32 notice)
{
    screens_set_text(NOTICE, screens_string(notice));
    handle_send(find_region_handle(NOTICE), CB_POPUP_SHOW, 0);
}

// The slot of that name, by the list's texts after their area prefix; none for a text too short to have one.
std::optional<size_t> slot_named(std::string_view name)
{
    const std::vector<sSlotSummary> slots = campaign_slot_summaries();
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const std::string_view text = slots[slot].name;
        if (text.size() >= AREA_PREFIX_LENGTH && text.substr(AREA_PREFIX_LENGTH) == name)
            return slot;
    }
    return std::nullopt;
}

void show_slots()
{
    save_load.save_slot_count = slot_lists_fill(LISTS);
    set_region_flags_by_name(NONE_LABEL, REGION_SHOWN, save_load.save_slot_count == 0);
    set_region_flags_by_name(LOAD_BUTTON, REGION_DISABLED, true);
    set_region_flags_by_name(DELETE_BUTTON, REGION_DISABLED, true);
}

void save_campaign_to_slot()
{
    const std::string& name = campaign_get_save_name();
    const size_t slot = slot_named(name).value_or(camp_slot_count());
    const bool saved = camp_save(slot);
    show_slots();
    tell(saved ? SAVED_NOTICE : SAVE_FAILED_NOTICE);
    // A failed save stays, so that the player may try again, or quit knowing that nothing was kept.
    save_load.leave_after_notice = saved;
}

bool save_load_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    update_campaign_hub_buttons();
    show_slots();
    const std::string& name = campaign_get_save_name();
    if (sEditbox* box = editbox_get(find_region_handle(NAME_BOX)))
        editbox_set_text(*box, name.c_str());
    set_region_flags_by_name(SAVE_BUTTON, REGION_DISABLED, name.empty());
    for (const std::string_view button : HUB_BUTTONS)
        set_region_flags_by_name(button, REGION_DISABLED, save_load.campaign_quitting);
    if (save_load.campaign_quitting)
        set_region_flags_by_name(FLY_CAMPAIGN_BUTTON, REGION_DISABLED, true);
    return entered;
}

void name_typed(Handle region)
{
    const sRegion* box = obj_as<sRegion>(region, form_Region);
    const std::string_view text = box && box->text ? std::string_view(box->text) : std::string_view();
    if (text.empty()) {
        set_region_flags_by_name(SAVE_BUTTON, REGION_DISABLED, true);
        return;
    }
    const bool taken = campaign_set_save_name(text);
    if (!taken)
        tell(BAD_NAME_NOTICE);
    set_region_flags_by_name(SAVE_BUTTON, REGION_DISABLED, !taken);
}

void button_pressed(Handle region)
{
    const i32 chosen = slot_lists_selected(LISTS);
    if (screens_region_is(region, LOAD_BUTTON) && chosen >= 0 && !save_load.campaign_quitting) {
        slot_load_and_show_hub(static_cast<size_t>(chosen));
    } else if (screens_region_is(region, SAVE_BUTTON) && !campaign_get_save_name().empty()) {
        if (slot_named(campaign_get_save_name()))
            ask(Asking::Overwrite, OVERWRITE_QUESTION);
        else
            save_campaign_to_slot();
    } else if (screens_region_is(region, DELETE_BUTTON) && chosen >= 0) {
        ask(Asking::Delete, DELETE_QUESTION);
    }
}

void save_load_inform(sScreen&, Handle region, GuiNotice notice)
{
    switch (notice) {
    case GuiNotice::EditEnded:
        if (screens_region_is(region, NAME_BOX))
            name_typed(region);
        break;
    case GuiNotice::SelectionChanged:
        if (listbox_get(region) && slot_lists_follow(LISTS, region) >= 0) {
            set_region_flags_by_name(LOAD_BUTTON, REGION_DISABLED, save_load.campaign_quitting);
            set_region_flags_by_name(DELETE_BUTTON, REGION_DISABLED, false);
        }
        break;
    case GuiNotice::ButtonPressed: button_pressed(region); break;
    case GuiNotice::PopupClosed:
        if (screens_region_is(region, NOTICE) && std::exchange(save_load.leave_after_notice, false))
            handle_send(gui_controller, CB_SHOW_LAST_SCREEN, 0);
        break;
    default: break;
    }
}

void save_load_popup_exit(sScreen&, i32 answer)
{
    const Asking asking = std::exchange(save_load.save_dialog_mode, Asking::Nothing);
    handle_send(find_region_handle(QUESTION), CB_POPUP_EXIT, 0);
    if (answer != 1)
        return;
    if (asking == Asking::Delete) {
        if (const i32 chosen = slot_lists_selected(LISTS); chosen >= 0)
            camp_delete_slot(static_cast<size_t>(chosen));
        show_slots();
    } else if (asking == Asking::Overwrite && !campaign_get_save_name().empty()) {
        save_campaign_to_slot();
    }
}

Handle save_load_last_screen(sScreen& screen, i32)
{
    return save_load.campaign_quitting ? find_region_handle(MAIN_MENU_SCREEN_NAME) : screen.parent_screen;
}

bool save_load_leave(sScreen& screen)
{
    if (std::exchange(save_load.campaign_quitting, false)) {
        campaign_gui_reset();
        campaign_read_default_team();
        if (std::exchange(hub_state.leaving_quelm, false))
            handle_send(gui_controller, CB_QUIT_GAME, 1);
    }
    slot_lists_clear(LISTS);
    return screen_leave(screen);
}

}  // namespace

void campaign_save_load_quitting()
{
    save_load.campaign_quitting = true;
}

bool campaign_save_load_is_quitting()
{
    return save_load.campaign_quitting;
}

bool campaign_save_load_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Campaign_Save_Load, "Screen_Campaign_Save_Load", form_Screen,
               {method<save_load_enter>(MSG_SCREEN_ENTER), method<save_load_leave>(MSG_SCREEN_LEAVE),
                method<campaign_shared_update>(MSG_UPDATE), method<save_load_inform>(CB_INFORM_SCREEN),
                method<save_load_popup_exit>(CB_POPUP_EXIT), method<save_load_last_screen>(CB_SHOW_LAST_SCREEN),
                method<slot_lists_scroll<LISTS, CB_LIST_UP>>(CB_LIST_UP),
                method<slot_lists_scroll<LISTS, CB_LIST_DN>>(CB_LIST_DN),
                method<slot_lists_scroll<LISTS, CB_LIST_SCROLL_UP>>(CB_LIST_SCROLL_UP),
                method<slot_lists_scroll<LISTS, CB_LIST_SCROLL_DN>>(CB_LIST_SCROLL_DN)});
}

void campaign_save_load_tidy()
{
    save_load = {};
}
