// The crew chiefs screen: a helicopter's repair jobs with the time each still needs and the chiefs on it. In the manual
// mode the player puts chiefs on a job, takes them off, or sends them all to rest; a switch chooses the mode.
#include <vector>

#include <fmt/core.h>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Gui/Group.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Toggle.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Campaign/CrewScreenParts.h"
#include "Source/Screens/Campaign/CrewScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr std::string_view HELI_GROUP = "ccheligroup", JOBS = "ccreplb", TIMES = "cctimelb", CHIEFS = "ccworkerlb";
constexpr std::string_view RESTING = "ccresting", ADD = "addchf", REMOVE = "remchf", REST_ALL = "restchfs";
constexpr std::string_view AUTOMATIC = "automan";
constexpr i32 JOB_TIME_FORMAT = 2;  // days:hours:minutes

struct sCrewChiefsScreen {
    Handle group, jobs, times, chiefs;
    std::array<Handle, STABLE_SIZE> helis;
    size_t job;                // of the chosen helicopter, 0 to 36
    std::vector<size_t> rows;  // the job of each row shown, in job order
    bool refresh;              // the repairs changed the jobs
};

sCrewChiefsScreen screen_state{};

bool automatic_mode()
{
    return !campaign_get_maintenance_mode();
}

sRepairJob& job_of(size_t heli, size_t row)
{
    return repairs.helis[heli].jobs[row];
}

u32 job_most_chiefs(size_t row)
{
    return repair_hooks.row ? repair_hooks.row(row).crew_chiefs : 0;
}

std::string chiefs_text(size_t heli, size_t row)
{
    return fmt::format("{:02}  [ {:02} ]", job_of(heli, row).crew_chiefs, job_most_chiefs(row));
}

void look_up_regions()
{
    sCrewChiefsScreen& state = screen_state;
    state.group = find_region_handle(HELI_GROUP);
    state.jobs = find_region_handle(JOBS);
    state.times = find_region_handle(TIMES);
    state.chiefs = find_region_handle(CHIEFS);
    for (size_t heli = 0; heli < STABLE_SIZE; ++heli) {
        state.helis[heli] = find_region_handle(fmt::format("ccheli{}", heli + 1));
        screens_set_text(fmt::format("ccheli{}lab", heli + 1), flight_roster.stable[heli].name.view());
    }
}

std::array<Handle, 3> job_lists()
{
    return {screen_state.jobs, screen_state.times, screen_state.chiefs};
}

void fill_job_lists(size_t heli)
{
    sCrewChiefsScreen& state = screen_state;
    for (const Handle list : job_lists())
        crew_list_clear(list);
    state.rows.clear();
    if (flight_roster.stable[heli].state == StableState::Available) {
        for (size_t row = 0; row < REPAIR_ROWS; ++row) {
            const sRepairJob& job = job_of(heli, row);
            if (row == REPAIR_ROW_NOT_STORED_1 || row == REPAIR_ROW_NOT_STORED_2 || job.level == RepairLevel::None)
                continue;
            state.rows.push_back(row);
            crew_list_add(state.jobs, heli_component_name(row));
            crew_list_add(state.times, ctime_to_timestr(JOB_TIME_FORMAT, repairs_time_needed(job, row)));
            crew_list_add(state.chiefs, chiefs_text(heli, row));
        }
    }
    for (const Handle list : job_lists()) {
        crew_list_init(list);
        set_region_flags(list, REGION_DISABLED, automatic_mode(), true);
    }
}

void show_resting()
{
    screens_set_text(RESTING, fmt::format("{:02}", REPAIRS_CREW_CHIEFS - repairs.assigned_chiefs));
}

void refill()
{
    fill_job_lists(maint_selected_heli);
    crew_set_disabled(ADD, true);
    crew_set_disabled(REMOVE, true);
    show_resting();
}

void choose_heli()
{
    if (const i32 chosen = group_selected_index(screen_state.group); chosen >= 0 && chosen < i32{STABLE_SIZE})
        maint_selected_heli = static_cast<size_t>(chosen);
    refill();
}

void choose_job()
{
    sCrewChiefsScreen& state = screen_state;
    const i32 row = crew_list_selected(state.jobs);
    if (row >= 0 && static_cast<size_t>(row) < state.rows.size())
        state.job = state.rows[static_cast<size_t>(row)];
    crew_set_disabled(REMOVE, job_of(maint_selected_heli, state.job).crew_chiefs == 0);
    crew_set_disabled(ADD, repairs.assigned_chiefs >= REPAIRS_CREW_CHIEFS);
}

void set_mode(bool automatic)
{
    campaign_set_maintenance_mode(!automatic);
    if (automatic) {
        for (const std::string_view button : {REST_ALL, ADD, REMOVE})
            crew_set_disabled(button, true);
    } else {
        crew_set_disabled(REST_ALL, repairs.assigned_chiefs == 0);
    }
    refill();
}

