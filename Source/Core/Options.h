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

// Rewards: play unlocks a switch, which the player may then set. They last until the game ends.
enum HiddenOption : size_t { HIDDEN_HALF_DAMAGE, HIDDEN_ENDLESS_AMMUNITION, HIDDEN_NO_DAMAGE, HIDDEN_OPTION_COUNT = 5 };

// In one record, so that `game_options = {}` gives what a fresh process has before it reads "options.dat".
struct sGameOptions {
    i32 resolution_index = 0;      // a row of FLIGHT_RESOLUTIONS
    i32 terrain_texture_drop = 0;  // mip levels
    u32 world_detail = WORLD_DETAIL_RANGE.high;
    float draw_distance = DRAW_DISTANCE_RANGE.high;  // metres
    i32 terrain_geometry = 3;
    i32 shape_detail = SHAPE_DETAIL_RANGE.high;
    i32 effects_level = EFFECTS_LEVEL_RANGE.high;

    float rotor_volume = 0.75f;
    float radio_volume = 1.0f;
    float effects_volume = 1.0f;
    i32 radio_message_level = SOUND_LEVEL_RANGE.high;
    i32 sound_effects_level = SOUND_LEVEL_RANGE.high;

    bool flight_lag = false;
    bool flight_ground_effect = false;
    bool flight_stability = false;
    bool flight_stall = true;
    bool flight_vortex = false;
    bool reverse_collective = false;
    bool russian_voices = false;

    std::array<bool, HIDDEN_OPTION_COUNT> hidden_unlock{};
    std::array<bool, HIDDEN_OPTION_COUNT> hidden_switch{};

    // In pixels. It follows `terrain_geometry`, but the controls can change it in flight; the file does not keep it.
    float terrain_error_tolerance = 10.0f;
};

inline sGameOptions game_options;

void options_apply_terrain_geometry();

i32 options_get_shape_lod_drop();
i32 options_get_texture_mip_drop();

// What the file lacks stays as it is.
void read_options_file();
void write_options_file();
