// "repairs.dat": the stable's repair jobs, the list and the crew chiefs (docs/formats/campaign-team.md). Every field
// is checked before the repairs take any of it.
#include <cmath>

#include "SDK/GEN/Streams/Stream.h"
#include "Shared/Token/Blocks.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Core/Reports.h"

namespace {

constexpr float MOST_WORK = 1.0e7f;  // chief-seconds or seconds: far beyond any row's
constexpr i32 MOST_HOURLY_USAGE = REPAIRS_CREW_CHIEFS * static_cast<i32>(REPAIRS_MINUTES_IN_HOUR);

struct sRead {
    sRepairState state;
    std::array<StableState, STABLE_SIZE> stable;
    std::string problem;
};

bool amount(float value)
{
    return std::isfinite(value) && value >= 0.0f && value <= MOST_WORK;
}

bool fail(sRead& read, std::string problem)
{
    read.problem = std::move(problem);
    return false;
}

bool read_job(sTokenFile& file, sRead& read, sRepairJob& job)
{
    i32 level;
    if (!read_values(file, job.damage, level, job.crew_chiefs, job.work_left, job.time_left))
        return fail(read, "a repair job is cut short");
    if (!std::isfinite(job.damage) || job.damage < 0.0f || level < 0 || level > 3
        || job.crew_chiefs > static_cast<u32>(REPAIRS_CREW_CHIEFS) || !amount(job.work_left) || !amount(job.time_left))
        return fail(read, "a repair job is out of range");
    job.level = static_cast<RepairLevel>(level);
    return true;
}

bool read_heli(sTokenFile& file, sRead& read, size_t index)
{
    sRepairHeli& heli = read.state.helis[index];
    i32 in_use, state;
    float recovery;
    if (!read_values(file, in_use, state, heli.spare, recovery))
        return fail(read, "a helicopter is cut short");
    if (in_use < 0 || in_use > 1 || state < 0 || state > 2 || !std::isfinite(recovery))
        return fail(read, "a helicopter is out of range");
    heli.in_use = in_use != 0;
    heli.recovery_time = recovery;
    read.stable[index] = static_cast<StableState>(state);
    for (size_t row = 0; row < REPAIR_ROWS; ++row) {
        if (repair_row_is_stored(row) && !read_job(file, read, heli.jobs[row]))
            return false;
    }
    return true;
}

bool read_list(sTokenFile& file, sRead& read)
{
    u32 count;
    if (!read_count(file, count, REPAIR_LIST_MOST))
        return fail(read, "the list's count is wrong");
    for (u32 item = 0; item < count; ++item) {
        sRepairEntry entry;
        if (!read_values(file, entry.heli, entry.row))
            return fail(read, "the list is cut short");
        if (entry.heli >= STABLE_SIZE || entry.row >= REPAIR_ROWS || !repair_row_is_stored(entry.row)
            || std::ranges::find(read.state.repair_list, entry) != read.state.repair_list.end())
            return fail(read, "a job of the list is out of range");
        read.state.repair_list.push_back(entry);
    }
    return true;
}

bool read_chiefs(sTokenFile& file, sRead& read)
{
    sRepairState& state = read.state;
    if (!read_values(file, state.hourly_usage, state.workload, state.total_chiefs, state.minute_counter))
        return fail(read, "the crew chiefs are cut short");
    const bool usage_sound =
        std::ranges::all_of(state.hourly_usage, [](i32 hour) { return hour >= 0 && hour <= MOST_HOURLY_USAGE; });
    if (!usage_sound || state.workload < 0 || state.workload > 3 || state.total_chiefs < 0
        || state.total_chiefs > REPAIRS_CREW_CHIEFS || state.minute_counter >= REPAIRS_MINUTES_IN_HOUR)
        return fail(read, "the crew chiefs are out of range");
    return true;
}

bool read_all(sTokenFile& file, sRead& read)
{
    for (size_t heli = 0; heli < STABLE_SIZE; ++heli) {
        if (!read_heli(file, read, heli))
            return false;
    }
    return read_list(file, read) && read_chiefs(file, read);
}

bool write_all(sTokenFile& file)
{
    for (size_t index = 0; index < STABLE_SIZE; ++index) {
        const sRepairHeli& heli = repairs.helis[index];
        if (!write_values(file, static_cast<i32>(heli.in_use), static_cast<i32>(flight_roster.stable[index].state),
                          heli.spare, static_cast<float>(heli.recovery_time)))
            return false;
        for (size_t row = 0; row < REPAIR_ROWS; ++row) {
            const sRepairJob& job = heli.jobs[row];
            if (repair_row_is_stored(row)
                && !write_values(file, job.damage, static_cast<i32>(job.level), job.crew_chiefs, job.work_left,
                                 job.time_left))
                return false;
        }
    }
    if (!write_value(file, static_cast<u32>(repairs.repair_list.size())))
        return false;
    for (const sRepairEntry& entry : repairs.repair_list) {
        if (!write_values(file, entry.heli, entry.row))
            return false;
    }
    return write_values(file, repairs.hourly_usage, repairs.workload, repairs.total_chiefs, repairs.minute_counter);
}

}  // namespace

bool Read_Maintenance(std::string_view name, std::string_view dir)
{
    const std::string path = path_join(dir, name);
    const TokenFilePtr file = stoken_open(path);
    if (!file)
        return report_failure("cannot open {}", path);
    sRead read{};
    if (!read_all(*file, read))
        return report_failure("Bad repairs file {}: {} ({})", path, read.problem, file->where());
    if (!repairs.repair_list.empty())
        world_log("Read_Maintenance(): repair_list not empty (num items: {})", repairs.repair_list.size());
    const bool skip = repairs.skip_mission_end;
    repairs = std::move(read.state);
    repairs.skip_mission_end = skip;
    for (size_t heli = 0; heli < STABLE_SIZE; ++heli) {
        flight_roster.stable[heli].state = read.stable[heli];
        heli_update_fit_state(heli);
    }
    // The first tick after a load switches to the mode that the campaign is in.
    repairs.automatic = repair_links.manual_mode && repair_links.manual_mode();
    repairs.assigned_chiefs = 0;
    for (const sRepairEntry& entry : repairs.repair_list)
        repairs.assigned_chiefs += static_cast<i32>(repairs.helis[entry.heli].jobs[entry.row].crew_chiefs);
    return true;
}

bool Write_Maintenance(std::string_view name, std::string_view dir)
{
    const std::string path = path_join(dir, name);
    const bool written = write_token_file(path, SFT_WRITE_TEXT, REPAIRS_FILE_TYPE, REPAIRS_FILE_VERSION, write_all);
    return written || report_failure("cannot open {}", path);
}
