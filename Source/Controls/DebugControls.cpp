// The developers' keys.
#include "SDK/Environment/Satellite.h"
#include "SDK/Render/Display/DrawPrimitive.h"
#include "Source/Controls/ControlTable.h"
#include "Source/Controls/WeatherChoice.h"
#include "Source/Core/Options.h"
#include "Source/Core/Settings.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/View/Camera.h"
#include "Source/View/SceneLights.h"

namespace {

constexpr Word DOWN = -1, UP = 1;

struct sStep {
    float fine, coarse;  // the second while a Shift key is held

    float towards(Word direction) const { return (view_fast ? coarse : fine) * static_cast<float>(direction); }
};

constexpr sStep ERROR_STEP = {0.1f, 10.1f}, AMBIENT_STEP = {0.01f, 0.05f};

size_t fill_mode_step = 0;

void control_toggle_update(const sInputEvent&, Word)
{
    game_settings.world_update = !game_settings.world_update;
}

void control_restart_mission(const sInputEvent&, Word)
{
    game_state.restart_requested = true;
}

void control_restore_heli(const sInputEvent&, Word)
{
    restore_player_heli();
}

void control_damage_heli(const sInputEvent&, Word)
{
    damage_player_heli();
}

void control_kill_heli(const sInputEvent&, Word)
{
    kill_player_heli();
}

void control_weather(const sInputEvent&, Word weather)
{
    set_weather_selection(from_word<Weather>(weather));
}

void control_fill_mode(const sInputEvent&, Word)
{
    constexpr std::optional<FillMode> STEPS[] = {std::nullopt, FillMode::Wireframe, FillMode::Solid};
    if (const std::optional<FillMode> mode = STEPS[fill_mode_step++ % std::size(STEPS)])
        render_set_fill_mode(*mode);
}

void control_terrain_error(const sInputEvent&, Word direction)
{
    game_options.terrain_error_tolerance += ERROR_STEP.towards(direction);
    if (game_options.terrain_error_tolerance < 0.0f)
        game_options.terrain_error_tolerance = ERROR_STEP.fine;
}

void control_ambient_light(const sInputEvent&, Word direction)
{
    game_settings.ambient_light = std::clamp(game_settings.ambient_light + AMBIENT_STEP.towards(direction), 0.0f, 1.0f);
}

void control_change_time(const sInputEvent&, Word)
{
    constexpr float DAY = 24 * SECONDS_PER_HOUR;
    const float time = game_settings.time_of_day + SECONDS_PER_HOUR / 2;
    game_settings.time_of_day = time - DAY * std::floor(time / DAY);
}

constexpr sControl CONTROLS[] = {
    {"toggle_update", ON_PRESS, control_toggle_update},
    {"restart_mission", ON_PRESS, control_restart_mission},
    {"restore_heli", ON_PRESS, control_restore_heli},
    {"damage_heli", ON_PRESS, control_damage_heli},
    {"kill_heli", ON_PRESS, control_kill_heli},
    {"weather_clear", ON_PRESS, control_weather, Weather::Clear},
    {"weather_snow", ON_PRESS, control_weather, Weather::Snow},
    {"weather_rain", ON_PRESS, control_weather, Weather::Rain},
    {"fillmode", ON_PRESS, control_fill_mode},
    {"error_down", ON_PRESS, control_terrain_error, DOWN},
    {"error_up", ON_PRESS, control_terrain_error, UP},
    {"ambient_down", ON_PRESS, control_ambient_light, DOWN},
    {"ambient_up", ON_PRESS, control_ambient_light, UP},
    {"change_t", ON_PRESS, control_change_time},
};

}  // namespace

constinit const ControlTable debug_controls = CONTROLS;

// With a Shift key held, the mouse turns the scene's main light.
void control_pointer_event(const sPointerEvent& event)
{
    if (event.kind != PointerAction::Move)
        return;
    if (view_fast) {
        main_light_turn_x(static_cast<float>(pointer_last_x - event.x));
        main_light_turn_y(static_cast<float>(pointer_last_y - event.y));
    }
    pointer_last_x = event.x;
    pointer_last_y = event.y;
}
