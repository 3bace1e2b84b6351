// The crew chiefs at work: once a campaign second, and a step for each minute.
#include <algorithm>
#include <cmath>

#include "SDK/GEN/Base/TimeUnits.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Campaign/Supply.h"
#include "Source/Core/Reports.h"

namespace {

constexpr float EXTRA_CHIEF_SHARE = 0.7f;  // of the rate, again for each chief beyond those needed
// Chief-minutes over the last 24 hours above which the workload rises to 1, 2 and 3.
constexpr std::array<i32, 3> WORKLOAD_STEPS = {8640, 11520, 14400};
// By workload: the chiefs at hand in the automatic mode, and what each does in a minute.
constexpr std::array<i32, 4> CHIEFS_BY_WORKLOAD = {18, 13, 9, 0};
constexpr std::array<float, 4> RATE_BY_WORKLOAD = {60.0f, 50.0f, 40.0f, 30.0f};

template <class... Args>
void notify(void (*notice)(Args...), Args... args)
{
    if (notice)
        notice(args...);
}

size_t workload_index()
{
    return static_cast<size_t>(std::clamp(repairs.workload, 0, 3));
}

bool manual_mode()
{
    return repair_links.manual_mode && repair_links.manual_mode();
}

void switch_mode(bool automatic)
{
    repairs.automatic = automatic;
    if (!automatic) {
        repairs.total_chiefs = REPAIRS_CREW_CHIEFS;
        return;
    }
    repairs.repair_list.clear();
    for (size_t heli = 0; heli < STABLE_SIZE; ++heli)
        repairs_clear_work(heli);
    for (size_t heli = 0; heli < STABLE_SIZE; ++heli) {
        if (!repairs.helis[heli].in_use && flight_roster.stable[heli].state == StableState::Available)
            repairs_add_heli_jobs(heli);
    }
    repairs.assigned_chiefs = 0;
    repairs.total_chiefs = CHIEFS_BY_WORKLOAD[workload_index()];
}

void recover_helis()
{
    const double now = camp_get_clock();
    for (size_t heli = 0; heli < STABLE_SIZE; ++heli) {
        sFlightMember& member = flight_roster.stable[heli];
        if (member.state != StableState::Recovering || repairs.helis[heli].recovery_time > now)
            continue;
        member.state = StableState::Available;
        choose_heli_loadout(heli);
        heli_update_fit_state(heli);
        notify(repair_links.maintenance_mark_heli_changed, heli);
        notify(repair_links.crewchief_screen_refresh);
        if (member.damage_score != HeliFitness::NotCapable)
            notify(repair_links.flightscreen_set_changed);
        repairs_clear_work(heli);
        repairs_add_heli_jobs(heli);
    }
}

void finish(const sRepairEntry& entry)
{
    sRepairJob& job = repairs.helis[entry.heli].jobs[entry.row];
    job.damage = 0.0f;
    job.level = RepairLevel::None;
    job.crew_chiefs = 0;
    job.state = RepairJobState::Finished;
    const bool was_grounded = flight_roster.stable[entry.heli].damage_score == HeliFitness::NotCapable;
    heli_update_fit_state(entry.heli);
    if (was_grounded && flight_roster.stable[entry.heli].damage_score != HeliFitness::NotCapable)
        notify(repair_links.flightscreen_set_changed);
    notify(repair_links.maintenance_mark_heli_changed, static_cast<size_t>(entry.heli));
    notify(repair_links.crewchief_screen_refresh);
}

// True when the job is done.
bool work_on(sRepairJob& job, const sRepairRow& row, float rate)
{
    if (!repairs.automatic && job.state == RepairJobState::Waiting && job.crew_chiefs >= row.crew_chiefs)
        job.state = RepairJobState::InWork;
    if (job.state != RepairJobState::InWork)
        return false;
    float share = rate;
    for (u32 chief = 0; chief < job.crew_chiefs; ++chief) {
        if (chief >= row.crew_chiefs)
            share *= EXTRA_CHIEF_SHARE;
        if (job.work_left != 0.0f || job.time_left != 0.0f) {
            job.work_left = std::max(job.work_left - share, 0.0f);
            repairs.work_done = true;
        }
    }
    job.time_left = std::max(job.time_left - SECONDS_PER_MINUTE, 0.0f);
    return job.work_left == 0.0f && job.time_left == 0.0f;
}

// What the chiefs on a job do in a minute at this workload: the extras beyond those needed at 0.7 of the one before.
float work_per_minute(u32 chiefs, u32 needed)
{
    float share = RATE_BY_WORKLOAD[workload_index()], work = 0.0f;
    for (u32 chief = 0; chief < chiefs; ++chief) {
        if (chief >= needed)
            share *= EXTRA_CHIEF_SHARE;
        work += share;
    }
    return work;
}

i32 count_assigned()
{
    i32 assigned = 0;
    for (const sRepairEntry& entry : repairs.repair_list)
        assigned += static_cast<i32>(repairs.helis[entry.heli].jobs[entry.row].crew_chiefs);
    return assigned;
}

// The first waiting job that cannot have all its chiefs stops the staffing of those after it.
void assign_free_chiefs(i32 free)
{
    for (const sRepairEntry& entry : repairs.repair_list) {
        sRepairJob& job = repairs.helis[entry.heli].jobs[entry.row];
        if (job.state != RepairJobState::Waiting)
            continue;
        const i32 lacking =
            static_cast<i32>(repair_row_data(entry.row).crew_chiefs) - static_cast<i32>(job.crew_chiefs);
        if (lacking > free)
            return;
        if (lacking > 0) {
            job.crew_chiefs += static_cast<u32>(lacking);
            free -= lacking;
        }
        job.state = RepairJobState::InWork;
    }
}

void repairs_hour_account(i32 assigned)
{
    repairs.hourly_usage[0] += assigned;
    if (++repairs.minute_counter < REPAIRS_MINUTES_IN_HOUR)
        return;
    repairs.minute_counter = 0;
    i64 day = 0;
    for (const i32 hour : repairs.hourly_usage)
        day += hour;
    repairs.workload = static_cast<i32>(std::ranges::count_if(WORKLOAD_STEPS, [&](i32 step) { return day > step; }));
    std::shift_right(repairs.hourly_usage.begin(), repairs.hourly_usage.end(), 1);
    repairs.hourly_usage[0] = 0;
}

void note_progress()
{
    if (!repairs.work_done)
        return;
    const float rate = repair_links.time_rate ? repair_links.time_rate() : 1.0f;
    repairs.progress += SECONDS_PER_MINUTE / (rate > 0.0f ? rate : 1.0f);
    if (repairs.progress > 1.0f) {
        repairs.progress = 0.0f;
        notify(repair_links.crewchief_screen_refresh);
        repairs.work_done = false;
    }
}

}  // namespace

