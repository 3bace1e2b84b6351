// Where the game's files lie. Start-up sets these for the chosen language.
#pragma once

#include <string>

struct sGameFolders {
    std::string data = "data\\eng\\";
    std::string language_data = "data\\eng\\eng\\";
    std::string fonts = "data\\eng\\eng\\fonts\\";
    std::string input_maps = "iom\\eng\\";
    std::string gui = "gui\\eng\\";
    std::string gui_widgets = "gui\\eng\\widgets\\";
    std::string shapes = "shapes\\";
    std::string movies = "movies\\";
};

inline sGameFolders game_folders;

inline std::string data_path(std::string_view name)
{
    return game_folders.data + std::string(name);
}
