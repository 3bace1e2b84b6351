// The Vorlak's spotlight.
#include "Source/Object/Heli/Vorlak/Spotlight.h"

#include <set>

#include "SDK/Render/Lights/Light.h"
#include "SDK/Terrain/Terrain.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/View/SceneLights.h"
#include "Source/World/Ground.h"
#include "Source/World/Loading.h"

namespace {

constexpr sLightColour WHITE = {0.0f, 1.0f, 1.0f, 1.0f};
constexpr sLightColour INFRARED_GREEN = {0.0f, 0.0f, 1.0f, 0.0f};
constexpr sLightParams DEFAULT_LIGHT = {.colour = WHITE,
                                        .position = {0.0f, 6.0f, 0.0f},
                                        .range = 1000.0f,
                                        .direction = {0.0f, -0.7071068f, 0.7071068f},
                                        .cone_angle = radians(70.0f),
                                        .fog = {}};
constexpr size_t FIELD_COUNT = 5;

void switch_off(sSpotlight& spotlight)
{
    if (std::exchange(spotlight.on, false) && world_terrain)
        terrain_detach_object(*world_terrain, *spotlight.light);
    light_switch_off(*spotlight.light);
}

void switch_on(sSpotlight& spotlight, const Mat34& heli)
{
    spotlight.on = true;
    if (world_terrain)
        terrain_attach_object(*world_terrain, *spotlight.light);
    light_switch_on(*spotlight.light);

    sLightParams params = spotlight.light->params;
    params.colour = infrared_view ? INFRARED_GREEN : WHITE;
    light_set_params(*spotlight.light, params);
    spotlight_follow(spotlight, heli);
}

}  // namespace

void spotlight_create(sSpotlight& spotlight)
{
    spotlight.direction = DEFAULT_LIGHT.direction;
    spotlight.light = light_create(LightKind::Spot, LIGHT_GLOBAL | LIGHT_NO_SPECULAR, DEFAULT_LIGHT).detach();
}

void spotlight_destroy(sSpotlight& spotlight)
{
    if (spotlight.light)
        switch_off(spotlight);
    vtbl_release(std::exchange(spotlight.light, nullptr));
}

void spotlight_load(sSpotlight& spotlight, sTokenFile& file)
{
    Colour colour = 0;
    float range = 0.0f, angle = 0.0f;
    std::set<TokenId> fields;
    const bool whole = read_blocks(file, [&](TokenId id) {
        const auto read = [&](auto&& value) { return read_value(file, value) && (fields.insert(id), true); };
        switch (id) {
        case KR_Position: return read(spotlight.position);
        case KR_Direction: return read(spotlight.direction);
        case KR_Colour: return read(as_hex(colour));
        case KR_Range: return read(range);
        case KR_Deg_Angle: return read(angle);
        default: return true;
        }
    });
    if (!whole)
        app_error_box("CAUTION: Error reading data from KR_SpotLight block.");

    if (fields.size() < FIELD_COUNT) {
        app_error_box("CAUTION: Some vorlak spotlight data is missing from KR_SpotLight block.");
    } else if (spotlight.light) {
        light_set_params(*spotlight.light,
                         {colour_unpack(colour), spotlight.position, range, spotlight.direction, radians(angle), {}});
        switch_off(spotlight);
    }
}

void spotlight_follow(sSpotlight& spotlight, const Mat34& heli)
{
    if (!spotlight.on)
        return;
    sLightParams params = spotlight.light->params;
    params.position = spotlight.position * heli;
    params.direction = spotlight.direction * heli.rotation;
    light_set_params(*spotlight.light, params);
}

void vorlak_toggle_spotlight()
{
    sVorlak* heli = vorlak_object(player_heli);
    if (!heli || !heli->spotlight.light)
        return;
    if (heli->spotlight.on)
        switch_off(heli->spotlight);
    else
        switch_on(heli->spotlight, heli->matrix);
}
