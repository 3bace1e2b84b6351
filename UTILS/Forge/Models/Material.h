// What a model's surface looks like, and how its texture lies on it.
#pragma once

#include <array>

#include "UTILS/Forge/Recipe/Recipe.h"

enum class Blending { Solid, CutOut, Translucent, Additive };

// All that the shape file holds of a material.
struct sLook {
    std::string image;  // as the game finds it; empty for none
    Colour colour = COLOUR_WHITE;
    Blending blending = Blending::Solid;
    float glow = 0.0f;  // the share of the colour that needs no light
    float gloss = 0.0f;
    bool unlit = false, clamp = false, decal = false, chrome = false;

    bool is_sorted() const { return blending >= Blending::Translucent; }
    friend bool operator==(const sLook&, const sLook&) = default;
};

using UvRect = std::array<float, 4>;  // left, top, right, bottom

struct sMaterial {
    sLook look;
    bool two_sided = false;
    std::optional<Vec2> tile;  // metres to a repeat; without it the texture is fitted to each face
    std::optional<Vec3> map;   // the side from which it is projected
    UvRect rect = {0.0f, 0.0f, 1.0f, 1.0f};
};

using Materials = std::map<std::string, sMaterial>;

// Starts from the statement's material=, or else from `inherited`, and applies its other material words.
sMaterial material_of(const sStatement& statement, const sMaterial& inherited, const Materials& named);
