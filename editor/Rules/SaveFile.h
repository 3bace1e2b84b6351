// The rules of the save dialog: the folder that it shows, what its list holds, and what OK does with the typed name.
// Folders are named from the game's own, each ending in a separator; "" is the game's folder itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Editor/Plugin.h"

// Where the caller's buffer points: the folder, with forward slashes, and a file's name when the buffer names one.
struct sSavePlace {
    std::string folder, name;
};
sSavePlace save_place(std::string_view path);

// The folder above, or none at the top; a folder inside.
std::optional<std::string> save_folder_up(std::string_view folder);
std::string save_folder_into(std::string_view folder, std::string_view inner);

// The list's lines: the folder above (but at the top), the folders inside, then the files, as the host lists them.
enum class SaveEntryKind { Up, Folder, File };
struct sSaveEntry {
    SaveEntryKind kind;
    std::string name;
};
std::vector<sSaveEntry> save_entries(bool at_top, const std::vector<sEditorFileEntry>& listed);
std::string save_entry_line(const sSaveEntry& entry);

// What OK does with the typed name: goes into a listed folder (or up, for ".."), saves a file (with the pattern's
// extension when the name has none), nothing for an empty name, or refuses a name that would put the file in another
// folder (one with a slash or "..").
enum class SaveStep { Nothing, Into, Up, Save, Refused };
// What a refused name is told.
constexpr std::string_view SAVE_NAME_REFUSAL =
    "A file name may hold no \"/\", \"\\\" or \"..\": the file is saved in the folder shown. To save it in another "
    "folder, open that folder in the list.";
struct sSaveAnswer {
    SaveStep step;
    std::string name;  // the folder's, or the file's
    bool replaces;     // a listed file has that name
};
sSaveAnswer save_answer(std::string_view typed, const std::vector<sSaveEntry>& entries, std::string_view pattern);
