// The editor's blocking dialogs. `dialog_run` keeps its own loop until the dialog answers: it takes the window's
// events, keeps the sound going, shows the last game picture again and draws the stack of open dialogs over it, the
// lower ones disabled. A button that would open another dialog only records it with `later`; it runs after the frame,
// so that no dialog is ever opened inside one.
#pragma once

#include <functional>
#include <string>

#include "Platform/Types.h"

struct sDialog {
    explicit sDialog(std::string given_title) : title(std::move(given_title)) {}
    virtual ~sDialog() = default;

    virtual void draw() = 0;                 // its controls, inside its window
    virtual bool accept() { return true; }   // OK or Enter: false keeps it open
    virtual void cancelled() {}              // Cancel, Escape or the window closed
    virtual bool buttons() { return true; }  // draws OK and Cancel under the controls

    void later(std::function<void()> action) { pending = std::move(action); }
    void close(int answer) { result = answer; }
    void ok();
    void cancel();

    std::string title;
    bool title_bar = true;  // false: the title only names it in the trace
    int result = -1;        // -1 while open
    bool recentre = true;
    int centring = 0;  // frames left to centre it in
    std::function<void()> pending;
    u32 keyed_list = 0;  // the list that Up and Down step through: the focused, else the last clicked or first drawn
    bool combo_focused = false;      // in the last frame: Up and Down are the combo's
    bool combo_focused_now = false;  // in this one
};

// 0 when the GUI is not started; else the dialog's answer.
int dialog_run(sDialog& dialog);

// Whether a dialog is open, and whether the controls being drawn now belong to the one that takes input.
bool dialog_open();
bool dialog_level_active();
// The dialog whose controls are being drawn, when it is the one that takes input.
sDialog* dialog_active();

// The editor's own windows, drawn under the dialogs; set by the shell.
void dialog_set_background(void (*draw)(bool enabled));
// A frame of the editor's own windows alone, for the game's picture before it is shown.
void dialog_background_frame();
