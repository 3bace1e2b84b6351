// The names that the editor's lists give to new and unnamed things, and how the lists show what they hold.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Types.h"

// The highest number that a new group's name may bear.
constexpr u32 FREE_NAME_LAST = 998;

// `prefix` followed by the smallest number from 0 that `taken` does not bear, or nothing when 0 to 998 are all
// taken ("Group1" when "Group0" and "Group2" exist).
std::optional<std::string> names_first_free(std::string_view prefix,
                                            const std::function<bool(std::string_view)>& taken);

// How a list of waypoints shows one: its name, or "Waypoint n", counted from 1 among the unnamed ones.
std::string names_waypoint_label(std::string_view name, u32& unnamed_so_far);

// A line of the object list: number, name and type.
std::string names_object_list_line(u32 number, std::string_view name, std::string_view type);

// What the name entry does on OK.
enum class NameEntry { Unchanged, Accepted, Taken };

// `exists` asks the game whether an object bears the name; an unchanged name is not asked about.
NameEntry names_entry_answer(std::string_view entry_name, std::string_view typed,
                             const std::function<bool(std::string_view)>& exists);
