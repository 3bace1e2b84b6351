// The editor's save: where to, the world file or the mission file with the objectives that it takes along, and a
// word of how it went.
#include "Source/Editor/EditorSave.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Platform/Files.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Settings.h"
#include "Source/Editor/EditorMode.h"
#include "Source/Editor/WorldEdits.h"
#include "Source/Mission/Objectives.h"
#include "Source/World/WorldDb.h"

namespace {

std::string score_file_of(std::string_view mission)
{
    return std::string(mission.substr(0, mission.rfind('.'))) + std::string(SCORE_FILE_EXTENSION);
}

// A mission saved under a name of its own takes the objectives of the one that is flown, so that it flies with them;
// a score file that is already there is the player's own and stays. False when it could not be written.
bool keep_score_file(std::string_view mission_path)
{
    const std::string own = score_file_of(mission_path);
    if (game_settings.mission_file.empty() || files_exist(own))
        return true;
    const std::optional<std::string> objectives = files_read_all(data_path(score_file_of(game_settings.mission_file)));
    return !objectives || files_write_all(own, *objectives);
}

// A save of the mission file leaves out what the editor changed among the world file's objects: the user is told and
// may go back to save the world file first. True to go on.
bool world_edits_left_out()
{
    const size_t edits = editor_unsaved_world_edits();
    if (edits == 0)
        return true;
    const bool one = edits == 1;
    const std::string text = (one ? std::string("An object of the world file was")
                                  : std::to_string(edits) + " objects of the world file were")
                             + " changed since that file was saved, and the mission file, which is being saved, leaves "
                             + (one ? "the change" : "the changes") + " out: to keep " + (one ? "it" : "them")
                             + ", press W and save the world file with Ctrl+S.\n\nSave the mission file now?";
    return editor_ask(EditorCommand::MessageBox, reinterpret_cast<std::intptr_t>(text.c_str()),
                      static_cast<std::intptr_t>(EditorMessageKind::Question))
           != 0;
}

void tell(const std::string& text, EditorMessageKind kind)
{
    editor_ask(EditorCommand::MessageBox, reinterpret_cast<std::intptr_t>(text.c_str()),
               static_cast<std::intptr_t>(kind));
}

// The dialog starts in the game's data folder, shown as this system writes paths. False when it was cancelled.
bool ask_save_path(bool world, char (&path)[EDITOR_PATH_SIZE])
{
    std::string folder = game_folders.data;
    std::ranges::replace(folder, '\\', '/');
    folder.copy(path, std::min<size_t>(folder.size(), EDITOR_PATH_SIZE - 1));
    const bool chosen = editor_ask(world ? EditorCommand::SaveWorld : EditorCommand::SaveMission,
                                   reinterpret_cast<std::intptr_t>(path), EDITOR_PATH_SIZE);
    path[EDITOR_PATH_SIZE - 1] = '\0';
    return chosen;
}

// The file that could not be written, if any: the one chosen, or beside a mission the objectives that it takes along.
std::optional<std::string> write_edited_file(bool world, const char* path)
{
    save_kind = world ? SaveKind::World : SaveKind::Mission;
    if (!world_db || !worlddb_save(*world_db, path))
        return path;
    if (!world && !keep_score_file(path))
        return score_file_of(path);
    return std::nullopt;
}

// In the system's words, where it gave any.
std::string why_not_saved()
{
    const std::string why = files_last_failure();
    return why.empty() ? "." : ": " + why + ".";
}

}  // namespace

bool editor_save()
{
    const bool world = editor_edit_target() == EditorTarget::WorldFile;
    if (!world && !world_edits_left_out())
        return false;
    char path[EDITOR_PATH_SIZE] = {};
    if (!ask_save_path(world, path))
        return false;
    const std::optional<std::string> unsaved = write_edited_file(world, path);
    if (!unsaved && world)
        editor_world_saved();
    tell(unsaved ? "The file " + *unsaved + " could not be saved" + why_not_saved()
                 : std::string(world ? "The world file is" : "The mission is") + " saved as " + path + ".",
         unsaved ? EditorMessageKind::Error : EditorMessageKind::Information);
    return !unsaved;
}
