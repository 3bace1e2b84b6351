// The maintenance screen: one of the stable's six helicopters at a time, its name and state, its damaged components
// with their damage, and its picture with a mark on each damaged component. Repairs that finish while it is open show
// at once.
#include <algorithm>

#include <fmt/core.h>

#include "Source/Campaign/CampGroups.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Campaign/CrewScreenParts.h"
#include "Source/Screens/Campaign/CrewScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr i32 COMPONENT_NAME_FIRST = 174;
constexpr i32 DAMAGE_LEVEL_BEFORE = 170;  // + the level, 1 to 3
constexpr i32 NO_DAMAGE = 211, IN_WORKSHOP = 404;
constexpr std::array<i32, 3> FITNESS_TEXT = {213, 164, 168};  // ready, partly fit, unfit
constexpr std::array<i32, 3> FITNESS_DAMAGE_TEXT = {253, 254, 255};
constexpr size_t DAMAGE_LEVELS = 3;

struct sMaintenanceRegions {
    std::array<Handle, STABLE_SIZE> switches;
    std::array<Handle, DAMAGE_LEVELS> damage_pictures;  // levels 1 to 3
    std::array<Handle, REPAIR_ROWS> components;
    Handle parts, status;
};

// Looked up at each entry: the front end's regions are made anew when the game starts again.
sMaintenanceRegions regions{};

void look_up_regions()
{
    for (size_t heli = 0; heli < STABLE_SIZE; ++heli) {
        regions.switches[heli] = find_region_handle(fmt::format("mtnheli{}", heli + 1));
        screens_set_text(fmt::format("mtnheli{}lab", heli + 1), flight_roster.stable[heli].name.view());
    }
    for (size_t level = 0; level < DAMAGE_LEVELS; ++level)
        regions.damage_pictures[level] = find_region_handle(fmt::format("damlv{:02}", level + 1));
    for (size_t row = 0; row < REPAIR_ROWS; ++row)
        regions.components[row] = repair_row_is_stored(row) ? find_region_handle(fmt::format("helicomp{:02}", row)) : 0;
    regions.parts = find_region_handle("mpartslb");
    regions.status = find_region_handle("mpstatlb");
}

void set_component_picture(size_t row, Handle picture)
{
    if (sRegion* region = obj_as<sRegion>(regions.components[row], form_Region))
        region->surface = picture;
}

bool is_undamaged(size_t heli)
{
    return std::ranges::all_of(repairs.helis[heli].jobs,
                               [](const sRepairJob& job) { return job.level == RepairLevel::None; });
}

i32 status_string(size_t heli)
{
    const sFlightMember& member = flight_roster.stable[heli];
    switch (member.state) {
    case StableState::Recovering: return HELI_RECOVERING_STRING;
    case StableState::Lost: return HELI_LOST_STRING;
    case StableState::Available: break;
    }
    const auto fitness = static_cast<size_t>(member.damage_score);
    return fitness < FITNESS_TEXT.size() ? FITNESS_TEXT[fitness] : 0;
}

void show_selected()
{
    const size_t heli = maint_selected_heli;
    screens_set_text("mtnheliname", flight_roster.stable[heli].name.view());
    screens_set_text("mtnhelistatus", screens_string(status_string(heli)));
    maintenance_show_heli(heli);
}

bool maintenance_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    update_campaign_hub_buttons();
    look_up_regions();
    maint_selected_heli = std::min(maint_selected_heli, STABLE_SIZE - 1);
    handle_send(regions.switches[maint_selected_heli], MSG_ONOFF_SET_STATE, 1);
    maint_heli_changed = {};
    show_selected();
    return entered;
}

void maintenance_update(sScreen& screen)
{
    campaign_hub_refresh();
    if (std::exchange(maint_heli_changed[maint_selected_heli], false))
        show_selected();
    form_send(screen, form_Screen, MSG_UPDATE);
}

