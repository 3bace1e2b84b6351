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
void for_each_option(auto&& number, auto&& on_off)
{
    number(opt_display_mode, ANY_NUMBER);
    number(opt_terrain_texture_drop, TERRAIN_TEXTURE_DROP_RANGE);
    number(opt_world_detail, WORLD_DETAIL_RANGE);
    number(opt_draw_distance, DRAW_DISTANCE_RANGE);
    number(opt_terrain_geometry, TERRAIN_GEOMETRY_RANGE);
    number(opt_shape_detail, SHAPE_DETAIL_RANGE);
    number(opt_effects_level, EFFECTS_LEVEL_RANGE);
    for (float* volume : {&opt_rotor_volume, &opt_radio_volume, &opt_effects_volume})
        number(*volume, VOLUME_RANGE);
    number(opt_radio_message_level, SOUND_LEVEL_RANGE);
    number(opt_sound_effects_level, SOUND_LEVEL_RANGE);
    for (bool* option : {&opt_flight_lag, &opt_flight_ground_effect, &opt_flight_stability, &opt_flight_stall,
                         &opt_flight_vortex, &opt_reverse_collective, &opt_russian_voices})
        on_off(*option);
    std::ranges::for_each(opt_hidden_unlock, on_off);
    std::ranges::for_each(opt_hidden_switch, on_off);
}

bool read_options(sTokenFile& file)
{
    for_each_option(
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
    for_each_option([&](auto option, auto) { written = written && write_value(file, option); },
                    [&](bool option) { written = written && write_value(file, i32{option}); });
    return written;
}

}  // namespace

void options_apply_terrain_geometry()
{
    terrain_error_tolerance = TERRAIN_TOLERANCES[opt_terrain_geometry];
}

i32 options_get_shape_lod_drop()
{
    return SHAPE_DETAIL_RANGE.high - opt_shape_detail;
}

i32 options_get_texture_mip_drop()
{
    return SHAPE_DETAIL_RANGE.high - opt_shape_detail;
}

void read_options_file()
{
    if (const TokenFilePtr file = stoken_open(options_path(), SFT_READ, 0, 0))
        read_block(*file, KR_DataFile, [&] { return read_options(*file); });
    opt_hidden_unlock = opt_hidden_switch = {};
    options_apply_terrain_geometry();
}

void write_options_file()
{
    std::ignore = write_token_file(options_path(), SFT_WRITE_BINARY, FILE_TYPE, FILE_VERSION, [](sTokenFile& file) {
        return write_block(file, KR_DataFile, [&] { return write_options(file); });
    });
}
