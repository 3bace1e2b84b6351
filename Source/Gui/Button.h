// `Button`: a region that shows a second picture while the pointer is over it, may belong to a group, may fade its
// highlight in and out, and tells the current screen when it is pressed. The toggles derive from it.
#pragma once

#include "Source/Gui/Highlight.h"
#include "Source/Gui/ObjectHold.h"
#include "Source/Gui/Region.h"

constexpr i32 GUI_HIGHLIGHT_COLOUR = 2;  // the font table entry whose colour a lit text takes

struct sButton : sRegion {
    Handle highlight_surface;     // a Bitmap drawn while the pointer is over it
    bool highlight_colour_given;  // stored; the colour itself is not used
    i32 own_font;                 // stored for the forms that derive from it
    Handle group;
    sHighlight highlight;
    bool destroyed;  // a handler that its own notice outlived does no more
};

inline Handle form_Button = 0;
bool button_register();

// Its handlers, for the forms that derive from it.
bool button_init(sButton& button);
void button_deactivate(sButton& button);
void button_copy(sButton& button, Handle target);
void button_event(sButton& button, GuiEvent event);
void button_destroy(sButton& button);

// The effect's step at the start of each draw of a button whose effect is on.
void highlight_step(sButton& button);
// The colour of a lit text: blended towards the highlight colour by the button's level, or by the pulse's.
Colour highlight_text_colour(const sButton& button);
// Places the Bitmap at the region's corner and draws it, with the effect's level as its alpha when `faded`.
void button_draw_picture(const sButton& button, Handle bitmap, bool faded);
