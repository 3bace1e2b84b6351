// `Cursor`, the GUI's pointer: a region whose picture is drawn at the pointer, less its hotspot; and `Campclock`, a
// text that shows the campaign's clock and rebuilds itself when the clock passes a whole second.
#include "Source/Gui/Cursor.h"

#include <cmath>

#include "SDK/GEN/Base/TimeUnits.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Gui/Graphic.h"
#include "Source/Gui/GuiScale.h"
#include "Source/Gui/Mouse.h"
#include "Source/World/Loading.h"

namespace {

bool cursor_load(sCursor& cursor, sTokenFile& file)
{
    const bool read = read_form_blocks(cursor, file, "Cursor", [&](TokenId id) {
        return id != KR_Hotspot || read_values(file, cursor.hotspot_x, cursor.hotspot_y);
    });
    cursor.shown_at_start = true;
    cursor.flags |= REGION_SHOWN;
    return read;
}

// The hotspot counts in pixels of the picture on the screen.
void cursor_draw(sCursor& cursor)
{
    sGuiBitmap* picture = bitmap_get(cursor.surface);
    if (!picture)
        return;
    const float x = std::nearbyintf(static_cast<float>(gui_mouse.x - cursor.hotspot_x) / gui_scale_x());
    const float y = std::nearbyintf(static_cast<float>(gui_mouse.y - cursor.hotspot_y) / gui_scale_y());
    if (bitmap_place(*picture, {x, y}))
        gui_picture_draw(picture->picture);
}

void cursor_update(sCursor& cursor)
{
    obj_send(cursor, MSG_DRAW);
}

void campclock_update(sCampclock& clock)
{
    const auto second = static_cast<i32>(std::llrint(camp_get_clock()));
    if (second != campclock_last_second)
        obj_send(clock, MSG_SET_TEXT, campclock_text(second).c_str());
    campclock_last_second = second;
    region_update(clock);
}

bool campclock_load(sCampclock& clock, sTokenFile& file)
{
    read_form_blocks(clock, file, "Campclock", [](TokenId) {});
    return true;
}

}  // namespace

std::string campclock_text(i32 seconds)
{
    const i32 days = seconds / SECONDS_PER_DAY;
    const i32 hours = seconds % SECONDS_PER_DAY / SECONDS_PER_HOUR;
    const i32 minutes = seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE;
    return fmt::format("{}:{:02}:{:02}:{:02}", days, hours, minutes, seconds % SECONDS_PER_MINUTE);
}

bool cursor_register()
{
    return region_register()
           && form_define<sCursor>(form_Cursor, "Cursor", form_Region,
                                   {method<cursor_load>(MSG_LOAD), method<cursor_draw>(MSG_DRAW),
                                    method<cursor_update>(MSG_UPDATE), method<region_destroy>(MSG_DESTROY)});
}

bool campclock_register()
{
    return region_register()
           && form_define<sCampclock>(form_Campclock, "Campclock", form_Region,
                                      {method<campclock_update>(MSG_UPDATE), method<campclock_load>(MSG_LOAD)});
}
