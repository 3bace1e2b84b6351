// What each command of `editor_window` opens.
#include <string>
#include <vector>

#include "editor/Dialogs/BombingRun.h"
#include "editor/Dialogs/CreateObjects.h"
#include "editor/Dialogs/GroundGroups.h"
#include "editor/Dialogs/HeliGroups.h"
#include "editor/Dialogs/MessageBox.h"
#include "editor/Dialogs/ObjectList.h"
#include "editor/Dialogs/SaveFile.h"
#include "editor/Shell/Editor.h"

namespace {

template <typename T>
T* pointed(std::intptr_t word)
{
    return reinterpret_cast<T*>(word);
}

}  // namespace

int editor_command(u32 command, std::intptr_t arg, std::intptr_t arg2)
{
    using enum EditorCommand;
    using Kind = EditorMessageKind;
    if (command >= EDITOR_COMMANDS)
        return 0;
    switch (static_cast<EditorCommand>(command)) {
    case MessageBox: {
        const char* text = pointed<const char>(arg);
        return arg2 >= 0 && arg2 <= 3 ? editor_message_box(text ? text : "", static_cast<Kind>(arg2)) : 0;
    }
    case ConfirmQuit: return editor_message_box("Are you sure you want to quit the editor?", Kind::Question);
    case InvalidSelection: {
        const char* instead = pointed<const char>(arg);
        return editor_message_box(instead ? std::string("Invalid selection!\n\n") + instead : "Invalid selection!",
                                  Kind::Error);
    }
    case NothingSelected: return editor_message_box("Nothing selected!", Kind::Error);
    case CreateObjects: return arg ? dlg_create_objects(*pointed<sEditorCreateDialog>(arg)) : 0;
    case SaveWorld:
    case SaveMission:
        return arg && arg2 > 0 ? editor_save_file_dialog(pointed<char>(arg), static_cast<size_t>(arg2),
                                                         command == static_cast<u32>(SaveMission))
                               : 0;
    case ConfirmDelete: return editor_message_box("Are you sure you want to delete?", Kind::Question);
    case UnmatchedGroup: return editor_message_box("Unmatched objects selected to group", Kind::Error);
    case GroupComposition:
        return arg ? dlg_group_composition(*pointed<sSquadEditRecord>(arg),
                                           pointed<std::vector<sSquadEditRecord>>(arg2))
                   : 0;
    case ObjectList: return arg ? dlg_object_list(*pointed<EditorObjectList>(arg)) : 0;
    case GroupList: return arg ? dlg_group_list(*pointed<std::vector<sSquadEditRecord>>(arg)) : 0;
    case BombingRun: return arg ? dlg_edit_bombing_run(*pointed<sBombersEditRecord>(arg)) : 0;
    case RallyPoint: return arg ? dlg_edit_rally_point(*pointed<sRallyPointInfo>(arg)) : 0;
    case EditHeliGroup:
        return arg && arg2 ? dlg_edit_heli_group(*pointed<sHeligroupInfo>(arg), *pointed<EditorObjectList>(arg2)) : 0;
    case ListHeliGroups:
        return arg && arg2
                   ? dlg_list_heli_groups(*pointed<std::vector<sHeligroupInfo>>(arg), *pointed<EditorObjectList>(arg2))
                   : 0;
    }
    return 0;
}
