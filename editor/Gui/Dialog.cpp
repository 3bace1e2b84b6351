// The editor's blocking dialogs.
#include "editor/Gui/Dialog.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <imgui.h>

#include "Platform/Keys.h"
#include "editor/Gui/Gui.h"

namespace {

constexpr auto FRAME_TIME = std::chrono::microseconds(16667);  // the dialogs' own pace
constexpr int CENTRING_FRAMES = 3;
constexpr int SHOWN_FRAMES = CENTRING_FRAMES + 1;  // in its place, with the focus that its first frame asked for

struct sDialogs {
    std::vector<sDialog*> stack;
    bool level_active = false;
    sDialog* drawing = nullptr;
    bool window_closed = false;
    bool unfocus = false;
    void (*background)(bool enabled) = nullptr;
};
sDialogs dialogs;

bool key_pressed(Key key)
{
    return ImGui::IsKeyPressed(static_cast<int>(key), false);
}

// The next window stands in the middle of the game's window, whatever its size.
void editor_centre_window()
{
    const ImGuiViewport* view = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos({view->Pos.x + view->Size.x * 0.5f, view->Pos.y + view->Size.y * 0.5f}, ImGuiCond_Always,
                            {0.5f, 0.5f});
}

// Centred again over a few frames, since an auto-sized window learns its size only as it is drawn; no taller or wider
// than the game's window, so that what does not fit scrolls.
void place_dialog(sDialog& dialog)
{
    if (dialog.recentre) {
        dialog.centring = CENTRING_FRAMES;
        dialog.recentre = false;
    }
    if (dialog.centring > 0) {
        editor_centre_window();
        --dialog.centring;
    }
    ImGui::SetNextWindowSizeConstraints({0.0f, 0.0f}, ImGui::GetMainViewport()->Size);
}

// OK and Cancel under the controls, and Enter and Escape for them in the dialog that takes input, unless they are a
// pop-up's, such as the Escape that closes an open drop-down.
void draw_answers(sDialog& dialog, bool top)
{
    if (dialog.buttons()) {
        ImGui::Separator();
        if (ImGui::Button("OK", {80.0f, 0.0f}))
            dialog.ok();
        ImGui::SameLine();
        if (ImGui::Button("Cancel", {80.0f, 0.0f}))
            dialog.cancel();
    }
    if (top && !ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopup) && !gui_popup_was_open() && !dialog.pending) {
        if (key_pressed(Key::Escape))
            dialog.cancel();
        else if (key_pressed(Key::Enter) || key_pressed(Key::PadEnter))
            dialog.ok();
    }
}

void draw_dialog(sDialog& dialog, size_t level, bool top)
{
    place_dialog(dialog);
    // Each kind of dialog at each level is a window of its own, so that none starts from another's size.
    const std::string name = dialog.title + "###" + dialog.title + std::to_string(level);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse
                                   | ImGuiWindowFlags_NoSavedSettings
                                   | (dialog.title_bar ? 0 : ImGuiWindowFlags_NoTitleBar);
    dialogs.level_active = top;
    dialogs.drawing = top ? &dialog : nullptr;
    if (top && !ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopup))
        ImGui::SetNextWindowFocus();
    // A lower dialog keeps its background whole and dims only its controls, so that the dialogs over it do not mingle
    // with its text.
    const bool shown = ImGui::Begin(name.c_str(), nullptr, flags);
    ImGui::BeginDisabled(!top);
    if (shown) {
        dialog.combo_focused = std::exchange(dialog.combo_focused_now, false);
        dialog.draw();
        draw_answers(dialog, top);
    }
    ImGui::EndDisabled();
    ImGui::End();
    dialogs.level_active = false;
    dialogs.drawing = nullptr;
}

void draw_frame()
{
    gui_host().show_last_picture();
    gui_frame_begin();
    try {
        if (dialogs.background)
            dialogs.background(dialogs.stack.empty());
        for (size_t level = 0; level < dialogs.stack.size(); ++level)
            draw_dialog(*dialogs.stack[level], level, level + 1 == dialogs.stack.size());
    } catch (...) {
        dialogs.level_active = false;
        dialogs.drawing = nullptr;
        gui_frame_abandon();
        throw;
    }
    gui_frame_end();
    gui_host().present();
}

// Takes the dialog off the stack however its loop ends.
struct sOnStack {
    explicit sOnStack(sDialog& dialog) { dialogs.stack.push_back(&dialog); }
    ~sOnStack()
    {
        dialogs.stack.pop_back();
        if (dialogs.stack.empty()) {
            dialogs.window_closed = false;
            dialogs.unfocus = true;
        }
    }
    sOnStack(const sOnStack&) = delete;
    sOnStack& operator=(const sOnStack&) = delete;
};

void take_events()
{
    const sEditorHost& host = gui_host();
    sEditorEvent event{};
    while (host.pump_event(&event)) {
        if (event.kind == EditorEventKind::Close)
            dialogs.window_closed = true;  // every open dialog cancels; the quit is the game's
        gui_take_event(event);
    }
    if (host.service_sound)
        host.service_sound();
}

// Once it stands in its place and takes the keys: what a test that types into it waits for.
void trace_shown(const sDialog& dialog)
{
    if (const auto trace = gui_host().trace)
        trace(("The editor shows the dialog <" + dialog.title + ">").c_str());
}

// Once it is gone: what comes after it reaches the editor's windows, or the game.
void trace_closed(const sDialog& dialog)
{
    if (const auto trace = gui_host().trace)
        trace(("The editor closes the dialog <" + dialog.title + ">").c_str());
}

}  // namespace

// Both run after the frame, since a refusal may show a message box.
void sDialog::ok()
{
    later([this] {
        if (result < 0 && accept())
            result = 1;
    });
}

void sDialog::cancel()
{
    later([this] {
        if (result < 0) {
            cancelled();
            result = 0;
        }
    });
}

int dialog_run(sDialog& dialog)
{
    if (!gui_started())
        return 0;
    const sOnStack on_stack(dialog);
    auto next = std::chrono::steady_clock::now();
    int drawn = 0;
    while (dialog.result < 0) {
        take_events();
        if (dialogs.window_closed) {
            dialog.cancelled();
            dialog.result = 0;
            break;
        }
        draw_frame();
        if (++drawn == SHOWN_FRAMES)
            trace_shown(dialog);
        if (dialog.pending) {
            const std::function<void()> action = std::move(dialog.pending);
            dialog.pending = nullptr;
            action();
        }
        next += FRAME_TIME;
        const auto now = std::chrono::steady_clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;
    }
    trace_closed(dialog);
    return dialog.result;
}

bool dialog_open()
{
    return !dialogs.stack.empty();
}

bool dialog_level_active()
{
    return dialogs.level_active;
}

sDialog* dialog_active()
{
    return dialogs.drawing;
}

void dialog_set_background(void (*draw)(bool enabled))
{
    dialogs.background = draw;
}

void dialog_background_frame()
{
    if (!gui_started() || dialog_open())
        return;
    gui_frame_begin();
    if (dialogs.unfocus) {  // a dialog has just closed: no window of the editor's keeps the keyboard's focus
        ImGui::SetWindowFocus(nullptr);
        dialogs.unfocus = false;
    }
    dialogs.level_active = true;
    try {
        if (dialogs.background)
            dialogs.background(true);
    } catch (...) {
        dialogs.level_active = false;
        gui_frame_abandon();
        throw;
    }
    dialogs.level_active = false;
    gui_frame_end();
}
