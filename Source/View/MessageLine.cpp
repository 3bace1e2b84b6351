// Text over the flight: one line of message at the foot of the screen, on a dark band, and a panel of labelled values
// at the top.
#include "Source/View/MessageLine.h"

#include <cfloat>
#include <cmath>

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Draw2d/Font.h"
#include "SDK/Render/Draw2d/ScreenQuad.h"
#include "SDK/Render/Draw2d/SegmentFont.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"
#include "Source/View/Colours.h"
#include "Source/View/GameDisplay.h"

namespace {

constexpr std::string_view MESSAGE_FONT = "message0.fnc";
constexpr size_t MAX_MESSAGE_LENGTH = 63;
constexpr float TEXT_SCALE = 0.5f;
// Of its middle, as a share of the screen: at its foot, like a subtitle, over the lower edge of the cockpit's panel.
constexpr Vec2 MESSAGE_PLACE = {0.5f, 0.95f};
constexpr Colour PULSE_FAINT = 0x40E1FFE1, PULSE_STRONG = 0xFFC80000;
constexpr float PULSE_PERIOD = 2.0f;  // seconds from one to the other
// A dark band under the text, so that it reads over bright ground as well as over the panel's lamps and the gear lever.
constexpr Colour BACKING_COLOUR = 0xD8000000;
constexpr i32 BACKING_MARGIN_SHARE = 6;  // of the text's height, on every side

constexpr Colour PANEL_COLOUR = 0xFFC88200, PANEL_HIGHLIGHT = 0xFF40FF40;
constexpr i32 PANEL_MARGIN_SHARE = 16;  // of the screen's height
constexpr float PANEL_LINE_SPACING = 1.5f;

struct sMessageLine {
    Ref<sFont> font;
    std::string text;
    float time_left = 0.0f;
} message;

Colour pulse_colour()
{
    const float phase = std::fmod(frame_clock.clock_time, 2 * PULSE_PERIOD);
    return colour_lerp(PULSE_FAINT, PULSE_STRONG, std::abs(PULSE_PERIOD - phase) / PULSE_PERIOD);
}

void draw_backing(const sRect& text)
{
    const i32 margin = text.height / BACKING_MARGIN_SHARE;
    sScreenVertex vertices[QUAD_VERTEX_COUNT];
    screen_quad_plain(vertices, BACKING_COLOUR,
                      {static_cast<float>(text.x - margin), static_cast<float>(text.y - margin),
                       static_cast<float>(text.width + 2 * margin), static_cast<float>(text.height + 2 * margin)},
                      0.0f, 1.0f);
    shader_apply(shader_blend_alpha_diff);
    drawprim_draw(Primitive::Triangles, vertices);
}

void draw_message(const sFont& font)
{
    const sRect text = message_line_box();
    font_reset_draw_state();
    draw_backing(text);
    font_draw_text(font, text.x, text.y, pulse_colour(), message.text);
    render_restore_states();
}

}  // namespace

void message_line_init()
{
    if (!message.font
        && !(message.font =
                 font_load(game_folders.language_data, MESSAGE_FONT, 0, FONT_TEXTURES, 0, ALL_LEVELS, shader_font)))
        app_error_box("Cannot load the font {}{}", game_folders.language_data, MESSAGE_FONT);
    message_line_layout();
}

void message_line_tidyup()
{
    message = {};
}

void message_line_layout()
{
    if (message.font)
        font_set_scale(*message.font, TEXT_SCALE * screen_scale_x, TEXT_SCALE * screen_scale_x);
    message.text.clear();
    message.time_left = 0.0f;
}

size_t debug_text_set_line(std::string_view text, int line, float seconds)
{
    if (!message.font || line != 0)
        return 0;
    const std::string_view shown = text.substr(0, MAX_MESSAGE_LENGTH);
    const bool said_again = message.time_left > 0.0f && message.text == shown;  // a lesson's warning, while it holds
    message.text = shown;
    message.time_left = seconds < 0.0f ? FLT_MAX : seconds;
    if (!message.text.empty() && !said_again)
        world_log("The message line says <{}>", message.text);
    return message.text.size();
}

std::string_view message_line_text()
{
    return message.time_left > 0.0f ? message.text : std::string_view();
}

sRect message_line_box()
{
    if (!message.font)
        return {};
    const sFont& font = *message.font;
    const sRect screen = display_bounds();
    const i32 width = font_text_width(font, message.text), height = font_get_height(font);
    return {round_to_int(screen.width * MESSAGE_PLACE.x) - width / 2,
            round_to_int(screen.height * MESSAGE_PLACE.y) - height / 2, width, height};
}

void message_overlay_draw()
{
    if (message_line_text().empty())
        return;
    draw_message(*message.font);
    message.time_left = std::max(message.time_left - frame_clock.frame_time, 0.0f);
}

void message_panel_draw(std::span<const sPanelLine> lines, bool highlight_first)
{
    if (!message.font)
        return;
    const sFont& font = *message.font;
    i32 label_width = 0;
    for (const sPanelLine& line : lines)
        label_width = std::max(label_width, font_text_width(font, line.label + ' '));

    const i32 margin = display_bounds().height / PANEL_MARGIN_SHARE;
    i32 y = margin;
    font_reset_draw_state();
    for (const sPanelLine& line : lines) {
        if (line.label.empty())
            continue;
        const Colour colour = highlight_first && &line == lines.data() ? PANEL_HIGHLIGHT : PANEL_COLOUR;
        font_draw_text(font, margin, y, colour, line.label);
        font_draw_text(font, margin + label_width, y, colour, line.value);
        y += round_to_int(font_get_height(font) * PANEL_LINE_SPACING);
    }
    render_restore_states();
}
