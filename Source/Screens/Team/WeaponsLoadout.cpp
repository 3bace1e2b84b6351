// The weapons loadout screen: the player pages through the loadouts, picks helicopters of the stable and gives them
// the one shown. In a campaign the weapons come out of the stock, and a loadout that the stock cannot cover is
// refused with the stock as it was.
#include <algorithm>
#include <array>
#include <string>

#include <fmt/core.h>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignGui.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/LoadoutList.h"
#include "Source/Campaign/Supply.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Team/TeamScreens.h"

namespace {

constexpr i32 PREVIOUS = 15, NEXT = 16, ACCEPT = 17;  // rows of the mode-dependent region names
constexpr size_t STATIONS = 7;                        // the centre one, then three pairs
constexpr i32 STRING_SHORTAGE = 423;
constexpr std::string_view FLY_BUTTON = "owsflybut", MESSAGE_POPUP = "timoutdlg";
constexpr std::string_view CAMPAIGN_PICTURE_PREFIX = "c";

struct sLoadoutScreenState {
    size_t current;  // in the loadout list; none when it is past the end
    std::array<bool, STABLE_SIZE> selected;
};

sLoadoutScreenState state;

// The campaign's regions and the others' ("c" or "wl", and "o").
std::string heli_button(size_t slot)
{
    return fmt::format("{}wsheli{}but", campaign_is_active() ? "c" : "o", slot + 1);
}

std::string heli_text(size_t slot)
{
    return fmt::format("{}wsheli{}txt", campaign_is_active() ? "c" : "o", slot + 1);
}

std::string named(std::string_view name)
{
    return (campaign_is_active() ? "" : "o") + std::string(name);
}

std::string summary_box()
{
    return campaign_is_active() ? "cweaptxtbox" : "oweaptxtbox";
}

const sLoadout* current()
{
    return state.current < heli_loadouts.size() ? &heli_loadouts[state.current] : nullptr;
}

size_t index_of(const sLoadout* loadout)
{
    return loadout ? static_cast<size_t>(loadout - heli_loadouts.data()) : heli_loadouts.size();
}

// Slot 0 hangs on station 0; slot k on the pair 2k - 1 and 2k.
void show_stations(const sLoadout* loadout)
{
    for (size_t station = 0; station < STATIONS; ++station) {
        const sLoadoutWeapon* weapon = loadout ? &loadout->weapons[(station + 1) / 2] : nullptr;
        const bool armed = weapon && !weapon->weapon.empty();
        screens_set_text(named(fmt::format("wlwpn{}", station)), armed ? weapon->display : std::string());
        screens_set_text(named(fmt::format("wlwpn{}num", station)),
                         armed ? fmt::format("X {}", weapon->count) : std::string());
    }
}

void show_loadout()
{
    const sLoadout* loadout = current();
    screens_set_text(named("wlname"), loadout ? loadout->display_name : std::string());
    const bool pictured = loadout && !loadout->picture.empty();
    screens_show_picture(
        named("wldisp"),
        pictured ? (campaign_is_active() ? std::string(CAMPAIGN_PICTURE_PREFIX) : std::string()) + loadout->picture
                 : std::string());
    show_stations(loadout);
}

bool in_service(const sFlightMember& member)
{
    return !member.name.empty() && member.state == StableState::Available
           && member.damage_score != HeliFitness::NotCapable;
}

const sLoadout* loadout_of(const sFlightMember& member)
{
    for (const sLoadout& loadout : heli_loadouts) {
        if (loadout.name == member.loadout.view())
            return &loadout;
    }
    return heli_loadouts.empty() ? nullptr : &heli_loadouts.front();
}

// Each helicopter in service with its loadout; one without a loadout takes the first.
void show_summary()
{
    std::string text;
    for (size_t slot = 0; slot < STABLE_SIZE && !heli_loadouts.empty(); ++slot) {
        sFlightMember& member = flight_roster.stable[slot];
        if (!in_service(member))
            continue;
        const sLoadout* loadout = loadout_of(member);
        if (member.loadout.empty())
            member.loadout = loadout->name;
        text += fmt::format("{}\n  {}\n", member.name.view(), loadout->display_name);
        if (slot + 1 < STABLE_SIZE)
            text += "\n";
    }
    screens_set_text(summary_box(), text);
}

// In a campaign the hub's own buttons fly.
void update_fly_button()
{
    if (campaign_is_active())
        update_campaign_hub_buttons();
    else
        set_region_flags_by_name(FLY_BUTTON, REGION_DISABLED, !flight_roster_set_player());
}

bool any_selected()
{
    return std::ranges::any_of(state.selected, [](bool on) { return on; });
}

bool loadout_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    main_menu_grey_buttons();
    update_fly_button();
    for (size_t slot = 0; slot < STABLE_SIZE; ++slot) {
        handle_send(find_region_handle(heli_button(slot)), MSG_ONOFF_SET_STATE, 0);
        state.selected[slot] = false;
        set_region_flags_by_name(heli_button(slot), REGION_DISABLED, flight_roster.stable[slot].name.empty());
        screens_set_text(heli_text(slot), flight_roster.stable[slot].name.view());
    }
    set_region_flags(find_mode_region_handle(ACCEPT), REGION_DISABLED, true);
    state.current = 0;
    show_loadout();
    show_summary();
    return entered;
}

