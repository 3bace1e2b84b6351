// The player's options, which the front end edits and "options.dat" keeps.
#pragma once

#include <array>

#include "Platform/Types.h"

template <class Number>
struct sOptionRange {
    Number low, high;
};

constexpr sOptionRange<i32> TERRAIN_TEXTURE_DROP_RANGE = {0, 4};
constexpr sOptionRange<u32> WORLD_DETAIL_RANGE = {4096, 40960};
constexpr sOptionRange<float> DRAW_DISTANCE_RANGE = {1000.0f, 5000.0f};
constexpr sOptionRange<i32> TERRAIN_GEOMETRY_RANGE = {0, 6};
constexpr sOptionRange<i32> SHAPE_DETAIL_RANGE = {0, 4};
constexpr sOptionRange<i32> EFFECTS_LEVEL_RANGE = {0, 4};
constexpr sOptionRange<float> VOLUME_RANGE = {0.0f, 1.0f};
constexpr sOptionRange<i32> SOUND_LEVEL_RANGE = {0, 2};

inline i32 opt_display_mode = 0;          // a row of FLIGHT_RESOLUTIONS
inline i32 opt_terrain_texture_drop = 0;  // mip levels
inline u32 opt_world_detail = WORLD_DETAIL_RANGE.high;
inline float opt_draw_distance = DRAW_DISTANCE_RANGE.high;  // metres
inline i32 opt_terrain_geometry = 3;
inline i32 opt_shape_detail = SHAPE_DETAIL_RANGE.high;
inline i32 opt_effects_level = EFFECTS_LEVEL_RANGE.high;

inline float opt_rotor_volume = 0.75f;
inline float opt_radio_volume = 1.0f;
inline float opt_effects_volume = 1.0f;
inline i32 opt_radio_message_level = SOUND_LEVEL_RANGE.high;
inline i32 opt_sound_effects_level = SOUND_LEVEL_RANGE.high;

inline bool opt_flight_lag = false;
inline bool opt_flight_ground_effect = false;
inline bool opt_flight_stability = false;
inline bool opt_flight_stall = true;
inline bool opt_flight_vortex = false;
inline bool opt_reverse_collective = false;
inline bool opt_russian_voices = false;

// Rewards: play unlocks a switch, which the player may then set. They last until the game ends.
enum HiddenOption : size_t { HIDDEN_HALF_DAMAGE, HIDDEN_ENDLESS_AMMUNITION, HIDDEN_NO_DAMAGE, HIDDEN_OPTION_COUNT = 5 };
inline std::array<bool, HIDDEN_OPTION_COUNT> opt_hidden_unlock{};
inline std::array<bool, HIDDEN_OPTION_COUNT> opt_hidden_switch{};

// In pixels. It follows `opt_terrain_geometry`, but the controls can change it in flight.
inline float terrain_error_tolerance = 10.0f;
void options_apply_terrain_geometry();

i32 options_get_shape_lod_drop();
i32 options_get_texture_mip_drop();

// What the file lacks stays as it is.
void read_options_file();
void write_options_file();