void maintenance_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (notice != GuiNotice::ToggleSet || !region)
        return;
    const auto found = std::ranges::find(regions.switches, region);
    if (found == regions.switches.end())
        return;
    maint_selected_heli = static_cast<size_t>(found - regions.switches.begin());
    show_selected();
}

// The parts and their damage scroll together.
template <Method<void(i32)> WHICH>
void scroll_lists(sScreen&, i32 argument)
{
    handle_send(regions.parts, WHICH, argument);
    handle_send(regions.status, WHICH, argument);
}

bool maintenance_leave(sScreen& screen)
{
    crew_list_clear(regions.parts);
    crew_list_clear(regions.status);
    return screen_leave(screen);
}

// What the repairs ask of the campaign: who assigns the chiefs, and the clock's rate.
void offer_repair_links()
{
    repair_links.manual_mode = campaign_get_maintenance_mode;
    repair_links.time_rate = campaign_get_time_rate;
    repair_links.maintenance_mark_heli_changed = maintenance_mark_heli_changed;
}

}  // namespace

void maintenance_mark_heli_changed(size_t heli)
{
    if (heli < STABLE_SIZE)
        maint_heli_changed[heli] = true;
}

std::string_view heli_component_name(size_t row)
{
    return row < REPAIR_ROWS ? screens_string(COMPONENT_NAME_FIRST + static_cast<i32>(row)) : std::string_view();
}

// A helicopter that came back without a scratch has no damage to tell of, not a light one.
std::string_view maintenance_state_text(size_t heli, i32 kind)
{
    if (heli >= STABLE_SIZE || (kind != 0 && kind != 1))
        return {};
    const auto fitness = static_cast<size_t>(flight_roster.stable[heli].damage_score);
    if (fitness >= FITNESS_TEXT.size())
        return {};
    if (kind == 1)
        return screens_string(FITNESS_TEXT[fitness]);
    return screens_string(is_undamaged(heli) ? NO_DAMAGE : FITNESS_DAMAGE_TEXT[fitness]);
}

void maintenance_show_heli(size_t heli)
{
    crew_list_clear(regions.parts);
    crew_list_clear(regions.status);
    if (heli >= STABLE_SIZE)
        return;
    const bool at_base = flight_roster.stable[heli].state == StableState::Available;
    bool listed = false;
    for (size_t row = 0; row < REPAIR_ROWS; ++row) {
        if (!repair_row_is_stored(row))
            continue;
        const auto level = static_cast<size_t>(repairs.helis[heli].jobs[row].level);
        if (!at_base || level == 0 || level > DAMAGE_LEVELS) {
            set_component_picture(row, 0);
            continue;
        }
        crew_list_add(regions.parts, heli_component_name(row));
        crew_list_add(regions.status, screens_string(DAMAGE_LEVEL_BEFORE + static_cast<i32>(level)));
        set_component_picture(row, regions.damage_pictures[level - 1]);
        listed = true;
    }
    if (!listed)
        crew_list_add(regions.parts, screens_string(at_base ? NO_DAMAGE : IN_WORKSHOP));
    crew_list_init(regions.parts);
    crew_list_init(regions.status);
}

bool maintenance_register()
{
    offer_repair_links();
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Maintenance, "Screen_Maintenance", form_Screen,
               {method<maintenance_enter>(MSG_SCREEN_ENTER), method<maintenance_update>(MSG_UPDATE),
                method<maintenance_inform>(CB_INFORM_SCREEN), method<scroll_lists<CB_LIST_UP>>(CB_LIST_UP),
                method<scroll_lists<CB_LIST_DN>>(CB_LIST_DN),
                method<scroll_lists<CB_LIST_SCROLL_UP>>(CB_LIST_SCROLL_UP),
                method<scroll_lists<CB_LIST_SCROLL_DN>>(CB_LIST_SCROLL_DN),
                method<maintenance_leave>(MSG_SCREEN_LEAVE)});
}
