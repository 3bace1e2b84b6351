// The borderless picture in the middle of the screen that shows while the program starts.
#pragma once

#include <string_view>

// `bitmap` names a .bmp file; with none there is nothing to do. The text goes in the top left corner.
// Fails when a splash is showing already.
bool splash_create(std::string_view bitmap, std::string_view text);
void splash_destroy();
