// The sun, the moon and their like: pictures that cross the sky by the time of day, and may light the world.
#include "SDK/Environment/Satellite.h"

#include "SDK/Environment/Reading.h"
#include "SDK/Environment/Sky.h"
#include "SDK/Environment/WorldEnv.h"
#include "SDK/Render/Lights/Lighting.h"

namespace {

constexpr float HIGHEST_PROGRESS = 0.5f;

template <class Combine>
Colour combine_bytes(Colour a, Colour b, Combine combine)
{
    const auto channel = [&](u8 (*of)(Colour)) { return static_cast<u8>(combine(of(a), of(b))); };
    return colour_pack(channel(colour_red), channel(colour_green), channel(colour_blue), channel(colour_alpha));
}

Colour blend(Colour from, Colour to, float fraction)
{
    return combine_bytes(from, to, [&](float a, float b) { return round_to_int(a + (b - a) * fraction); });
}

Colour add_saturated(Colour a, Colour b)
{
    return combine_bytes(a, b, [](int x, int y) { return std::min(x + y, int{UINT8_MAX}); });
}

// 0 at either horizon, 1 overhead.
float arc_height(float progress)
{
    return 2.0f * std::min(progress, 1.0f - progress);
}

Colour arc_colour(const sArcColours& colours, float progress)
{
    return progress <= HIGHEST_PROGRESS ? blend(colours.rise, colours.high, 2.0f * progress)
                                        : blend(colours.high, colours.set, 2.0f * progress - 1.0f);
}

// Of a satellite that is down.
Colour twilight_colour(const sSatellite& satellite, const sArcColours& colours, float time)
{
    const bool has_set =
        satellite.crosses_midnight() ? time <= satellite.rise_time - satellite.fade_time : time >= satellite.rise_time;
    const float since = has_set ? time - satellite.set_time : satellite.rise_time - time;
    if (!(satellite.fade_time > 0.0f && since <= satellite.fade_time))
        return 0;
    return blend(has_set ? colours.set : colours.rise, 0, since / satellite.fade_time);
}

sLightParams light_from(const Vec3& direction, Colour colour)
{
    sLightParams params = {};
    params.colour = colour_unpack(colour);
    params.direction = -direction;
    return params;
}

bool create_light(sWorldEnv& env, sSatellite& satellite)
{
    const Vec3 horizon = vec3_rotate_y(AXIS_Z, satellite.rise_position);
    satellite.light =
        light_create(LightKind::Directional, LIGHT_GLOBAL, light_from(horizon, satellite.directional.rise));
    return satellite.light && transfer_light_add(env, *satellite.light);
}

bool read_heading(sTokenFile& file, float& heading)
{
    if (!read_value(file, heading))
        return false;
    heading = radians(heading);
    return true;
}

bool read_picture(sSatellite& satellite, sTokenFile& file)
{
    if (!anim_shader_read(satellite.shader, file))
        return false;
    satellite.mesh = env_mesh_quad({{{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}}}, -AXIS_Z, AXIS_Y);
    env_mesh_bind_states(satellite.mesh, satellite.shader.ref);
    return true;
}

Colour intensified(Colour colour, Colour hue)
{
    constexpr float GLOW = 0.3f;  // of black
    const sLightColour seen = colour_unpack(colour);
    return colour_pack(colour_unpack(hue) * (GLOW + (seen.red + seen.green + seen.blue) / 3.0f), colour_alpha(colour));
}

}  // namespace

bool env_read_satellite(sWorldEnv& env, sSatellite& satellite, sTokenFile& file)
{
    return read_blocks(file, [&](TokenId id) {
        switch (id) {
        case TK_world_sky_satellite_low_scale: return read_value(file, satellite.low_scale);
        case TK_world_sky_satellite_high_scale: return read_value(file, satellite.high_scale);
        case TK_world_sky_satellite_rise_time: return env_read_time(file, satellite.rise_time);
        case TK_world_sky_satellite_set_time: return env_read_time(file, satellite.set_time);
        case TK_world_sky_satellite_fade_time: return env_read_time(file, satellite.fade_time);
        case TK_world_sky_satellite_rise_position: return read_heading(file, satellite.rise_position);
        case TK_world_sky_satellite_dir_rise_colour: return read_value(file, as_hex(satellite.directional.rise));
        case TK_world_sky_satellite_dir_high_colour: return read_value(file, as_hex(satellite.directional.high));
        case TK_world_sky_satellite_dir_set_colour: return read_value(file, as_hex(satellite.directional.set));
        case TK_world_sky_satellite_amb_rise_colour: return read_value(file, as_hex(satellite.ambient.rise));
        case TK_world_sky_satellite_amb_high_colour: return read_value(file, as_hex(satellite.ambient.high));
        case TK_world_sky_satellite_amb_set_colour: return read_value(file, as_hex(satellite.ambient.set));
        case TK_world_sky_satellite_light: return create_light(env, satellite);
        case TK_world_sky_satellite_fog: return read_value(file, satellite.fog);
        case TK_world_anim_shader: return read_picture(satellite, file);
        default: return true;
        }
    });
}

std::optional<float> satellite_progress(const sSatellite& satellite, float time_of_day)
{
    float set_time = satellite.set_time;
    if (satellite.crosses_midnight()) {
        set_time += SECONDS_PER_DAY;
        if (time_of_day < satellite.rise_time)
            time_of_day += SECONDS_PER_DAY;
    }
    if (!(satellite.rise_time < set_time && satellite.rise_time <= time_of_day && time_of_day <= set_time))
        return std::nullopt;
    return (time_of_day - satellite.rise_time) / (set_time - satellite.rise_time);
}

sSatellitePlace satellite_place(const sSatellite& satellite, float progress, float distance)
{
    const float scale = std::lerp(satellite.low_scale, satellite.high_scale, arc_height(progress));
    const float angular_size = std::atan2(scale, distance);
    const float elevation = (2.0f * angular_size + PI) * progress - angular_size;
    const Vec3 direction = vec3_rotate_y({0.0f, std::sin(elevation), std::cos(elevation)}, satellite.rise_position);
    return {direction, scale, arc_colour(satellite.directional, progress)};
}

void satellite_shine(sSatellite& satellite, const sSatellitePlace& place)
{
    light_switch_on(*satellite.light);
    light_set_params(*satellite.light, light_from(place.direction, place.colour));
    light_set_primary(satellite.light.get());
}

sSkyColours env_satellite_lighting(const sWorldEnv& env, float time_of_day)
{
    sSkyColours colours = {0, env.fog_night_colour};
    Colour ambient = 0;
    for (const sSatellite& satellite : env.sky->satellites) {
        if (!satellite.light)
            continue;
        const std::optional<float> progress = satellite_progress(satellite, time_of_day);
        const auto now = [&](const sArcColours& arc) {
            return progress ? arc_colour(arc, *progress) : twilight_colour(satellite, arc, time_of_day);
        };
        colours.light = add_saturated(colours.light, now(satellite.directional));
        ambient = add_saturated(ambient, now(satellite.ambient));
        if (progress && !satellite.crosses_midnight())
            colours.fog = blend(env.fog_night_colour, env.fog_day_colour, arc_height(*progress));
    }
    light_set_ambient(colour_unpack(env.night_vision.value_or(ambient)));
    if (env.night_vision)
        colours = {intensified(colours.light, *env.night_vision), intensified(colours.fog, *env.night_vision)};
    return colours;
}
