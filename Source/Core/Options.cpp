// The player's options, which the front end edits and "options.dat" keeps.
#include "Source/Core/Options.h"

#include <cmath>

#include "Shared/Token/Blocks.h"
#include "Source/Core/Folders.h"

namespace {

constexpr char FILE_TYPE = 1, FILE_VERSION = 1;
constexpr float TERRAIN_TOLERANCES[] = {25.0f, 19.0f, 14.0f, 10.0f, 6.0f, 3.0f, 1.0f};
constexpr sOptionRange<i32> ANY_NUMBER = {INT32_MIN, INT32_MAX};

std::string options_path()
{
    return game_folders.gui + "options.dat";
}

// In the order of the file: number(value, range) and on_off(value).
void for_each_option(sGameOptions& options, auto&& number, auto&& on_off)
{
    number(options.resolution_index, ANY_NUMBER);
    number(options.terrain_texture_drop, TERRAIN_TEXTURE_DROP_RANGE);
    number(options.world_detail, WORLD_DETAIL_RANGE);
    number(options.draw_distance, DRAW_DISTANCE_RANGE);
    number(options.terrain_geometry, TERRAIN_GEOMETRY_RANGE);
    number(options.shape_detail, SHAPE_DETAIL_RANGE);
    number(options.effects_level, EFFECTS_LEVEL_RANGE);
    for (float* volume : {&options.rotor_volume, &options.radio_volume, &options.effects_volume})
        number(*volume, VOLUME_RANGE);
    number(options.radio_message_level, SOUND_LEVEL_RANGE);
    number(options.sound_effects_level, SOUND_LEVEL_RANGE);
    for (bool* option :
         {&options.flight_lag, &options.flight_ground_effect, &options.flight_stability, &options.flight_stall,
          &options.flight_vortex, &options.reverse_collective, &options.russian_voices})
        on_off(*option);
    std::ranges::for_each(options.hidden_unlock, on_off);
    std::ranges::for_each(options.hidden_switch, on_off);
}

bool read_options(sTokenFile& file)
{
    for_each_option(
        game_options,
        [&]<class Number>(Number& option, sOptionRange<Number> range) {
            if (Number value; read_value(file, value) && std::isfinite(static_cast<double>(value)))
                option = std::clamp(value, range.low, range.high);
        },
        [&](bool& option) {
            if (i32 value; read_value(file, value))
                option = value > 0;
        });
    return true;
}

bool write_options(sTokenFile& file)
{
    bool written = true;
    for_each_option(
        game_options, [&](auto option, auto) { written = written && write_value(file, option); },
        [&](bool option) { written = written && write_value(file, i32{option}); });
    return written;
}

}  // namespace

void options_apply_terrain_geometry()
{
    game_options.terrain_error_tolerance = TERRAIN_TOLERANCES[game_options.terrain_geometry];
}

i32 options_get_shape_lod_drop()
{
    return SHAPE_DETAIL_RANGE.high - game_options.shape_detail;
}

i32 options_get_texture_mip_drop()
{
    return SHAPE_DETAIL_RANGE.high - game_options.shape_detail;
}

void read_options_file()
{
    if (const TokenFilePtr file = stoken_open(options_path(), SFT_READ, 0, 0))
        read_block(*file, KR_DataFile, [&] { return read_options(*file); });
    game_options.hidden_unlock = game_options.hidden_switch = {};
    options_apply_terrain_geometry();
}

void write_options_file()
{
    std::ignore = write_token_file(options_path(), SFT_WRITE_BINARY, FILE_TYPE, FILE_VERSION, [](sTokenFile& file) {
        return write_block(file, KR_DataFile, [&] { return write_options(file); });
    });
}
