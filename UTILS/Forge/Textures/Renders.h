// Pictures of the game's own shapes, drawn through the engine by ShapeView, for other pictures to place.
#pragma once

#include "UTILS/Forge/Textures/Canvas.h"

// render "skarn.s" at=x,y size=w,h eye=x,y,z look=x,y,z fov=40 light=1 area=Taj: the shape over what lies below.
// The shapes must be made before the recipe that renders them.
void draw_render(const sCanvas& canvas, const sStatement& statement);
