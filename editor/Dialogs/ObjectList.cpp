// The list of world objects that the game hands over, by number, name and type, renamed one at a time; and the name
// entry that renames one object, refusing a name that another object bears.
#include "editor/Dialogs/ObjectList.h"

#include <algorithm>
#include <vector>

#include <imgui.h>

#include "editor/Dialogs/MessageBox.h"
#include "editor/Gui/Dialog.h"
#include "editor/Gui/Widgets.h"
#include "editor/Rules/Names.h"
#include "editor/Rules/Text.h"
#include "editor/Shell/Editor.h"

namespace {

// The game's name table is asked, which holds the names kept for squads being made as well as the objects'.
bool object_named(std::string_view name)
{
    const auto names = editor_callbacks().object_names;
    char buffer[EDITOR_NAMES_SIZE] = {};
    name.copy(buffer, std::min(name.size(), sizeof buffer - 1));
    return names && names(0, EDITOR_NAMES_IN_TABLE, buffer, sizeof buffer) != nullptr;
}

struct sNameEntry : sDialog {
    explicit sNameEntry(const std::string& name) : sDialog("Name"), typed(name) { title_bar = false; }

    void draw() override
    {
        if (ImGui::IsWindowAppearing())
            ImGui::SetKeyboardFocusHere();
        gui_label_width(0.0f);
        gui_edit("", typed, true, EDITOR_NAME_LENGTH, 220.0f);
    }

    std::string typed;
};

struct sObjectList : sDialog {
    explicit sObjectList(EditorObjectList& given_list) : sDialog("Dialog"), list(given_list) {}

    void draw() override
    {
        std::vector<std::string> lines;
        for (const sObjRefInfo& entry : list)
            lines.push_back(names_object_list_line(entry.value, entry.name.view(), entry.second.view()));
        gui_list("ID, Name, (Object Type)", lines, selected, 360.0f, 12);
        if (gui_button("&Edit Name", selected.has_value()))
            later([this] { rename(*selected); });
    }

    void rename(size_t item)
    {
        if (item >= list.size())
            return;
        // The first entry of that number, as the list may hold one object twice.
        const u32 number = list[item].value;
        for (sObjRefInfo& entry : list)
            if (entry.value == number) {
                std::string name(entry.name.view());
                if (dlg_name_entry(name))
                    entry.name = name;
                break;
            }
    }

    EditorObjectList& list;
    std::optional<size_t> selected;
};

}  // namespace

int dlg_name_entry(std::string& name)
{
    sNameEntry dialog(name);
    if (dialog_run(dialog) != 1)
        return 0;
    const std::string typed = text_clip_name(dialog.typed);
    if (names_entry_answer(name, typed, object_named) == NameEntry::Taken) {
        dlg_message_box("Name Already Exists", "Name Error", EditorMessageKind::Warning);
        return 0;
    }
    name = typed;
    return 1;
}

int dlg_object_list(EditorObjectList& list)
{
    return module_dialog_run<sObjectList>(EditorModule::ObjectList, list);
}
