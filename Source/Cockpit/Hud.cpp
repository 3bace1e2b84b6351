// The head-up display, and the readings that it shares with the displays' pages.
#include "Source/Cockpit/Hud.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "Platform/Messages.h"
#include "SDK/GEN/Maths/Scalar.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "Source/Cockpit/Cockpit.h"
#include "Source/Cockpit/HudSymbols.h"
#include "Source/Cockpit/MissionStatus.h"
#include "Source/Core/ControlWords.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/View/Camera.h"
#include "Source/View/MessageLine.h"
#include "Source/View/PanelDrawing.h"
#include "Source/World/Random.h"

namespace {

constexpr i32 FULL_LEVEL = 255;
constexpr float TEXT_SCALE = 0.5625f;
constexpr float MESSAGE_TIME = 8.0f;
// The glass ends a little above the coaming, which stands at 327 on the page.
constexpr float GLASS_BOTTOM = 320.0f;

// The share of the frames in which it is dark, by DamageLevel.
constexpr float DROP_OUTS[] = {0.0f, 0.1f, 0.45f, 1.0f};

// Under the heading scale, wide enough for an objective on one line, on a dark panel that the pitch ladder and the
// sky do not show through.
constexpr sMissionStatusLayout SCORE_LAYOUT = {true, TEXT_SCALE, 120.0f, 440.0f, 15.0f, 144.0f, {78, 93, 108, 123}};
constexpr float SCORE_MARGIN = 6.0f;
constexpr Colour SCORE_PANEL = 0xD8000000;
constexpr Vec2 CHAT_PLACE = {20.0f, 305.0f};

// Its brightness is its opacity, as on real glass.
struct sHudLight {
    Colour colour = HUD_DEFAULT_COLOUR;
    i32 level = FULL_LEVEL;
};

struct {
    bool set_up = false;
    i32 mode = HUD_FULL;
    DamageLevel damage = DamageLevel::None;
    std::array<sHudLight, HUD_LIGHT_COUNT> lights;
    sCockpitReadings readings{};
} hud;

std::span<sHudLight> lights_named(HudLight light)
{
    const auto index = static_cast<i32>(light);
    if (!hud.set_up || index < static_cast<i32>(HudLight::All) || index >= HUD_LIGHT_COUNT)
        return {};
    return light == HudLight::All ? std::span<sHudLight>(hud.lights) : std::span(&hud.lights[index], 1);
}

bool is_dark()
{
    return hud.mode == HUD_OFF
           || (hud.damage != DamageLevel::None && cosmetic_rand.unit() <= DROP_OUTS[static_cast<size_t>(hud.damage)]);
}

// Where the page's glass lies on the screen, within `screen`; empty while a corner of it is behind the eye.
sClipRect glass_on_screen(const sClipRect& screen)
{
    constexpr sClipRect NOWHERE = {0, 0, -1, -1};
    std::array<sScreenVertex, 4> corners{};
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        corners[corner].x = corner == 1 || corner == 2 ? PAGE_SIZE.x : 0.0f;
        corners[corner].y = corner >= 2 ? GLASS_BOTTOM : 0.0f;
        corners[corner].rhw = 1.0f;
    }
    if (!panel_project(corners))
        return NOWHERE;
    sClipRect glass = {screen.right, screen.bottom, screen.left, screen.top};
    for (const sScreenVertex& corner : corners) {
        glass.left = std::min(glass.left, round_to_int(std::floor(corner.x)));
        glass.top = std::min(glass.top, round_to_int(std::floor(corner.y)));
        glass.right = std::max(glass.right, round_to_int(std::ceil(corner.x)));
        glass.bottom = std::max(glass.bottom, round_to_int(std::ceil(corner.y)));
    }
    return {std::max(glass.left, screen.left), std::max(glass.top, screen.top), std::min(glass.right, screen.right),
            std::min(glass.bottom, screen.bottom)};
}

// A symbol that would reach over the panel below, or past the glass, is left out whole.
void draw_symbols(const sHelis& heli)
{
    const sClipRect screen = draw2d_get_clip();
    draw2d_set_clip(glass_on_screen(screen));

    if (hud.mode == HUD_FULL)
        hud_draw_flight_symbols(heli);
    hud_draw_weapon_symbols(heli);
    if (hud_shows_radar)
        hud_draw_radar(heli);
    draw2d_set_clip(screen);
}

