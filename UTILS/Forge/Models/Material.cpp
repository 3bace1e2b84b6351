// What a model's surface looks like, and how its texture lies on it.
#include "UTILS/Forge/Models/Material.h"

#include <algorithm>

#include "UTILS/Forge/Models/Space.h"

namespace {

constexpr std::string_view SHARED_TEXTURES = "\\shapes\\Texture\\";

void apply_texture(const sStatement& statement, sLook& look)
{
    if (const auto name = statement.find<std::string>("area_texture"))
        look.image = *name;
    if (const auto name = statement.find<std::string>("texture"))
        look.image = *name == "none" ? "" : std::string(name->starts_with('\\') ? "" : SHARED_TEXTURES) + *name;
}

void apply_blending(const sStatement& statement, sLook& look)
{
    look.colour = statement.option<Colour>("colour", look.colour);
    if (const auto opacity = statement.find<float>("opacity"))
        look.colour = colour_with_alpha(look.colour, unit_to_byte(*opacity));
    if (statement.flag("cutout"))
        look.blending = Blending::CutOut;
    if (statement.flag("translucent") || (look.blending == Blending::Solid && colour_alpha(look.colour) < 255))
        look.blending = Blending::Translucent;
    if (statement.flag("additive"))
        look.blending = Blending::Additive;
}

void apply_look(const sStatement& statement, sLook& look)
{
    apply_texture(statement, look);
    apply_blending(statement, look);
    look.glow = std::clamp(statement.option("glow", look.glow), 0.0f, 1.0f);
    look.gloss = statement.option("gloss", look.gloss);
    look.unlit |= statement.flag("unlit") || look.blending == Blending::Additive;
    look.clamp |= statement.flag("clamp");
    look.decal |= statement.flag("decal");
    look.chrome |= statement.flag("chrome");
}

void apply_mapping(const sStatement& statement, sMaterial& material)
{
    if (const auto tile = statement.find<Vec2>("tile"))
        material.tile = tile->x != 0.0f && tile->y != 0.0f ? tile : std::nullopt;
    if (statement.has("map"))
        material.map = direction_option(statement, "map", {});
    if (const auto rect = statement.find<std::vector<float>>("rect")) {
        if (rect->size() != material.rect.size())
            statement.refuse("rect= is left, top, right, bottom");
        std::copy(rect->begin(), rect->end(), material.rect.begin());
    }
}

}  // namespace

sMaterial material_of(const sStatement& statement, const sMaterial& inherited, const Materials& named)
{
    sMaterial material = inherited;
    if (const auto name = statement.find<std::string>("material")) {
        if (!named.contains(*name))
            statement.refuse("there is no material " + *name);
        material = named.at(*name);
    }
    apply_look(statement, material.look);
    apply_mapping(statement, material);
    material.two_sided |= statement.flag("two_sided");
    return material;
}
