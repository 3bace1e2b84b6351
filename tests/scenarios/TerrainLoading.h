// The terrain's files loaded by themselves, as the terrain's loader takes them. Apart, since the terrain's headers and
// the game's each name a Side.
#pragma once

#include <string_view>

// The tile's own file in its area's folder, and the sample files that it names. False when the loader gave up.
bool tile_load_alone(std::string_view folder, std::string_view tile_file);
// An area's index, without its tiles.
bool area_index_load_alone(std::string_view folder, std::string_view index_file);