// In a campaign what the helicopter held goes back and the new loadout is taken; when the stock cannot cover it,
// the stock and the helicopter are put back as they were.
bool give_loadout(size_t slot, const sLoadout& loadout)
{
    sFlightMember& member = flight_roster.stable[slot];
    if (!campaign_is_active()) {
        member.loadout = loadout.name;
        return true;
    }
    const sWeaponSupply stock = weapon_supply;
    const StableText held = member.loadout;
    const bool eligible = member.eligible;
    if (supply_set_heli_loadout(slot, loadout.name))
        return true;
    weapon_supply = stock;
    member.loadout = held;
    member.eligible = eligible;
    return false;
}

void accept()
{
    const sLoadout* loadout = current();
    if (!loadout || loadout->name.empty())
        return;
    bool short_of_stock = false;
    for (size_t slot = 0; slot < STABLE_SIZE; ++slot) {
        if (!state.selected[slot])
            continue;
        short_of_stock = !give_loadout(slot, *loadout) || short_of_stock;
        handle_send(find_region_handle(heli_button(slot)), MSG_ONOFF_SET_STATE, 0);
        state.selected[slot] = false;
    }
    set_region_flags(find_mode_region_handle(ACCEPT), REGION_DISABLED, true);
    if (short_of_stock)
        screens_popup(MESSAGE_POPUP, screens_string(STRING_SHORTAGE));
    show_summary();
}

void pick_heli(size_t slot)
{
    state.selected[slot] = !state.selected[slot];
    const auto first = std::ranges::find(state.selected, true);
    state.current = first == state.selected.end()
                        ? 0
                        : index_of(find_heli_loadout(
                            flight_roster.stable[static_cast<size_t>(first - state.selected.begin())].loadout.view()));
    set_region_flags(find_mode_region_handle(ACCEPT), REGION_DISABLED, !any_selected());
}

void step(bool forward)
{
    const size_t count = heli_loadouts.size();
    if (count > 1 && state.current < count)
        state.current = (state.current + (forward ? 1 : count - 1)) % count;
}

void loadout_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (notice != GuiNotice::ButtonPressed)
        return;
    if (region == find_mode_region_handle(PREVIOUS))
        step(false);
    else if (region == find_mode_region_handle(NEXT))
        step(true);
    else if (region == find_mode_region_handle(ACCEPT))
        accept();
    else {
        for (size_t slot = 0; slot < STABLE_SIZE; ++slot) {
            if (screens_region_is(region, heli_button(slot)))
                pick_heli(slot);
        }
    }
    show_loadout();
    update_fly_button();
}

}  // namespace

bool loadout_screen_register()
{
    return screen_register()
           && form_define<sScreen>(form_Screen_Weapons_Loadout, "Screen_Weapons_Loadout", form_Screen,
                                   {method<loadout_enter>(MSG_SCREEN_ENTER), method<loadout_inform>(CB_INFORM_SCREEN),
                                    method<campaign_screen_update>(MSG_UPDATE)});
}
