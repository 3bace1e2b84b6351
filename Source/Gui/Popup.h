// `Popup`: a small dialog over the current screen (the quit question, confirmations, notices). While it is shown it
// holds the pointer and the keyboard, and the navigation bar is off; it may close itself after a while. Its widgets
// stand in a widget file of its own, loaded when it is first shown.
#pragma once

#include "SDK/Render/Draw2d/Font.h"
#include "Source/Gui/Region.h"

constexpr float POPUP_TIMEOUT = 2.0f;             // seconds
constexpr sRect POPUP_CENTRE = {231, 139, 0, 0};  // the corner of a centred pop-up in the layout
constexpr size_t POPUP_WIDGET_NAME_LENGTH = 15;
constexpr size_t POPUP_MOST_LINES = 4;

struct sPopup : sRegion {
    float timer;  // seconds since it was shown
    bool timeout;
    char* widget_file;  // owned, with ".dat"
    bool widgets_loaded;
    bool showing;
    Handle shown_on;  // the screen that it was added to
};

// The shimmer of every pop-up's picture.
struct sPopupShimmer {
    i32 level;
    bool falling;
};
inline sPopupShimmer popup_shimmer;

inline Handle form_Popup = 0;
bool popup_register();

sPopup* popup_get(Handle popup);
// Once; the controller loads the quit question's before any flight can ask it.
bool popup_load_widgets(sPopup& popup);

void popup_draw_text(sPopup& popup);
// The text broken into the lines that the pop-up shows, each as the font measures it.
std::vector<std::string_view> popup_lines(const sFont& font, std::string_view text, i32 width);
