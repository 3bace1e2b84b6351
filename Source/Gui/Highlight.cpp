// The highlight effect that buttons and toggles share: a fade in while the mouse is over them, a fade out after, and a
// pulse that every lit toggle follows.
#include "Source/Gui/Highlight.h"

#include <cmath>

namespace {

constexpr float PULSE_RATE = 100.0f;         // levels a second
constexpr float FADE_IN_RATE = 500.0f;       // a plain button
constexpr float TEXT_FADE_IN_RATE = 900.0f;  // a button with a text
constexpr float FADE_OUT_RATE = 100.0f;
constexpr float TEXT_FADE_OUT_RATE = 200.0f;

// Single precision, to the nearest, ties to even.
i32 steps(float dt, float rate)
{
    return static_cast<i32>(std::nearbyintf(dt * rate));
}

void pulse(HighlightMode& mode, i32& level, i32 step)
{
    if (mode == HighlightMode::PulseUp) {
        level += step;
        if (level >= HIGHLIGHT_FULL)
            level = HIGHLIGHT_FULL, mode = HighlightMode::PulseDown;
    } else if (mode == HighlightMode::PulseDown) {
        level -= step;
        if (level <= HIGHLIGHT_PULSE_LOW)
            level = HIGHLIGHT_PULSE_LOW, mode = HighlightMode::PulseUp;
    }
}

void follow_mouse(HighlightMode& mode, bool mouse_over)
{
    if (mouse_over && (mode == HighlightMode::Idle || mode == HighlightMode::FadeOut))
        mode = HighlightMode::FadeIn;
    else if (!mouse_over && (mode == HighlightMode::Lit || mode == HighlightMode::FadeIn))
        mode = HighlightMode::FadeOut;
}

void fade(sHighlight& highlight, bool has_text, float dt)
{
    if (highlight.mode == HighlightMode::FadeIn) {
        highlight.level += steps(dt, has_text ? TEXT_FADE_IN_RATE : FADE_IN_RATE);
        if (highlight.level >= HIGHLIGHT_FULL)
            highlight = {HighlightMode::Lit, HIGHLIGHT_FULL};
    } else {
        highlight.level -= steps(dt, has_text ? TEXT_FADE_OUT_RATE : FADE_OUT_RATE);
        if (highlight.level < 1)
            highlight = {HighlightMode::Idle, 0};
    }
}

u32 blend_byte(Colour text, Colour lit, i32 level, int shift)
{
    const u32 t = (text >> shift) & 0xFF;
    const u32 g = (lit >> shift) & 0xFF;
    const u32 l = static_cast<u32>(level);
    return (((t * (255 - l)) >> 8) + ((g * l) >> 8)) << shift;
}

}  // namespace

void highlight_pulse_step(float dt)
{
    pulse(highlight_pulse.mode, highlight_pulse.level, steps(dt, PULSE_RATE));
}

void highlight_advance(sHighlight& highlight, bool mouse_over, bool has_text, float dt)
{
    follow_mouse(highlight.mode, mouse_over);
    switch (highlight.mode) {
    case HighlightMode::Off: break;
    case HighlightMode::Idle: highlight.level = 0; break;
    case HighlightMode::Lit: highlight.level = HIGHLIGHT_FULL; break;
    case HighlightMode::PulseUp:
    case HighlightMode::PulseDown: pulse(highlight.mode, highlight.level, has_text ? 0 : steps(dt, PULSE_RATE)); break;
    case HighlightMode::FadeIn:
    case HighlightMode::FadeOut: fade(highlight, has_text, dt); break;
    }
}

Colour highlight_blend(Colour text, Colour lit, i32 level)
{
    return COLOUR_ALPHA_MASK | blend_byte(text, lit, level, 16) | blend_byte(text, lit, level, 8)
           | blend_byte(text, lit, level, 0);
}