void update_repairs_by_one_minute()
{
    recover_helis();
    if (!repairs.automatic && repairs.assigned_chiefs == 0) {
        repairs_hour_account(0);
        return;
    }
    const float rate = RATE_BY_WORKLOAD[workload_index()];
    std::erase_if(repairs.repair_list, [&](const sRepairEntry& entry) {
        const bool done = work_on(repairs.helis[entry.heli].jobs[entry.row], repair_row_data(entry.row), rate);
        if (done)
            finish(entry);
        return done;
    });
    repairs.assigned_chiefs = count_assigned();
    const i32 free = repairs.total_chiefs - repairs.assigned_chiefs;
    if (free > repairs.total_chiefs)
        app_error_box("update_repairs_by_one_minute() : BAD! {} crewchiefs left!", free);
    if (repairs.automatic && free > 1)
        assign_free_chiefs(free);
    repairs_hour_account(repairs.assigned_chiefs);
    if (repairs.automatic)
        repairs.total_chiefs = CHIEFS_BY_WORKLOAD[workload_index()];
    note_progress();
}

double repairs_time_needed(const sRepairJob& job, size_t row)
{
    const u32 needed = repair_row_data(row).crew_chiefs;
    const float work = work_per_minute(job.crew_chiefs != 0 ? job.crew_chiefs : std::max<u32>(needed, 1), needed);
    const double minutes = std::max(std::ceil(job.work_left / work), std::ceil(job.time_left / SECONDS_PER_MINUTE));
    return minutes * SECONDS_PER_MINUTE;
}

void repairs_tick()
{
    if (const bool automatic = !manual_mode(); automatic != repairs.automatic)
        switch_mode(automatic);
    repairs.seconds += 1.0f;
    while (repairs.seconds >= SECONDS_PER_MINUTE) {
        repairs.seconds -= SECONDS_PER_MINUTE;
        update_repairs_by_one_minute();
    }
}

void repairs_release_crewchiefs()
{
    if (repairs.assigned_chiefs == 0)
        return;
    for (sRepairHeli& heli : repairs.helis) {
        for (sRepairJob& job : heli.jobs) {
            repairs.assigned_chiefs -= static_cast<i32>(job.crew_chiefs);
            job.crew_chiefs = 0;
        }
    }
}

void repairs_crewchief_add()
{
    ++repairs.assigned_chiefs;
}

void repairs_crewchief_remove()
{
    --repairs.assigned_chiefs;
}
