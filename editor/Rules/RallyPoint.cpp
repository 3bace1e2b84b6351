// The rules of the rally point dialog: the rally point's re-arming and refuelling sites.
#include "editor/Rules/RallyPoint.h"

#include <fmt/core.h>

#include "editor/Rules/Text.h"

void rally_add_site(sRallyPointInfo& rally)
{
    Vec3 site = rally.position;
    site.x += 2.0f * static_cast<float>(rally.landing_positions.size() + 1);
    rally.landing_positions.push_back(site);
}

bool rally_update_site(sRallyPointInfo& rally, std::optional<size_t> selected, std::string_view x, std::string_view z)
{
    const std::optional<float> east = text_scan_lenient(x), north = text_scan_lenient(z);
    if (!east || !north || !selected || *selected >= rally.landing_positions.size())
        return false;
    rally.landing_positions[*selected].x = *east;
    rally.landing_positions[*selected].z = *north;
    return true;
}

std::string rally_site_line(const Vec3& site)
{
    return fmt::format("{:6.1f} {:6.1f}", site.x, site.z);
}

void rally_accept(sRallyPointInfo& rally, std::string_view name, std::string_view x, std::string_view z)
{
    rally.name = text_clip_name(name);
    if (const std::optional<float> east = text_scan_lenient(x))
        rally.position.x = *east;
    if (const std::optional<float> north = text_scan_lenient(z))
        rally.position.z = *north;
    rally.cancelled = false;
}
