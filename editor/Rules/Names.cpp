// The names that the editor's lists give to new and unnamed things, and how the lists show what they hold.
#include "editor/Rules/Names.h"

#include <fmt/core.h>

std::optional<std::string> names_first_free(std::string_view prefix, const std::function<bool(std::string_view)>& taken)
{
    for (u32 number = 0; number <= FREE_NAME_LAST; ++number) {
        std::string name = fmt::format("{}{}", prefix, number);
        if (!taken(name))
            return name;
    }
    return std::nullopt;
}

std::string names_waypoint_label(std::string_view name, u32& unnamed_so_far)
{
    return name.empty() ? fmt::format("Waypoint {}", ++unnamed_so_far) : std::string(name);
}

std::string names_object_list_line(u32 number, std::string_view name, std::string_view type)
{
    return fmt::format("{} : {}  ({})", number, name, type);
}

NameEntry names_entry_answer(std::string_view entry_name, std::string_view typed,
                             const std::function<bool(std::string_view)>& exists)
{
    if (typed == entry_name)
        return NameEntry::Unchanged;
    return exists(typed) ? NameEntry::Taken : NameEntry::Accepted;
}
