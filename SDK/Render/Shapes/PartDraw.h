// How a sub-object reaches the screen: at once or sorted by depth, and with the instance's clip code or its own.
#pragma once

#include "SDK/Render/Shapes/Instance.h"

void shape_part_cb_plain(const sPartDraw& draw);
void shape_part_cb_f200(const sPartDraw& draw);   // PART_OWN_CLIP_TEST
void shape_part_cb_f100(const sPartDraw& draw);   // PART_DEPTH_SORTED
void shape_part_cb_f300(const sPartDraw& draw);   // both
void shape_part_cb_point(const sPartDraw& draw);  // any part of a SHAPE_POINT

// The one that a sub-object gets when it is loaded.
PartCallback shape_part_callback(u32 shape_flags, u32 part_flags);

inline const sShapeSubObject& shape_part_of(const sPartDraw& draw)
{
    return draw.instance.shape->levels[draw.instance.level].sub_objects[draw.index];
}
