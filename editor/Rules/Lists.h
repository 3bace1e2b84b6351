// How the dialogs' lists take a new entry: in front of the selected one, or at the end without a selection.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

template <class Entry>
void list_insert(std::vector<Entry>& list, std::optional<size_t> before, Entry entry)
{
    const size_t at = before && *before < list.size() ? *before : list.size();
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
}
