// What the editor draws over the world: three lines of text on what is being edited and shown, the hovered and selected
// things, and the squads' routes.
#include "Source/Editor/EditorHud.h"

#include <fmt/core.h>

#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Draw2d/SegmentFont.h"
#include "Source/Editor/EditorMode.h"
#include "Source/Editor/Selection.h"
#include "Source/Object/Ground/SquadEdit.h"
#include "Source/View/DebugDrawing.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr Colour TEXT_WHITE = 0xFFFFFFFF, TEXT_RED = 0xFFFF0000;
constexpr Colour ROUTE_COLOUR = 0x80FFFFFF;
constexpr i32 LEFT = 10, LINE_GAP = 3;  // pixels

void draw_routes()
{
    if (!(editor_mode.display_flags & EDITOR_SHOW_ROUTES) || !world_db)
        return;
    std::vector<Vec3> segments;
    for (const Handle object : world_db->actives) {
        Vec3* points = nullptr;
        const u32 count = handle_send(object, MSG_SARGE_131, points);
        for (u32 i = 1; i < count; ++i) {
            segments.push_back(points[i - 1]);
            segments.push_back(points[i]);
        }
        delete[] points;
    }
    if (segments.empty())
        return;
    debug_draw_lines(segments, ROUTE_COLOUR);
    rstate_restore_defaults();  // the view's objects are drawn next
}

}  // namespace

std::string editor_display_line(unsigned display_flags)
{
    return fmt::format("DISPLAYING :{}{}", display_flags & EDITOR_SHOW_WORLD ? "WORLD OBJECTS, " : "",
                       display_flags & EDITOR_SHOW_MISSION ? "MISSION OBJECTS" : "");
}

void editor_draw_hud()
{
    const i32 line = draw2d_debug_font_metrics().height + LINE_GAP;
    draw2d_text(LEFT, line, TEXT_WHITE, fmt::format("Detail Level : {}", editor_filter.detail_class));
    draw2d_text(LEFT, 2 * line, TEXT_RED,
                editor_edit_target() == EditorTarget::WorldFile ? "EDITING WORLD FILE" : "EDITING MISSION FILE");
    draw2d_text(LEFT, 3 * line, TEXT_RED, editor_display_line(editor_mode.display_flags));
}

bool editor_draw_objects(const sMobileCamera& camera)
{
    if (!editor_is_active())
        return false;
    const bool drawn = editor_draw_selection(camera);
    draw_routes();
    return drawn;
}
