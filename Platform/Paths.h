// Where a name lies on disk. Private to the platform layer: everyone else opens names through Files.h.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// Each file or folder that exists under the name: the user's first, then the game's.
std::vector<std::filesystem::path> paths_to_read(std::string_view name);

// The place in the user's folder, spelt as whatever exists on the way is spelt.
std::optional<std::filesystem::path> path_to_write(std::string_view name);
