// The editor's message boxes, drawn in the game's window over whatever is open: an error, a warning or a piece of
// information with OK, or a question with Yes and No.
#include "editor/Dialogs/MessageBox.h"

#include <string>

#include <imgui.h>

#include "editor/Gui/Dialog.h"
#include "editor/Gui/Gui.h"
#include "editor/Gui/Widgets.h"

namespace {

struct sMessageBox : sDialog {
    sMessageBox(std::string_view given_text, std::string_view caption, EditorMessageKind kind)
        : sDialog(std::string(caption)), text(given_text), question(kind == EditorMessageKind::Question)
    {
    }

    bool buttons() override { return false; }

    void draw() override
    {
        ImGui::PushTextWrapPos(ImGui::GetFontSize() * 30.0f);
        ImGui::TextUnformatted(text.c_str());
        ImGui::PopTextWrapPos();
        ImGui::Separator();
        if (gui_button(question ? "&Yes" : "OK", true, 80.0f))
            ok();
        if (question) {
            ImGui::SameLine();
            if (gui_button("&No", true, 80.0f))
                cancel();
        }
    }

    std::string text;
    bool question;
};

}  // namespace

std::string_view dlg_message_box_caption(EditorMessageKind kind)
{
    switch (kind) {
    case EditorMessageKind::Error: return "Editor Error";
    case EditorMessageKind::Warning: return "Editor Warning";
    case EditorMessageKind::Information: return "Editor Informaiton";
    case EditorMessageKind::Question: return "Editor Question";
    }
    return "Editor";
}

int dlg_message_box(std::string_view text, EditorMessageKind kind)
{
    return dlg_message_box(text, dlg_message_box_caption(kind), kind);
}

int dlg_message_box(std::string_view text, std::string_view caption, EditorMessageKind kind)
{
    if (gui_started() && gui_host().log)
        gui_host().log((std::string(caption) + ": " + std::string(text)).c_str());
    sMessageBox box(text, caption, kind);
    return dialog_run(box);
}
