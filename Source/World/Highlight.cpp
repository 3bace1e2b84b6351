// Shapes that the editor marks out: drawn bright, or in amber. Both only change the light that the shape is lit by, so
// that a marked shape costs no more to draw than it did.
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Render/Shapes/Drawable.h"
#include "Source/World/ViewDb.h"

namespace {

constexpr u32 KIND_MASK = HIGHLIGHT_ONCE - 1;
constexpr sLightColour GLARE = {2.0f, 2.0f, 2.0f, 2.0f};
constexpr sLightColour AMBER = {1.0f, 1.9f, 1.3f, 0.35f};

sLightColour usual_ambient;

u32 begin_highlight(sDrawable& shape, u32 clip)
{
    const u32 kind = shape.highlight & KIND_MASK;
    if (kind == HIGHLIGHT_BRIGHT || kind == HIGHLIGHT_AMBER) {
        usual_ambient = light_ambient();
        light_set_ambient(kind == HIGHLIGHT_BRIGHT ? GLARE : AMBER);
    }
    return clip;
}

void end_highlight(sDrawable& shape, u32)
{
    const u32 kind = shape.highlight & KIND_MASK;
    if (kind == HIGHLIGHT_BRIGHT || kind == HIGHLIGHT_AMBER)
        light_set_ambient(usual_ambient);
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