// These stay before the eye.
void draw_notes()
{
    const PageDrawing drawing(page_to_frame(cabin_camera()->placement, {1.0f, 1.0f}));
    if (hud_shows_scores) {
        const sPageArea area = mission_status_area(SCORE_LAYOUT);
        const Vec2 margin = {SCORE_MARGIN, SCORE_MARGIN};
        sPen{SCORE_PANEL, TEXT_SCALE}.fill(area.top_left - margin, area.size + margin * 2.0f);
        mission_status_draw(SCORE_LAYOUT, cockpit_light_colour(HudLight::Text));
    }
    if (chat_active)
        hud_pen(HudLight::Text).text(CHAT_PLACE, fmt::format("> {}_", chat_line));
}

}  // namespace

void cockpit_set_readings(const sCockpitReadings& readings)
{
    hud.readings = readings;
}

const sCockpitReadings& cockpit_readings()
{
    return hud.readings;
}

sDestination cockpit_destination(const sHelis& heli)
{
    const std::optional<sWaypointReading>& waypoint = hud.readings.waypoint;
    return waypoint ? sDestination{fmt::format("WP {}", waypoint->number), waypoint->position}
                    : sDestination{"BASE", heli.start_position};
}

i32 cockpit_set_view_mode(i32 mode)
{
    if (!hud.set_up || mode < COCKPIT_QUERY || mode >= HUD_MODE_COUNT)
        return COCKPIT_REFUSED;
    return mode == COCKPIT_QUERY ? hud.mode : std::exchange(hud.mode, mode);
}

void cockpit_set_damage(DamageLevel level)
{
    hud.damage = level;
}

bool cockpit_set_light_colour(HudLight light, Colour colour)
{
    for (sHudLight& named : lights_named(light))
        named.colour = colour;
    return !lights_named(light).empty();
}

bool cockpit_adjust_light_level(HudLight light, i32 delta)
{
    for (sHudLight& named : lights_named(light))
        named.level = std::clamp(named.level + delta, 0, FULL_LEVEL);
    return !lights_named(light).empty();
}

Colour cockpit_light_colour(HudLight light)
{
    const sHudLight& named = hud.lights[static_cast<size_t>(light)];
    return colour_with_alpha(named.colour, static_cast<u8>(colour_alpha(named.colour) * named.level / FULL_LEVEL));
}

void cockpit_show_message(std::string_view sender, std::string_view text)
{
    const std::string line = sender.empty() ? std::string(text) : fmt::format("{}: {}", sender, text);
    debug_text_set_line(line, 0, MESSAGE_TIME);
    message_log(line);
}

void hud_init()
{
    hud_tidyup();
    hud.set_up = true;
}

void hud_tidyup()
{
    hud = {};
    hud_shows_scores = hud_shows_radar = false;
}

// The page moves with the eye but turns with the airframe, so that its marks lie on the world.
void hud_draw()
{
    const sMobileCamera* camera = main_camera_object();
    const sHelis* heli = player_heli_object();
    if (!hud.set_up || !heli || !camera || !camera->is_inside() || !cabin_camera())
        return;
    const CabinView view;
    if (camera->view_mode != ViewMode::DisplayZoom && !is_dark()) {
        const PageDrawing drawing(page_to_frame({heli->matrix.rotation, cabin_camera()->placement.position}, {1, 1}));
        draw_symbols(*heli);
    }
    draw_notes();
}

sPen hud_pen(HudLight light)
{
    return {cockpit_light_colour(light), TEXT_SCALE, true};
}

std::optional<Vec2> hud_place(const sWorld& heli, const Vec3& direction)
{
    constexpr float LEAST_AHEAD = 0.05f;
    const Vec3 seen = vec3_mul_mat3_transposed(vec3_normalize(direction), heli.matrix.rotation);
    if (seen.z < LEAST_AHEAD)
        return std::nullopt;
    return PAGE_CENTRE + Vec2{seen.x, -seen.y} * (PAGE_FOCAL / seen.z);
}
