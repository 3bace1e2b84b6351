// The repair jobs before and after a mission, and their order in the list.
#include "Source/Campaign/Repairs.h"

#include <algorithm>
#include <numeric>

#include "SDK/GEN/Base/TimeUnits.h"
#include "Source/Campaign/CampGroups.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Core/Reports.h"

namespace {

constexpr double RECOVERY_SPEED = 3.0;      // metres a second, home from where it came down
constexpr double RECOVERY_DELAY = 120.0;    // seconds before it sets out
constexpr float MODERATE_SHARE = 2.0f / 3;  // of a severe job's work and time
constexpr float LIGHT_SHARE = 0.5f;

sFlightMember& slot(size_t heli)
{
    return flight_roster.stable[heli];
}

// No damage has no level, whatever the thresholds.
RepairLevel level_of(float damage, const sRepairRow& row)
{
    return damage <= 0.0f           ? RepairLevel::None
           : damage >= row.severe   ? RepairLevel::Severe
           : damage >= row.moderate ? RepairLevel::Moderate
           : damage >= row.light    ? RepairLevel::Light
                                    : RepairLevel::None;
}

HeliFitness fitness_of(float damage, const sRepairRow& row)
{
    return damage <= 0.0f      ? HeliFitness::Full
           : damage >= row.nmc ? HeliFitness::NotCapable
           : damage >= row.pmc ? HeliFitness::Partial
                               : HeliFitness::Full;
}

HeliFitness worst_fitness(const sRepairHeli& heli)
{
    HeliFitness worst = HeliFitness::Full;
    for (size_t row = 0; row < REPAIR_ROWS; ++row) {
        if (repair_row_is_stored(row))
            worst = std::max(worst, heli.jobs[row].fitness);
    }
    return worst;
}

void clear_work(sRepairHeli& heli)
{
    for (sRepairJob& job : heli.jobs) {
        job.crew_chiefs = 0;
        job.state = RepairJobState::Waiting;
    }
}

// Work and time for a job at its level: a severe one takes the row's whole.
void set_work(sRepairJob& job, const sRepairRow& row)
{
    const float share = job.level == RepairLevel::Moderate ? MODERATE_SHARE
                        : job.level == RepairLevel::Light  ? LIGHT_SHARE
                                                           : 1.0f;
    const bool damaged = job.level != RepairLevel::None;
    job.work_left = damaged ? row.work_minutes * SECONDS_PER_MINUTE * share : 0.0f;
    job.time_left = damaged ? row.least_minutes * SECONDS_PER_MINUTE * share : 0.0f;
}

void take_heli_damage(size_t index)
{
    sRepairHeli& heli = repairs.helis[index];
    sFlightMember& member = slot(index);
    sRepairHeliReport report{};
    if (repair_hooks.report && repair_hooks.report(member.heli, report)) {
        if (report.dead && report.distance_from_home < RECOVERY_RANGE) {
            member.state = StableState::Recovering;
            heli.recovery_time = camp_get_clock() + report.distance_from_home / RECOVERY_SPEED + RECOVERY_DELAY;
            group_list_clear_entry(member.heli_name.view());
        } else if (report.dead) {
            member.state = StableState::Lost;
        }
        for (size_t row = 0; row < REPAIR_ROWS; ++row) {
            if (!repair_row_is_stored(row))
                continue;
            sRepairJob& job = heli.jobs[row];
            job = {report.damage[row], report.level[row], report.fitness[row], 0, 0.0f, 0.0f, RepairJobState::Waiting};
            set_work(job, repair_row_data(row));
        }
    }
    member.damage_score = worst_fitness(heli);
    heli.in_use = false;
}

size_t list_position_after_heli(u32 heli)
{
    const auto last = std::ranges::find_if(repairs.repair_list.rbegin(), repairs.repair_list.rend(),
                                           [&](const sRepairEntry& entry) { return entry.heli == heli; });
    return last == repairs.repair_list.rend() ? repairs.repair_list.size()
                                              : static_cast<size_t>(repairs.repair_list.rend() - last);
}

RepairAutoStage auto_stage()
{
    const auto any = [](HeliFitness fitness) {
        return std::ranges::any_of(flight_roster.stable,
                                   [&](const sFlightMember& member) { return member.damage_score == fitness; });
    };
    return any(HeliFitness::NotCapable) ? RepairAutoStage::NotCapableFirst
           : any(HeliFitness::Partial)  ? RepairAutoStage::PartialFirst
                                        : RepairAutoStage::Done;
}

std::array<size_t, STABLE_SIZE> priority_order()
{
    std::array<size_t, STABLE_SIZE> order;
    std::iota(order.begin(), order.end(), 0);
    if (repairs.repairs_auto_stage == RepairAutoStage::Done)
        return order;
    std::array<float, STABLE_SIZE> totals{};
    for (size_t heli = 0; heli < STABLE_SIZE; ++heli) {
        if (slot(heli).state != StableState::Available)
            continue;
        for (const sRepairJob& job : repairs.helis[heli].jobs)
            totals[heli] += job.work_left;
    }
    for (size_t next = 1; next < STABLE_SIZE; ++next) {  // insertion sort
        for (size_t at = next; at > 0 && higher_priority(totals, order[at], order[at - 1]); --at)
            std::swap(order[at], order[at - 1]);
    }
    return order;
}

// Where helicopter k's jobs go in the automatic order: after the jobs of the helicopter before it.
size_t automatic_position(size_t heli)
{
    repairs.repairs_auto_stage = auto_stage();
    const std::array<size_t, STABLE_SIZE> order = priority_order();
    const auto found = std::ranges::find(order, heli);
    if (found == order.end()) {
        app_error_box("skarn_before() in repairs stuff :: couldn't find skarn in array, BAD");
        return repairs.repair_list.size();
    }
    if (found == order.begin())
        return 0;
    return list_position_after_heli(static_cast<u32>(*(found - 1)));
}

// Helicopter k's jobs into the list, each at one place, so that they stand in the reverse of the order given.
void add_heli_jobs(size_t heli)
{
    std::array<u32, REPAIR_ROWS> rows;
    std::iota(rows.begin(), rows.end(), 0u);
    const auto& jobs = repairs.helis[heli].jobs;
    size_t position = repairs.repair_list.size();
    if (repairs.automatic) {
        position = automatic_position(heli);
        std::ranges::stable_sort(rows, {}, [&](u32 row) { return jobs[row].level; });
    }
    for (const u32 row : rows) {
        if (repair_row_is_stored(row) && jobs[row].level != RepairLevel::None
            && repairs.repair_list.size() < REPAIR_LIST_MOST)
            repairs.repair_list.insert(repairs.repair_list.begin() + static_cast<std::ptrdiff_t>(position),
                                       {static_cast<u32>(heli), row});
    }
}

bool out_of_action(size_t heli)
{
    return slot(heli).state != StableState::Available || slot(heli).damage_score == HeliFitness::Full;
}

}  // namespace

