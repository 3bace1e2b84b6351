// The rules of the helicopter order dialogs: the lists of deployments and pick-ups, and what OK takes from the engage,
// wait, patrol and landing dialogs.
#include "editor/Rules/Orders.h"

#include <algorithm>

#include <fmt/core.h>

#include "editor/Rules/Text.h"

namespace {

template <class Entry, class NameOf>
std::optional<size_t> find_named(const std::vector<Entry>& list, std::string_view name, NameOf name_of)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return name_of(entry) == name; });
    return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

std::string_view deploy_name(const sDeployInfo& entry)
{
    return entry.name;
}

std::string_view pickup_name(const EditorName& entry)
{
    return entry;
}

// The checks that Add and Update share: a name not already listed (by another entry, for an update, as far as the
// first entry of that name tells) and an object that exists or that the user wants all the same.
template <class Entry, class NameOf>
ListEdit check_name(const std::vector<Entry>& list, std::optional<size_t> selected, std::string_view name,
                    const AcceptName& accept, NameOf name_of)
{
    const std::optional<size_t> listed = find_named(list, name, name_of);
    if (listed && listed != selected)
        return ListEdit::AlreadyListed;
    const bool renamed = !selected || name_of(list[*selected]) != name;
    if (renamed && !accept(name))
        return ListEdit::Declined;
    return ListEdit::Done;
}

struct sDeployFields {
    std::string name;
    float x, z;
};

std::optional<sDeployFields> deploy_fields(std::string_view name, std::string_view x, std::string_view z)
{
    const std::optional<float> east = text_scan_strict(x), north = text_scan_strict(z);
    if (name.empty() || !east || !north)
        return std::nullopt;
    return sDeployFields{text_clip_name(name), *east, *north};
}

}  // namespace

std::string already_listed_text(std::string_view name)
{
    return fmt::format("Object <{}> already on list", name);
}

std::string missing_object_text(std::string_view name)
{
    return fmt::format("Object <{}> does not exist", name);
}

ListEdit deploy_add(std::vector<sDeployInfo>& list, std::string_view name, std::string_view x, std::string_view z,
                    const AcceptName& accept)
{
    const std::optional<sDeployFields> fields = deploy_fields(name, x, z);
    if (!fields)
        return ListEdit::Ignored;
    const ListEdit answer = check_name(list, std::nullopt, fields->name, accept, deploy_name);
    if (answer == ListEdit::Done) {
        sDeployInfo& deployment = list.emplace_back();
        deployment.name = fields->name;
        deployment.position = {fields->x, 0.0f, fields->z};
    }
    return answer;
}

ListEdit deploy_update(std::vector<sDeployInfo>& list, std::optional<size_t> selected, std::string_view name,
                       std::string_view x, std::string_view z, const AcceptName& accept)
{
    const std::optional<sDeployFields> fields = deploy_fields(name, x, z);
    if (!selected || *selected >= list.size() || !fields)
        return ListEdit::Ignored;
    const ListEdit answer = check_name(list, selected, fields->name, accept, deploy_name);
    if (answer == ListEdit::Done) {
        sDeployInfo& deployment = list[*selected];
        deployment.name = fields->name;
        deployment.position.x = fields->x;
        deployment.position.z = fields->z;
    }
    return answer;
}

std::string deploy_line(const sDeployInfo& deployment)
{
    return fmt::format("{} {:6.1f} {:6.1f}", deployment.name.view(), deployment.position.x, deployment.position.z);
}

ListEdit pickup_add(std::vector<EditorName>& list, std::string_view typed, const AcceptName& accept)
{
    const std::string name = text_clip_name(typed);
    if (name.empty())
        return ListEdit::Ignored;
    const ListEdit answer = check_name(list, std::nullopt, name, accept, pickup_name);
    if (answer == ListEdit::Done)
        list.emplace_back() = name;
    return answer;
}

ListEdit pickup_update(std::vector<EditorName>& list, std::optional<size_t> selected, std::string_view typed,
                       const AcceptName& accept)
{
    const std::string name = text_clip_name(typed);
    if (!selected || *selected >= list.size() || name.empty())
        return ListEdit::Ignored;
    const ListEdit answer = check_name(list, selected, name, accept, pickup_name);
    if (answer == ListEdit::Done)
        list[*selected] = name;
    return answer;
}

void engage_accept(sEngageInfo& engage, std::optional<u32> target_type, std::string_view range)
{
    if (target_type && *target_type < ENGAGE_TARGET_LABELS.size())
        engage.type = *target_type;
    if (const std::optional<float> metres = text_scan_strict(range))
        engage.range = *metres;
}

bool wait_names_object(u32 kind)
{
    return kind >= 2 && kind <= 4;
}

WaitRefusal wait_accept(sWaitInfo& wait, std::optional<u32> kind, std::string_view time, std::string_view typed,
                        std::string_view range, const AcceptName& accept)
{
    if (kind && *kind < WAIT_KIND_LABELS.size())
        wait.kind = *kind;
    if (!wait_names_object(wait.kind)) {
        wait.name = NO_OBJECT_NAME;
        if (const std::optional<float> seconds = text_scan_strict(time))
            wait.time = *seconds;
        return WaitRefusal::None;
    }
    const std::string name = text_clip_name(typed);
    if (name.empty() || name == NO_OBJECT_NAME)
        return WaitRefusal::InvalidName;
    if (name != wait.name.view() && !accept(name))
        return WaitRefusal::Declined;
    wait.name = name;
    if (const std::optional<float> metres = text_scan_strict(range))
        wait.range = *metres;
    return WaitRefusal::None;
}

void patrol_accept(sPatrolInfo& patrol, std::optional<u32> cycles_item)
{
    if (cycles_item && *cycles_item <= PATROL_CYCLES_MAX)
        patrol.cycles = *cycles_item;
}

void land_accept(std::array<Vec3, LANDING_PLACES>& places, std::span<const sLandRow, LANDING_PLACES> rows)
{
    for (size_t row = 0; row < LANDING_PLACES; ++row) {
        if (const std::optional<float> x = text_scan_lenient(rows[row].x))
            places[row].x = *x;
        if (const std::optional<float> z = text_scan_lenient(rows[row].z))
            places[row].z = *z;
    }
}
