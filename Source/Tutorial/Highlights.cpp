// What the lesson points at: head-up display elements that flash, and boxes drawn over the cockpit's controls.
#include <cmath>

#include "SDK/GEN/Maths/Scalar.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/RenderState.h"
#include "Source/Cockpit/Hud.h"
#include "Source/Core/GameState.h"
#include "Source/Tutorial/Tutor.h"
#include "Source/View/GameDisplay.h"
#include "Source/View/PanelDrawing.h"

namespace {

constexpr float PULSE_HALF_PERIOD = 0.5f;  // seconds
constexpr Colour LIGHT_FROM = 0xFFFF0000, LIGHT_TO = 0x8080FF80;
constexpr Colour BOX_FROM = 0xFFFF0000, BOX_TO = 0x00FFFFFF;
constexpr float FRAME_WIDTH = 640.0f, FRAME_HEIGHT = 480.0f;

// Where the controls are on the cockpit's panel, as it is drawn in the inside view looking ahead.
constexpr std::array<sHighlightBox, TUTOR_BOXES> BOXES = {{
    {308, 416, 377, 472},  // 1 the compass
    {243, 408, 306, 474},  // 2 the landing gear lever
    {240, 338, 307, 406},  // 3 the airspeed indicator
    {2, 333, 73, 472},     // 4 the warning lamps
    {307, 338, 377, 406},  // 5 the attitude indicator
    {1, 326, 639, 479},    // 6 the whole panel
    {140, 150, 202, 214},  // 7 the head-up display's speed and torque
    {446, 338, 611, 472},  // 8 the weapons display
}};

struct sHighlights {
    u32 boxes = 0;   // bit n for slot n + 1
    u32 lights = 0;  // bit n for HUD element n
};

sHighlights highlights;

u8 channel_of(Colour colour, u32 shift)
{
    return static_cast<u8>(colour >> shift);
}

sScreenVertex corner(float x, float y, Colour colour)
{
    return {x, y, 0.0f, 1.0f, colour, SPECULAR_NONE, {}};
}

void draw_box(const sHighlightBox& box, float scale_x, float scale_y, Colour colour)
{
    const float left = box.left * scale_x, right = box.right * scale_x;
    const float top = box.top * scale_y, bottom = box.bottom * scale_y;
    const std::array<sScreenVertex, 8> outline = {corner(left, top, colour),     corner(right, top, colour),
                                                  corner(right, top, colour),    corner(right, bottom, colour),
                                                  corner(right, bottom, colour), corner(left, bottom, colour),
                                                  corner(left, bottom, colour),  corner(left, top, colour)};
    draw2d_poly(outline, shader_blend_alpha_diff);
}

}  // namespace

Colour tutor_colour_pulse(Colour a, Colour b, float half_period, float time)
{
    if (half_period <= 0.0f)
        return a;
    const float w = std::abs(half_period - std::fmod(time, 2.0f * half_period));
    Colour result = 0;
    for (u32 shift = 0; shift < 32; shift += 8) {
        const float mixed = (channel_of(a, shift) * w + channel_of(b, shift) * (half_period - w)) / half_period;
        result |= static_cast<Colour>(std::clamp(round_to_int(mixed), 0, 255)) << shift;
    }
    return result;
}

const std::array<sHighlightBox, TUTOR_BOXES>& tutor_highlight_boxes()
{
    return BOXES;
}

u32 tutor_highlight(sTutor&, u32 value)
{
    const u32 slot = value >> HIGHLIGHT_SLOT_SHIFT & HIGHLIGHT_SLOT_MASK;
    const bool on = value & HIGHLIGHT_ON;
    if (!(value & (HIGHLIGHT_LIGHT | HIGHLIGHT_BOX)) || slot == 0)
        return HIGHLIGHT_REFUSED;
    if (value & HIGHLIGHT_LIGHT) {
        if (slot > TUTOR_LIGHTS)
            return HIGHLIGHT_REFUSED;
        const u32 bit = 1u << (slot - 1);
        if (on)
            return highlights.lights |= bit, 1;
        highlights.lights &= ~bit;
        cockpit_set_light_colour(static_cast<HudLight>(slot - 1), HUD_DEFAULT_COLOUR);
        return 0;
    }
    if (slot > TUTOR_BOXES)
        return HIGHLIGHT_REFUSED;
    const u32 bit = 1u << (slot - 1);
    highlights.boxes = on ? highlights.boxes | bit : highlights.boxes & ~bit;
    return on;
}

void tutor_flash_lights()
{
    if (!highlights.lights)
        return;
    const Colour colour = tutor_colour_pulse(LIGHT_FROM, LIGHT_TO, PULSE_HALF_PERIOD, frame_clock.run_time);
    for (i32 light = 0; light < HUD_LIGHT_COUNT; ++light) {
        if ((highlights.lights & 1u << light) && !cockpit_set_light_colour(static_cast<HudLight>(light), colour))
            return;
    }
}

void tutor_highlights_clear()
{
    highlights = {};
    cockpit_set_light_colour(HudLight::All, HUD_DEFAULT_COLOUR);
}

bool tutorial_draw_highlights()
{
    const sDisplayMode* mode = display_current_mode();
    if (!obj_get(tutor_object) || !highlights.boxes || !handle_send(cockpit_object, MSG_SHAPE_VISIBLE) || !mode)
        return false;
    const Colour colour = tutor_colour_pulse(BOX_FROM, BOX_TO, PULSE_HALF_PERIOD, frame_clock.run_time);
    const float scale_x = mode->width / FRAME_WIDTH, scale_y = mode->height / FRAME_HEIGHT;
    for (u32 box = 0; box < TUTOR_BOXES; ++box) {
        if (highlights.boxes & 1u << box)
            draw_box(BOXES[box], scale_x, scale_y, colour);
    }
    return true;
}
