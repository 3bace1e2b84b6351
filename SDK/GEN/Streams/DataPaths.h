// The folders in which the loaders look for relative names. The game sets them for each mission area.
#pragma once

#include <string>
#include <string_view>

// Each is empty or ends in a slash.
struct sDataPaths {
    std::string shapes;
    std::string common_shapes;  // for a shape that `shapes` lacks
    std::string terrain_index, terrain_tiles, terrain_buffers, terrain_textures;
    std::string environment, environment_shaders;
};

inline sDataPaths data_paths;

inline std::string path_as_folder(std::string_view path)
{
    const bool complete = path.empty() || path.ends_with('\\') || path.ends_with('/');
    return std::string(path) + (complete ? "" : "\\");
}

inline void paths_set_shape_dirs(std::string_view shapes, std::string_view common_shapes)
{
    data_paths.shapes = path_as_folder(shapes);
    data_paths.common_shapes = path_as_folder(common_shapes);
}

inline void paths_set_terrain(std::string_view index, std::string_view tiles, std::string_view buffers,
                              std::string_view textures)
{
    data_paths.terrain_index = path_as_folder(index);
    data_paths.terrain_tiles = path_as_folder(tiles);
    data_paths.terrain_buffers = path_as_folder(buffers);
    data_paths.terrain_textures = path_as_folder(textures);
}

inline void paths_set_world_env(std::string_view environment, std::string_view shaders)
{
    data_paths.environment = path_as_folder(environment);
    data_paths.environment_shaders = path_as_folder(shaders);
}
