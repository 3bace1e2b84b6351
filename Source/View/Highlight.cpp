// Shapes that the editor marks out: drawn bright, or as wire.
#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Render/Shapes/Drawable.h"
#include "Source/View/ViewDb.h"

namespace {

constexpr u32 KIND_MASK = HIGHLIGHT_ONCE - 1;
constexpr sLightColour GLARE = {2.0f, 2.0f, 2.0f, 2.0f};

sLightColour usual_ambient;

u32 begin_highlight(sDrawable& shape, u32 clip)
{
    if ((shape.highlight & KIND_MASK) == HIGHLIGHT_BRIGHT) {
        usual_ambient = light_ambient();
        light_set_ambient(GLARE);
    } else if ((shape.highlight & KIND_MASK) == HIGHLIGHT_WIRE) {
        render_set_fill_mode(FillMode::Wireframe);
    }
    return clip;
}

void end_highlight(sDrawable& shape, u32)
{
    if ((shape.highlight & KIND_MASK) == HIGHLIGHT_BRIGHT)
        light_set_ambient(usual_ambient);
    else if ((shape.highlight & KIND_MASK) == HIGHLIGHT_WIRE)
        render_set_fill_mode(FillMode::Solid);
    if (shape.highlight & HIGHLIGHT_ONCE)
        viewdb_set_highlight(shape, 0);
}

}  // namespace

bool viewdb_set_highlight(sDrawable& shape, u32 highlight)
{
    if ((highlight != 0) == (shape.highlight != 0))
        return false;
    shape.highlight = highlight;
    shape.pre_draw = highlight ? begin_highlight : nullptr;
    shape.post_draw = highlight ? end_highlight : nullptr;
    return true;
}
