// `Editbox`: a text entry of fixed capacity. A click gives it the keyboard focus; typed characters are appended in
// capitals; Enter or Tab ends the entry and tells the current screen. A box that locks the focus (the default) takes
// the pointer and the keyboard's shortcuts until the entry ends or the user clicks outside it.
#pragma once

#include "Source/Gui/Region.h"

constexpr char EDITBOX_CURSOR = '*';
constexpr float EDITBOX_BLINK_TIME = 0.4f;  // seconds between the cursor's changes

struct sEditbox : sRegion {
    bool focused;
    float blink_timer;  // seconds
    bool cursor_shown;
    i32 capacity;       // characters; the region's text is a buffer of two more, owned by the box
    u32 lines;          // that the text may fill; 0 for no limit
    bool alphanumeric;  // stored
    bool has_buffer;
    Handle saved_cursor;  // stored
    char* next_box;       // owned: the name of the box that Tab moves to
    bool focus_lock;
    bool scrollable;  // stored
};

inline Handle form_Editbox = 0;
bool editbox_register();

sEditbox* editbox_get(Handle box);

// What a click in the box and the end of an entry do, for code too (the chat lines).
void editbox_take_focus(sEditbox& box);
void editbox_drop_focus(sEditbox& box);

// Up to the capacity; nothing for a box without a buffer.
void editbox_set_text(sEditbox& box, const char* text);
// A typed character, or one of the control characters. Always used.
bool editbox_key(sEditbox& box, i32 code);
void editbox_draw_text(sEditbox& box);
