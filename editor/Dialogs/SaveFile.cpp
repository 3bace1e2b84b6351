// "Save Editor File...": a name for the world or mission file to save, in the folder that the caller's buffer names or
// in another that the user goes to from there.
#include "editor/Dialogs/SaveFile.h"

#include <cstring>
#include <string>
#include <vector>

#include <imgui.h>

#include "editor/Dialogs/MessageBox.h"
#include "editor/Gui/Dialog.h"
#include "editor/Gui/Widgets.h"
#include "editor/Rules/SaveFile.h"
#include "editor/Shell/Editor.h"

namespace {

struct sFileFilter {
    const char* description;
    const char* pattern;
};
constexpr sFileFilter WORLD_FILES = {"World Data Files (*.dat)", "*.dat"};
constexpr sFileFilter MISSION_FILES = {"Mission Data File (*.mis)", "*.mis"};

struct sSaveFile : sDialog {
    sSaveFile(const sSavePlace& place, const sFileFilter& given_filter, size_t given_size)
        : sDialog("Save Editor File..."), folder(place.folder), name(place.name), filter(given_filter), size(given_size)
    {
        fill();
    }

    // The folders and the files of the pattern in the folder shown.
    void fill()
    {
        std::vector<sEditorFileEntry> listed;
        const sEditorHost& host = *editor().init.host;
        if (!host.list_folder || !host.list_folder(folder.c_str(), filter.pattern, &listed))
            listed.clear();
        entries = save_entries(!save_folder_up(folder), listed);
        lines.clear();
        for (const sSaveEntry& entry : entries)
            lines.push_back(save_entry_line(entry));
        chosen.reset();
        recentre = true;
    }

    void go(std::string next)
    {
        folder = std::move(next);
        name.clear();
        fill();
    }

    // A double click: into a folder, or up; a file is saved again.
    void open_entry(const sSaveEntry& entry)
    {
        if (entry.kind == SaveEntryKind::File)
            ok();
        else
            go(entry.kind == SaveEntryKind::Up ? save_folder_up(folder).value_or("")
                                               : save_folder_into(folder, entry.name));
    }

    void draw() override
    {
        gui_label_width(110.0f);
        gui_text("Save in: " + (folder.empty() ? std::string(".") : folder));
        const sListResult picked = gui_list("", lines, chosen, 360.0f, 10);
        if (picked.changed && chosen && entries[*chosen].kind == SaveEntryKind::File)
            name = entries[*chosen].name;
        if (picked.activated && chosen)
            later([this, entry = entries[*chosen]] { open_entry(entry); });
        if (ImGui::IsWindowAppearing())
            ImGui::SetKeyboardFocusHere();  // the name is what the user types first
        gui_edit("File &name:", name, true, 255, 250.0f);
        gui_text(std::string("Save as type:  ") + filter.description);
    }

    bool accept() override
    {
        const sSaveAnswer answer = save_answer(name, entries, filter.pattern);
        switch (answer.step) {
        case SaveStep::Nothing: return false;
        case SaveStep::Refused: dlg_message_box(SAVE_NAME_REFUSAL, EditorMessageKind::Error); return false;
        case SaveStep::Up: go(save_folder_up(folder).value_or("")); return false;
        case SaveStep::Into: go(save_folder_into(folder, answer.name)); return false;
        case SaveStep::Save: break;
        }
        if (answer.replaces
            && !dlg_message_box(answer.name + " already exists.\nDo you want to replace it?", "Save Editor File...",
                                EditorMessageKind::Question))
            return false;
        chosen_path = folder + answer.name;
        if (chosen_path.size() + 1 > size) {
            dlg_message_box("The file name is too long.", EditorMessageKind::Error);
            return false;
        }
        return true;
    }

    std::string folder, name;
    sFileFilter filter;
    size_t size;
    std::vector<sSaveEntry> entries;
    std::vector<std::string> lines;
    std::optional<size_t> chosen;
    std::string chosen_path;
};

}  // namespace

int editor_save_file_dialog(char* path, size_t size, bool mission)
{
    // The buffer names the folder to start in, or a file in it, whose name is then offered again.
    const sSavePlace place = save_place({path, strnlen(path, size)});
    path[0] = '\0';
    sSaveFile dialog(place, mission ? MISSION_FILES : WORLD_FILES, size);
    if (dialog_run(dialog) != 1)
        return 0;
    std::memcpy(path, dialog.chosen_path.c_str(), dialog.chosen_path.size() + 1);
    return 1;
}
