// The highlight effect that buttons and toggles share: a fade in while the mouse is over them, a fade out after, and
// a pulse that every lit toggle follows.
#pragma once

#include "Platform/Types.h"
#include "SDK/GEN/Base/Colour.h"

enum class HighlightMode : u32 { Off, Idle, Lit, PulseUp, PulseDown, FadeIn, FadeOut };

constexpr i32 HIGHLIGHT_FULL = 255;
constexpr i32 HIGHLIGHT_PULSE_LOW = 128;  // a pulse runs between this and full strength

struct sHighlight {
    HighlightMode mode;
    i32 level;  // 0 to 255: the picture's alpha and the text's blend towards the highlight colour
};

// The one pulse of all buttons, once a GUI frame.
struct sHighlightPulse {
    i32 level = HIGHLIGHT_PULSE_LOW;
    HighlightMode mode = HighlightMode::PulseUp;
};
inline sHighlightPulse highlight_pulse;

void highlight_pulse_step(float dt);

// One step of a button's effect. A button with a text fades in faster and out more slowly, and does not pulse by
// itself: its text follows the global pulse instead.
void highlight_advance(sHighlight& highlight, bool mouse_over, bool has_text, float dt);

// The text's colour blended towards `lit` by `level`; its alpha is full.
Colour highlight_blend(Colour text, Colour lit, i32 level);
