// Pieces of environment files.
#pragma once

#include <string>

#include <fmt/core.h>

inline std::string anim_shader(std::string_view shader = "Diffuse", std::string_view frames = "1")
{
    return fmt::format("world_anim_shader ( world_anim_shader_frames ( {} )\n world_shader ( \"{}\" ) )\n", frames,
                       shader);
}

inline const std::string ONE_EDGE_STEP = R"(world_sky_layer_edge ( world_sky_layer_edge_steps ( 1
    world_sky_layer_edge_step_height ( 100 ) world_sky_layer_edge_step_radius ( 2000 ) ) )
)";

// One layer, which is not drawn unless it is given a shader.
inline std::string sky(const std::string& rest, const std::string& layer = ONE_EDGE_STEP)
{
    return "world_sky ( world_sky_layers ( 1 world_sky_layer ( " + layer + " ) )\n" + rest + " )\n";
}

// A sun from 06:00 to 18:00 that rises in the east, and a moon from 20:00 to 04:00.
inline const std::string SUN_AND_MOON = R"(world_sky_satellites ( 2
    world_sky_satellite (
        world_sky_satellite_rise_position ( 90 )
        world_sky_satellite_low_scale ( 200 ) world_sky_satellite_high_scale ( 100 )
        world_sky_satellite_dir_rise_colour ( ff804000 ) world_sky_satellite_dir_high_colour ( fff0e0c0 )
        world_sky_satellite_dir_set_colour ( ffc02000 )
        world_sky_satellite_light ( ) )" + anim_shader()
                                        + R"( )
    world_sky_satellite (
        world_sky_satellite_rise_time ( "20" ) world_sky_satellite_set_time ( "3:59:60" )
        world_sky_satellite_fade_time ( "0" )
        world_sky_satellite_dir_high_colour ( ff202040 )
        world_sky_satellite_light ( ) ) )
)";

inline std::string wind(std::string_view direction, float speed, float turbulence = 0.0f)
{
    return fmt::format(R"(world_wind ( world_wind_layers ( 1 world_wind_layer (
        world_wind_layer_maxheight ( 1000 ) world_wind_layer_direction ( {} )
        world_wind_layer_speed ( {} ) world_wind_layer_turbulencep ( {} ) ) ) ))",
                       direction, speed, turbulence);
}
