#include "editor/Dialogs/SaveFile.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <imgui.h>

#include "editor/Dialogs/MessageBox.h"
#include "editor/Gui/Dialog.h"
#include "editor/Gui/Widgets.h"
#include "editor/Shell/Editor.h"

namespace {

struct sFileFilter {
    const char* description;
    const char* pattern;
};
constexpr sFileFilter WORLD_FILES = {"World Data Files (*.dat)", "*.dat"};
constexpr sFileFilter MISSION_FILES = {"Mission Data File (*.mis)", "*.mis"};

bool same_name(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

struct sSaveFile : sDialog {
    sSaveFile(std::string given_folder, const sFileFilter& given_filter, size_t given_size)
        : sDialog("Save Editor File..."), folder(std::move(given_folder)), filter(given_filter), size(given_size)
    {
        std::vector<sEditorFileEntry> entries;
        const sEditorHost& host = *editor().init.host;
        if (host.list_folder && host.list_folder(this->folder.c_str(), filter.pattern, &entries))
            for (const sEditorFileEntry& entry : entries)
                if (!entry.folder)
                    files.emplace_back(entry.name.view());
    }

    void draw() override
    {
        gui_label_width(110.0f);
        gui_text("Save in: " + (folder.empty() ? std::string(".") : folder));
        if (gui_list("", files, chosen, 360.0f, 10).changed && chosen)
            name = files[*chosen];
        if (ImGui::IsWindowAppearing())
            ImGui::SetKeyboardFocusHere();  // the name is what the user types first
        gui_edit("File &name:", name, true, 255, 250.0f);
        gui_text(std::string("Save as type:  ") + filter.description);
    }

    bool accept() override
    {
        std::string file = name;
        if (file.empty() || file.find("..") != std::string::npos)
            return false;
        const std::string_view extension = std::string_view(filter.pattern).substr(1);  // ".dat" or ".mis"
        if (file.find('.') == std::string::npos)
            file += extension;
        if (std::any_of(files.begin(), files.end(), [&](const std::string& f) { return same_name(f, file); })
            && !message_box(file + " already exists.\nDo you want to replace it?", "Save Editor File...",
                            EditorMessageKind::Question))
            return false;
        chosen_path = folder + file;
        if (chosen_path.size() + 1 > size) {
            message_box("The file name is too long.", EditorMessageKind::Error);
            return false;
        }
        return true;
    }

    std::string folder;
    sFileFilter filter;
    size_t size;
    std::vector<std::string> files;
    std::optional<size_t> chosen;
    std::string name, chosen_path;
};

}  // namespace

int editor_save_file_dialog(char* path, size_t size, bool mission)
{
    // The buffer names the folder to start in, or a file in it, whose name is then offered again.
    std::string folder(path, strnlen(path, size)), name;
    const size_t separator = folder.find_last_of("\\/");
    const std::string last = folder.substr(separator == std::string::npos ? 0 : separator + 1);
    if (last.find('.') != std::string::npos) {
        name = last;
        folder.resize(folder.size() - last.size());
    } else if (!last.empty()) {
        folder += '\\';
    }
    path[0] = '\0';
    sSaveFile dialog(folder, mission ? MISSION_FILES : WORLD_FILES, size);
    dialog.name = name;
    if (dialog_run(dialog) != 1)
        return 0;
    std::memcpy(path, dialog.chosen_path.c_str(), dialog.chosen_path.size() + 1);
    return 1;
}
