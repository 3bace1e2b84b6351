// The game's settings, options, data folders and state as a fresh process has them, for a test that starts the game
// again in the same one.
#pragma once

#include <tuple>

#include "SDK/GEN/Streams/DataPaths.h"
#include "Source/Controls/ControlWords.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Options.h"
#include "Source/Core/Settings.h"
#include "Source/World/Random.h"

namespace fresh_settings_detail {

inline auto option_fields()
{
    return std::tie(opt_display_mode, opt_terrain_texture_drop, opt_world_detail, opt_draw_distance,
                    opt_terrain_geometry, opt_shape_detail, opt_effects_level, opt_rotor_volume, opt_radio_volume,
                    opt_effects_volume, opt_radio_message_level, opt_sound_effects_level, opt_flight_lag,
                    opt_flight_ground_effect, opt_flight_stability, opt_flight_stall, opt_flight_vortex,
                    opt_reverse_collective, opt_russian_voices, opt_hidden_unlock, opt_hidden_switch,
                    terrain_error_tolerance);
}

template <class... Fields>
std::tuple<Fields...> values_of(std::tuple<Fields&...> fields)
{
    return fields;
}

// Taken before any test runs: the options hold their initial values until the first game reads "options.dat".
inline const auto option_defaults = values_of(option_fields());

}  // namespace fresh_settings_detail

// What the command line, "options.dat" and the last mission's area left behind goes.
inline void settings_make_fresh()
{
    game_settings = {};
    data_paths = {};
    fresh_settings_detail::option_fields() = fresh_settings_detail::option_defaults;
}

// The mode, the pause and the requests of the last game, what its controls left for the flight, and the random
// sequences.
inline void game_state_make_fresh()
{
    game_state = {};
    random_seed_for_replay();
    cosmetic_rand = {1};
    gui_flight_request = FlightRequest::None;
    gui_flight_action = FlightAction::None;
    input_pitch = input_roll = input_collective = input_yaw = 0.0f;
    keyboard_collective = fire_request = fire_new_press = ground_unit_view = chat_active = false;
    chat_line.clear();
}
