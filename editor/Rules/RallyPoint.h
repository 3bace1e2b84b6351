// The rules of the rally point dialog: the rally point's re-arming and refuelling sites. Site changes are made at
// once, as the dialog shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Shared/Editor/Interchange.h"

// A new site, 2 metres further along x than the one before it was made.
void rally_add_site(sRallyPointInfo& rally);
// Moves the selected site to the typed x and z; false when either does not begin with a number.
bool rally_update_site(sRallyPointInfo& rally, std::optional<size_t> selected, std::string_view x, std::string_view z);
std::string rally_site_line(const Vec3& site);
void rally_accept(sRallyPointInfo& rally, std::string_view name, std::string_view x, std::string_view z);