void heli_update_fit_state(size_t index)
{
    sRepairHeli& heli = repairs.helis[index];
    for (size_t row = 0; row < REPAIR_ROWS; ++row) {
        if (!repair_row_is_stored(row))
            continue;
        const sRepairRow data = repair_row_data(row);
        heli.jobs[row].level = level_of(heli.jobs[row].damage, data);
        heli.jobs[row].fitness = fitness_of(heli.jobs[row].damage, data);
    }
    slot(index).damage_score = worst_fitness(heli);
}

bool higher_priority(const std::array<float, STABLE_SIZE>& totals, size_t a, size_t b)
{
    if (out_of_action(a))
        return false;
    if (out_of_action(b))
        return true;
    const HeliFitness fitness_a = slot(a).damage_score, fitness_b = slot(b).damage_score;
    switch (repairs.repairs_auto_stage) {
    case RepairAutoStage::NotCapableFirst:
        if (fitness_a == HeliFitness::Partial)
            return false;
        if (fitness_b == HeliFitness::Partial)
            return true;
        return totals[a] <= totals[b];
    case RepairAutoStage::PartialFirst:
        if (fitness_a == HeliFitness::NotCapable)
            app_error_box("higher_priority() : shouldn't have NMC helis at this point");
        else if (fitness_b != HeliFitness::Partial)
            app_error_box("repairs stuff...... :: should only have pairs of PMC helis at this point");
        return totals[a] <= totals[b];
    default: app_error_box("repairs stuff:: higher_priority() : unexpected auto_stage"); return false;
    }
}

void repairs_reset()
{
    const double now = camp_get_clock();
    const bool skip = repairs.skip_mission_end;
    repairs = {};
    for (sRepairHeli& heli : repairs.helis)
        heli.recovery_time = now;
    for (sFlightMember& member : flight_roster.stable)
        member.state = StableState::Available;
    repairs.total_chiefs = REPAIRS_CREW_CHIEFS;
    repairs.skip_mission_end = skip;
}

void repair_list_free()
{
    repairs.repair_list.clear();
}

void repairs_sync_flown_helis()
{
    for (size_t index = 0; index < STABLE_SIZE; ++index) {
        const Handle heli = slot(index).heli;
        sRepairHeliReport present{};
        if (!heli || !repair_hooks.report || !repair_hooks.report(heli, present)) {
            slot(index).heli = 0;  // a rescue may have taken it out of the world
            continue;
        }
        for (size_t row = 0; row < REPAIR_ROWS; ++row) {
            const sRepairJob& job = repairs.helis[index].jobs[row];
            const sRepairRow data = repair_row_data(row);
            if (!repair_row_is_stored(row) || data.work_minutes <= 0.0f || job.work_left <= 0.0f)
                continue;  // a row of no work gives no damage
            const float damage = job.work_left / (data.work_minutes * SECONDS_PER_MINUTE) * data.severe;
            if (repair_hooks.set_damage)
                repair_hooks.set_damage(heli, row, damage);
        }
        repairs.helis[index].in_use = true;
        std::erase_if(repairs.repair_list, [&](const sRepairEntry& entry) {
            if (entry.heli != index)
                return false;
            repairs.assigned_chiefs -= static_cast<i32>(repairs.helis[index].jobs[entry.row].crew_chiefs);
            return true;
        });
    }
}

void init_repair_list()
{
    if (repairs.skip_mission_end)
        return;
    for (size_t index = 0; index < STABLE_SIZE; ++index) {
        if (!repairs.helis[index].in_use)
            continue;
        take_heli_damage(index);
        heli_update_fit_state(index);
        sFlightMember& member = slot(index);
        member.entry = nullptr;  // the mission's lists go with it
        member.heli = 0;
    }
    repairs.repair_list.clear();
    for (sRepairHeli& heli : repairs.helis)
        clear_work(heli);
    for (size_t index = 0; index < STABLE_SIZE; ++index) {
        if (!repairs.helis[index].in_use && slot(index).state == StableState::Available)
            add_heli_jobs(index);
    }
    repairs.assigned_chiefs = 0;
}

// Shared with the minute step.
void repairs_add_heli_jobs(size_t heli)
{
    add_heli_jobs(heli);
}

void repairs_clear_work(size_t heli)
{
    clear_work(repairs.helis[heli]);
}
