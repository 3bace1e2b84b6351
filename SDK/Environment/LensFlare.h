// A satellite's lens flare: a row of beads from it through the middle of the screen, and a glare over the whole view
// that grows as it nears the middle.
#pragma once

#include <vector>

#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Texture.h"
#include "SDK/Render/Draw2d/ScreenQuad.h"
#include "SDK/Render/Lights/LightColour.h"

struct sSky;
struct sTokenFile;

// A shader of one pass, with one texture at most.
struct sSimpleShader {
    u32 program = 0;
    TextureType texture_type = TextureType::Invalid;
};

struct sFlarePicture {
    Ref<sTexture> texture;  // or none
    sUvBox uv{};
};

struct sLensBead {
    float radius = 0.0f;  // pixels
    sFlarePicture picture;
};

struct sLensGlare {
    float size = 0.0f;  // pixels from the middle at which it starts
    sLightColour tint{};
    sSimpleShader shader;
    sFlarePicture picture;
};

struct sLensFlare {
    sSimpleShader shader;  // of the beads
    std::vector<sLensBead> beads;
    sLensGlare glare;
};

// Gives each satellite of the sky its flare, or none.
bool lensflare_read_all(sSky& sky, sTokenFile& file);

// Over all that is drawn so far, for the satellites that are visible.
void lensflare_draw_all(const sSky& sky);
