// ShapeView's command line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Maths/Vector.h"

constexpr const char* SHAPE_VIEW_USAGE = R"(Usage: ShapeView <picture.png> <shape.s>... [option=value...]
One shape is shown from six sides and at each level of detail; several are shown side by side.
  area=Bel       the area whose folder is searched first, and whose textures are used
  time=0.5       seconds into the animation; animation=name picks one
  hide=4,5       parts to hide
  level=1        the level of detail, 0 being the finest
  eye=x,y,z      one large view from here; look=x,y,z is a point to look at, fov=60 the degrees across
  light=0.2      how bright the day is
  background=#000000  one colour behind the shape, unlit)";

struct sViewOptions {
    std::string picture;
    std::vector<std::string> shapes;
    std::string area = "Bel";
    std::string animation;
    float time = 0.0f;
    u32 hidden_parts = 0;
    u32 level = 0;
    std::optional<Vec3> eye, look;
    float field_of_view = 60.0f;
    float light = 1.0f;
    std::optional<Colour> background;
};

std::optional<sViewOptions> view_options_parse(std::span<char*> arguments);
