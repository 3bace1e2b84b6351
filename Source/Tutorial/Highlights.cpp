// What the lesson points at: head-up display elements that flash, and boxes drawn over the cockpit's controls.
#include <cmath>

#include "SDK/GEN/Maths/Scalar.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "Source/Cockpit/Head.h"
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
constexpr float NEAREST_SEEN = 0.05f;     // of a unit's depth: the plane before the eye where a side is cut
constexpr float FARTHEST_PIXEL = 1.0e6f;  // far beyond the screen, and still a whole number of pixels

// In a 640 by 480 frame.
struct sHighlightBox {
    i32 left, top, right, bottom;
};

// Where the controls are on the cockpit's panel, as it is drawn in the inside view looking ahead; when the pilot turns
// his head or zooms, the boxes go where the panel is seen.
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

// How the pilot's head is turned and zoomed, against the view looking ahead in which the boxes are given.
struct sHeadView {
    const sCamera* view;  // null when the head looks ahead unzoomed
    Mat3 turn;
    float zoom;
};

sHeadView head_view()
{
    const sCockpit* cockpit = cockpit_get();
    const sHead head = cockpit ? cockpit->head : HEAD_AHEAD;
    const bool ahead = head.turn.yaw == 0.0f && head.turn.pitch == 0.0f && head.zoom == 1.0f;
    return {ahead ? nullptr : render_camera(), angles_to_rotation({head.turn.pitch, head.turn.yaw, 0.0f}), head.zoom};
}

// A point of the panel as seen looking ahead, in the frame of the eye as the head is turned: x right, y up, z ahead.
Vec3 seen_from_eye(Vec2 point, const sHeadView& head)
{
    const sCamera& view = *head.view;
    const Vec3 ahead = {(point.x - view.centre_x) * head.zoom / view.scale_x,
                        (point.y - view.centre_y) * head.zoom / view.scale_y, 1.0f};
    return vec3_mul_mat3_transposed(ahead, head.turn);
}

Vec2 on_screen(const Vec3& seen, const sCamera& view)
{
    return {view.centre_x + view.scale_x * seen.x / seen.z, view.centre_y + view.scale_y * seen.y / seen.z};
}

// The end that lies behind the near plane is brought forward to it along the line.
Vec3 cut_at_near(const Vec3& behind, const Vec3& before)
{
    return before + (behind - before) * ((before.z - NEAREST_SEEN) / (before.z - behind.z));
}

i32 pixel_of(float coordinate)
{
    return round_to_int(std::clamp(coordinate, -FARTHEST_PIXEL, FARTHEST_PIXEL));
}

// The part of the line that is on the screen.
void draw_segment(Vec2 from, Vec2 to, Colour colour)
{
    sSegment side = {pixel_of(from.x), pixel_of(from.y), pixel_of(to.x), pixel_of(to.y)};
    if (!draw2d_clip_line(side))
        return;
    const auto end = [&](i32 x, i32 y) {
        return sScreenVertex{static_cast<float>(x), static_cast<float>(y), 0.0f, 1.0f, colour, SPECULAR_NONE, {}};
    };
    const std::array<sScreenVertex, 2> line = {end(side.x0, side.y0), end(side.x1, side.y1)};
    draw2d_poly(line, shader_blend_alpha_diff);
}

// From one corner to the next, as far as it lies before the eye.
void draw_side(Vec2 from, Vec2 to, Colour colour, const sHeadView& head)
{
    if (!head.view)
        return draw_segment(from, to, colour);
    Vec3 a = seen_from_eye(from, head), b = seen_from_eye(to, head);
    if (a.z < NEAREST_SEEN && b.z < NEAREST_SEEN)
        return;
    if (a.z < NEAREST_SEEN)
        a = cut_at_near(a, b);
    else if (b.z < NEAREST_SEEN)
        b = cut_at_near(b, a);
    draw_segment(on_screen(a, *head.view), on_screen(b, *head.view), colour);
}

void draw_box(const sHighlightBox& box, Vec2 scale, Colour colour, const sHeadView& head)
{
    const float left = box.left * scale.x, right = box.right * scale.x;
    const float top = box.top * scale.y, bottom = box.bottom * scale.y;
    const std::array<Vec2, 4> corners = {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    for (size_t side = 0; side < corners.size(); ++side)
        draw_side(corners[side], corners[(side + 1) % corners.size()], colour, head);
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
    const sDisplayMode* mode = display_get_mode();
    if (!obj_get(tutor_object) || !highlights.boxes || !handle_send(cockpit_object, MSG_SHAPE_VISIBLE) || !mode)
        return false;
    const sMobileCamera* camera = main_camera_object();
    if (camera && camera->view_mode == ViewMode::DisplayZoom)
        return false;  // the eye is at one display, and the panel is not where the boxes say
    const Colour colour = tutor_colour_pulse(BOX_FROM, BOX_TO, PULSE_HALF_PERIOD, frame_clock.run_time);
    const Vec2 scale = {mode->width / FRAME_WIDTH, mode->height / FRAME_HEIGHT};
    const sHeadView head = head_view();
    for (u32 box = 0; box < TUTOR_BOXES; ++box) {
        if (highlights.boxes & 1u << box)
            draw_box(BOXES[box], scale, colour, head);
    }
    return true;
}
