// The rules of the save dialog: the folder that it shows, what its list holds, and what OK does with the typed name.
#include "editor/Rules/SaveFile.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr char SEPARATOR = '/';

bool is_separator(char c)
{
    return c == '\\' || c == '/';
}

bool same_name(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

const sSaveEntry* listed(const std::vector<sSaveEntry>& entries, SaveEntryKind kind, std::string_view name)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const sSaveEntry& entry) {
        return entry.kind == kind && same_name(entry.name, name);
    });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

sSavePlace save_place(std::string_view given)
{
    std::string slashed(given);  // shown as this system writes paths
    std::ranges::replace(slashed, '\\', SEPARATOR);
    const std::string_view path = slashed;
    sSavePlace place;
    const size_t separator = path.find_last_of("\\/");
    const std::string_view last = path.substr(separator == std::string_view::npos ? 0 : separator + 1);
    place.folder = path.substr(0, path.size() - last.size());
    if (last.find('.') != std::string_view::npos)
        place.name = last;
    else if (!last.empty())
        place.folder = save_folder_into(place.folder, last);
    return place;
}

std::optional<std::string> save_folder_up(std::string_view folder)
{
    while (!folder.empty() && is_separator(folder.back()))
        folder.remove_suffix(1);
    if (folder.empty())
        return std::nullopt;
    const size_t separator = folder.find_last_of("\\/");
    return std::string(separator == std::string_view::npos ? std::string_view() : folder.substr(0, separator + 1));
}

std::string save_folder_into(std::string_view folder, std::string_view inner)
{
    std::string path(folder);
    if (!path.empty() && !is_separator(path.back()))
        path += SEPARATOR;
    return path + std::string(inner) + SEPARATOR;
}

std::vector<sSaveEntry> save_entries(bool at_top, const std::vector<sEditorFileEntry>& listed)
{
    std::vector<sSaveEntry> entries;
    if (!at_top)
        entries.push_back({SaveEntryKind::Up, ".."});
    for (const bool folders : {true, false})
        for (const sEditorFileEntry& entry : listed)
            if (entry.folder == folders)
                entries.push_back(
                    {folders ? SaveEntryKind::Folder : SaveEntryKind::File, std::string(entry.name.view())});
    return entries;
}

std::string save_entry_line(const sSaveEntry& entry)
{
    return entry.kind == SaveEntryKind::File ? entry.name : "[" + entry.name + "]";
}

sSaveAnswer save_answer(std::string_view typed, const std::vector<sSaveEntry>& entries, std::string_view pattern)
{
    if (typed == ".." && listed(entries, SaveEntryKind::Up, ".."))
        return {SaveStep::Up, {}, false};
    if (const sSaveEntry* folder = listed(entries, SaveEntryKind::Folder, typed))
        return {SaveStep::Into, folder->name, false};
    if (typed.empty())
        return {SaveStep::Nothing, {}, false};
    if (typed.find("..") != std::string_view::npos || typed.find_first_of("\\/") != std::string_view::npos)
        return {SaveStep::Refused, {}, false};
    std::string file(typed);
    if (file.find('.') == std::string::npos)
        file += pattern.substr(pattern.find('.'));  // ".dat" or ".mis"
    return {SaveStep::Save, file, listed(entries, SaveEntryKind::File, file) != nullptr};
}
