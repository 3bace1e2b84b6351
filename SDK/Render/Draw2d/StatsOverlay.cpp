// The renderer's counters, printed in the top right corner at the end of every scene.
#include "SDK/Render/Draw2d/StatsOverlay.h"

#include <string>
#include <vector>

#include <fmt/core.h>

#include "SDK/GEN/Maths/Scalar.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/FrameStats.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "SDK/Render/Draw2d/SegmentFont.h"
#include "SDK/Render/Draw2d/ShapeStats.h"

namespace {

// Shares of the screen's width or height.
constexpr float CELL_WIDTH = 5.0f / 640, CELL_SPACING = 2.0f / 640;
constexpr float CELL_HEIGHT = 7.0f / 480, LINE_STEP = 10.0f / 480;

constexpr i32 CELLS_FROM_RIGHT = 35;
constexpr i32 LINES_FROM_TOP = 4;
constexpr Colour TEXT_COLOUR = 0xFFFF0000;

i32 share_of(i32 size, float share)
{
    return round_to_int(static_cast<float>(size) * share);
}

std::vector<std::string> overlay_lines()
{
    const sFrameStats& frame = frame_stats;
    const sShapeStats& shape = shape_stats();
    return {
        fmt::format("Frame Rate:     {}", round_to_int(frame_clock.rate)),
        fmt::format("Tris Drawn:     {}", frame.triangles),
        fmt::format("TexHnd Ch:      {}", frame.texture_changes),
        fmt::format("Tex Access:     {}", frame.texture_bytes),
        fmt::format("ABlendEn Ch:    {}", frame.blend_switches),
        fmt::format("Mem percent:    {:.2f}", frame.memory_percent),
        fmt::format("Lights/vtx min: {}", std::min(frame.fewest_lights, frame.most_lights)),
        fmt::format("Lights/vtx avg: {:.2f}", frame.lights_per_vertex),
        fmt::format("Lights/vtx max: {}", frame.most_lights),
        fmt::format("Shp mem:        {}", shape.memory - shape.animation_memory - shape.texture_memory),
        fmt::format("Shp anim mem:   {}", shape.animation_memory),
        fmt::format("Shp tex mem:    {}", shape.texture_memory),
        fmt::format("Ttl shp mem:    {}", shape.total_memory),
    };
}

void print_lines(i32 width, i32 height)
{
    const i32 cell_width = share_of(width, CELL_WIDTH);
    const i32 step = share_of(height, LINE_STEP);
    draw2d_debug_font_init(cell_width, share_of(height, CELL_HEIGHT), share_of(width, CELL_SPACING));
    draw2d_set_clip({0, 0, width - 1, height - 1});
    draw2d_reset_states();
    i32 y = LINES_FROM_TOP * step;
    for (const std::string& line : overlay_lines()) {
        draw2d_debug_printf(width - 1 - CELLS_FROM_RIGHT * cell_width, y, TEXT_COLOUR, "%s", line.c_str());
        y += step;
    }
    render_restore_states();
}

}  // namespace

void stats_enable(bool on)
{
    hook_end_of_frame = on ? stats_draw : nullptr;
}

bool stats_enabled()
{
    return hook_end_of_frame == stats_draw;
}

void stats_draw()
{
    const sDisplayMode* mode = display_get_mode();
    if (!mode)
        return;
    const sSegmentFontMetrics font = draw2d_debug_font_metrics();
    const sClipRect clip = draw2d_get_clip();
    print_lines(mode->width, mode->height);
    draw2d_debug_font_init(font.width, font.height, font.spacing);
    draw2d_set_clip(clip);
}