// The chiefs row of the job chosen, which is the row chosen in the job list.
void show_job_chiefs()
{
    const i32 row = crew_list_selected(screen_state.jobs);
    const std::string text = chiefs_text(maint_selected_heli, screen_state.job);
    handle_send(listbox_get_item_data(screen_state.chiefs, row), MSG_SET_TEXT, text.c_str());
}

void rest_all()
{
    repairs_release_crewchiefs();
    show_resting();
    fill_job_lists(maint_selected_heli);
    for (const std::string_view button : {ADD, REMOVE, REST_ALL})
        crew_set_disabled(button, true);
    if (crew_list_selected(screen_state.jobs) >= 0)
        crew_set_disabled(ADD, false);
}

void add_chief()
{
    if (crew_list_selected(screen_state.jobs) < 0 || repairs.assigned_chiefs >= REPAIRS_CREW_CHIEFS)
        return;
    repairs_crewchief_add();
    ++job_of(maint_selected_heli, screen_state.job).crew_chiefs;
    show_resting();
    show_job_chiefs();
    crew_set_disabled(ADD, repairs.assigned_chiefs >= REPAIRS_CREW_CHIEFS);
    crew_set_disabled(REMOVE, false);
    crew_set_disabled(REST_ALL, false);
}

void remove_chief()
{
    sRepairJob& job = job_of(maint_selected_heli, screen_state.job);
    if (crew_list_selected(screen_state.jobs) < 0 || job.crew_chiefs == 0)
        return;
    repairs_crewchief_remove();
    --job.crew_chiefs;
    show_resting();
    show_job_chiefs();
    crew_set_disabled(REMOVE, job.crew_chiefs == 0);
    crew_set_disabled(REST_ALL, repairs.assigned_chiefs <= 0);
    crew_set_disabled(ADD, false);
}

void press(Handle region)
{
    if (screens_region_is(region, REST_ALL))
        rest_all();
    else if (screens_region_is(region, ADD))
        add_chief();
    else if (screens_region_is(region, REMOVE))
        remove_chief();
}

void crew_chiefs_inform(sScreen&, Handle region, GuiNotice notice)
{
    switch (notice) {
    case GuiNotice::SelectionChanged:
        if (region && region == screen_state.jobs)
            choose_job();
        break;
    case GuiNotice::ButtonPressed: press(region); break;
    case GuiNotice::ToggleSet:
        if (const sOnOff* toggle = onoff_get(region); toggle && screens_region_is(region, AUTOMATIC))
            set_mode(toggle->state != 0);
        break;
    case GuiNotice::GroupSelected:
        if (region && region == screen_state.group)
            choose_heli();
        break;
    default: break;
    }
}

bool crew_chiefs_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    screen_state.refresh = false;
    update_campaign_hub_buttons();
    look_up_regions();
    maint_selected_heli = std::min(maint_selected_heli, STABLE_SIZE - 1);
    handle_send(screen_state.helis[maint_selected_heli], MSG_ONOFF_SET_STATE, 1);
    fill_job_lists(maint_selected_heli);
    crew_set_disabled(ADD, true);
    crew_set_disabled(REMOVE, true);
    show_resting();
    crew_set_disabled(REST_ALL, repairs.assigned_chiefs == 0);
    handle_send(find_region_handle(AUTOMATIC), MSG_ONOFF_SET_STATE, automatic_mode() ? 1 : 0);
    show_resting();
    return entered;
}

void crew_chiefs_update(sScreen& screen)
{
    campaign_hub_refresh();
    if (std::exchange(screen_state.refresh, false))
        refill();
    form_send(screen, form_Screen, MSG_UPDATE);
}

// The three lists scroll together.
template <Method<void(i32)> WHICH>
void scroll_lists(sScreen&, i32 argument)
{
    for (const Handle list : job_lists())
        handle_send(list, WHICH, argument);
}

bool crew_chiefs_leave(sScreen& screen)
{
    for (const Handle list : job_lists())
        crew_list_clear(list);
    return screen_leave(screen);
}

void crew_chiefs_flag_refresh()
{
    screen_state.refresh = true;
}

}  // namespace

bool crew_chiefs_register()
{
    repair_links.crewchief_screen_refresh = crew_chiefs_flag_refresh;
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Crew_Chiefs, "Screen_Crew_Chiefs", form_Screen,
               {method<crew_chiefs_enter>(MSG_SCREEN_ENTER), method<crew_chiefs_update>(MSG_UPDATE),
                method<crew_chiefs_inform>(CB_INFORM_SCREEN), method<scroll_lists<CB_LIST_UP>>(CB_LIST_UP),
                method<scroll_lists<CB_LIST_DN>>(CB_LIST_DN),
                method<scroll_lists<CB_LIST_SCROLL_UP>>(CB_LIST_SCROLL_UP),
                method<scroll_lists<CB_LIST_SCROLL_DN>>(CB_LIST_SCROLL_DN),
                method<crew_chiefs_leave>(MSG_SCREEN_LEAVE)});
}
