// Explosions and the other bursts that "boom.dat" describes (docs/formats/effects.md).
#include "Source/Object/Effects/Explosion.h"

#include <map>

#include "Source/Core/GameState.h"
#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Effects/Puffs.h"
#include "Source/Object/Effects/Tables.h"
#include "Source/World/Ground.h"

namespace {

constexpr std::string_view FIREBALL_LOOK = "fireball";
constexpr float FIREBALL_RADIUS = 5.0f;  // of that look, at a scale of 1
constexpr float SLOWEST_SHARE = 0.2f;    // of a layer's upward speed

constexpr std::string_view PICTURE_NAMES[] = {"SMOKE", "SPRAY", "CLODS", "CHIP",  "BAND",     "DROP",
                                              "GLOW",  "STAR",  "FLAME", "SPARK", "FIREBALL", "OILY_FIREBALL"};

// One kind of puff in a burst.
struct sLayer {
    sPuffStyle style = {Sprite::Smoke, 1.0f, 1.0f, 1.0f, COLOUR_WHITE, COLOUR_WHITE};
    std::array<bool, 4> shown_on = {true, true, true, true};  // by Impact
    u32 count = 1;
    float scatter = 0.0f;
    float outward_speed = 0.0f, upward_speed = 0.0f;
    float delay = 0.0f;  // of the last puff
};

using Look = std::vector<sLayer>;

std::map<std::string, Look, std::less<>> looks;

bool read_impacts(sTokenFile& file, sLayer& layer)
{
    for (bool& shown : layer.shown_on) {
        i32 flag = 0;
        if (!read_or_report(file, "Expected four flags", flag))
            return false;
        shown = flag != 0;
    }
    return true;
}

bool read_layer_item(sTokenFile& file, TokenId id, sLayer& layer)
{
    sPuffStyle& style = layer.style;
    switch (id) {
    case KR_Target: return read_impacts(file, layer);
    case KR_Number: return read_piece_count(file, layer.count);
    case KR_Timeout: return read_amounts(file, style.seconds, layer.delay);
    case KR_Target_Radius: return read_amounts(file, style.start_radius, style.end_radius);
    case KR_Range: return read_amounts(file, layer.scatter);
    case KR_Speed: return read_amounts(file, layer.outward_speed, layer.upward_speed);
    case KR_Drag_Factor: return read_amounts(file, style.drag);
    case KR_Rocket_Glow: return read_amounts(file, style.firelit);
    case KR_Accel: return read_or_report(file, "Cannot read lift", style.lift);
    case KR_Colour:
        return read_or_report(file, "Cannot read colours", as_hex(style.start_colour), as_hex(style.end_colour));
    default: return true;
    }
}

bool read_look(sTokenFile& file, std::string_view name)
{
    Look& look = looks[std::string(name)] = {};
    return read_game_blocks(file, [&](TokenId id) {
        if (id != KR_Smoke)
            return true;
        sLayer& layer = look.emplace_back();
        return read_choice(file, PICTURE_NAMES, layer.style.picture)
               && read_game_blocks(file, [&](TokenId item) { return read_layer_item(file, item, layer); });
    });
}

struct sBurst {
    Vec3 position;
    Impact impact;
    float scale;
    float slowness;  // stretches its time
    float floor;
};

// On a surface, nothing is thrown downwards.
Vec3 random_direction(Impact impact)
{
    Vec3 direction = cosmetic_in_sphere(1.0f);
    if (impact == Impact::Ground || impact == Impact::Water)
        direction.y = std::abs(direction.y) / 2;
    return direction;
}

void throw_layer(const sLayer& layer, const sBurst& burst)
{
    sPuffStyle style = layer.style;
    style.seconds *= burst.slowness;
    const u32 count = effect_count_for_level(layer.count);
    for (u32 i = 0; i < count; ++i) {
        const Vec3 out = count > 1 ? random_direction(burst.impact) : Vec3{};
        const float share = static_cast<float>(i) / static_cast<float>(count);
        const float rise = layer.upward_speed * std::lerp(1.0f, SLOWEST_SHARE, share);
        puff_create(style, {.position = burst.position + out * (layer.scatter * burst.scale),
                            .velocity = (out * layer.outward_speed + AXIS_Y * rise) * burst.scale,
                            .scale = burst.scale,
                            .age = -layer.delay * burst.slowness * share,
                            .floor = burst.floor});
    }
}

// Fights are at such distances that a true-sized hit would be a single pixel.
float enlargement_at(const Vec3& position)
{
    constexpr float TWICE_AS_LARGE_AT = 2000.0f;
    const sWorld* camera = world_object(main_camera);
    return camera ? 1.0f + std::min(vec3_length(position - camera->position) / TWICE_AS_LARGE_AT, 1.0f) : 1.0f;
}

void throw_look(std::string_view name, const Vec3& position, Impact impact, float scale, float slowness)
{
    const auto look = looks.find(name);
    if (look == looks.end())
        return;
    const sBurst burst = {position, impact, scale * enlargement_at(position), slowness,
                          ground_height_at(position.x, position.z)};
    for (const sLayer& layer : look->second) {
        if (layer.shown_on[static_cast<size_t>(impact)])
            throw_layer(layer, burst);
    }
}

}  // namespace

Impact impact_on_terrain(const Vec3& position)
{
    return ground_surface_kind(position.x, position.z) == SurfaceKind::Water ? Impact::Water : Impact::Ground;
}

bool explosion_look_exists(std::string_view look)
{
    return looks.contains(look);
}

void explode_look(std::string_view look, const Vec3& position, Impact impact, float scale)
{
    throw_look(look, position, impact, scale, 1.0f);
}

void explode_create(const Vec3& centre, float radius, float seconds)
{
    throw_look(FIREBALL_LOOK, centre, Impact::Object, radius / FIREBALL_RADIUS, seconds / FIREBALL_SECONDS);
}

bool explosions_read()
{
    looks.clear();
    return effect_table_read("boom.dat", KR_Explode, read_look);
}

void explosions_free()
{
    looks.clear();
}

bool explode_register()
{
    return world_register()
           && form_define<sWorld>(form_Explode, "Explode", form_World, {method<effect_construct>(MSG_CONSTRUCT)});
}
