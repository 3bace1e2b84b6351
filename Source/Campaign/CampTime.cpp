// The campaign's clock texts and the times that its files give.
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "SDK/GEN/Base/TimeUnits.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Core/Reports.h"

namespace {

constexpr i64 MOST_DAYS = 999;
constexpr i64 MOST_CLOCK_DAYS = 9;          // the shipped campaigns end on their eighth day
constexpr double MOST_FILE_SECONDS = 1e15;  // far beyond the clock's limit, and exact in a double

struct sTimeParts {
    i64 days, hours, minutes, seconds;
};

// The texts without days (formats 5 and 6) count every hour; those with days wrap the hours at 24.
bool shows_days(i32 format)
{
    return format != 5 && format != 6;
}

sTimeParts split(double seconds, bool wrap_hours)
{
    const double bounded = std::isfinite(seconds) ? std::clamp(seconds, -MOST_FILE_SECONDS, MOST_FILE_SECONDS) : 0.0;
    const i64 t = std::llrint(bounded);
    const i64 hours = t / SECONDS_PER_HOUR;
    return {t / SECONDS_PER_DAY, wrap_hours ? hours % HOURS_PER_DAY : hours, t / SECONDS_PER_MINUTE % MINUTES_PER_HOUR,
            t % SECONDS_PER_MINUTE};
}

std::string format_parts(i32 format, const sTimeParts& p)
{
    switch (format) {
    case 2: return fmt::format("{}:{:02}:{:02}", p.days, p.hours, p.minutes);
    case 5: return fmt::format("{:02}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
    case 6: return fmt::format("{:02}:{:02}", p.hours, p.minutes);
    default: return fmt::format("{}:{:02}:{:02}:{:02}", p.days, p.hours, p.minutes, p.seconds);
    }
}

}  // namespace

std::string ctime_to_timestr(i32 format, double seconds)
{
    const sTimeParts parts = split(seconds, shows_days(format));
    if (parts.days > MOST_DAYS)
        app_error_box("Implausible time passed to ctime_to_timestr");
    return format_parts(format, parts);
}

std::string get_camp_timestr(i32 format)
{
    const sTimeParts parts = split(campaign.clock, true);
    if (parts.days > MOST_CLOCK_DAYS)
        app_error_box("Implausible time in get_camp_timestr");
    return format_parts(format == 2 || format == 5 ? format : 0, parts);
}

double camp_parse_time(std::string_view text)
{
    constexpr double UNITS[] = {SECONDS_PER_DAY, SECONDS_PER_HOUR, SECONDS_PER_MINUTE, 1};
    double total = 0.0;
    for (double unit : UNITS) {
        double part = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), part);
        if (error != std::errc() && error != std::errc::result_out_of_range)
            break;
        if (std::isfinite(part))
            total += part * unit;
        text.remove_prefix(static_cast<size_t>(end - text.data()));
        if (!text.starts_with(':'))
            break;
        text.remove_prefix(1);
    }
    return std::isfinite(total) ? std::clamp(total, -MOST_FILE_SECONDS, MOST_FILE_SECONDS) : 0.0;
}

i32 camp_mission_name_flags(std::string_view file_name)
{
    const std::string_view name = file_name.substr(0, file_name.find('.'));
    i32 code = 3;
    if (!name.empty() && (name[0] == 'B' || name[0] == 'b'))
        code = 2;
    else if (!name.empty() && (name[0] == 'T' || name[0] == 't'))
        code = 1;
    const std::string_view kind = name.size() >= 4 ? name.substr(1, 3) : std::string_view();
    code += kind == "mis" ? 4 : kind == "res" ? 8 : 12;
    const auto number = [](std::string_view text) {
        u32 value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return static_cast<i32>(value & 0xffffff);
    };
    const std::string_view rest = name.size() > 4 ? name.substr(4) : std::string_view();
    const size_t underscore = rest.find('_');
    code = static_cast<i32>(static_cast<u32>(code) + static_cast<u32>(number(rest.substr(0, underscore))) * 16u);
    if (underscore != std::string_view::npos)
        code = static_cast<i32>(static_cast<u32>(code) + static_cast<u32>(number(rest.substr(underscore + 1))) * 256u);
    return code;
}
