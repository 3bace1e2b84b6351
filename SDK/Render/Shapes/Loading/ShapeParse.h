// Builds a shape from its file.
#pragma once

#include <string_view>

struct sShape;

// After a failure the shape is fit only to be released.
bool shape_parse(sShape& shape, std::string_view path, std::string_view texture_directory);

// The image that the last shape to fail could not load, or nothing when its failure was another.
std::string_view shape_failed_texture();
