// GUI pictures: an image file cut into square textures of powers of two, at most 256 a side, drawn as screen quads.
// A full-screen 640 by 480 image is cut into 39 tiles of fixed rows; one of at most 256 a side is one texture; any
// other is cut into tiles of 32, and the margins that are narrower are left out.
#pragma once

#include <array>
#include <string_view>

#include "SDK/Render/Display/Texture.h"
#include "Source/Gui/GuiScale.h"

constexpr u32 GUI_TILE_LARGEST = 256;
constexpr u32 GUI_TILE_GRID = 32;
constexpr u32 FULL_SCREEN_TILE_COUNT = 39;
constexpr float MAP_WINDOW_SIZE = 256.0f;  // layout pixels

struct sGuiPictureTile {
    sTexture* texture;          // a reference of its own
    sRect source;               // in the image, in pixels
    float x, y, width, height;  // on the screen, in pixels, less the pixel offset
};

// Embedded in its owner, which is zeroed.
struct sGuiPicture {
    sGuiPictureTile* tiles;  // owned
    u32 count;
    bool loaded;
    float height, width;  // the image's, in layout pixels
};

struct sGuiPosition {
    float x, y;  // layout pixels
};

// From the loader's folders when `directory` is empty. A file that cannot be read is reported, and the picture stays.
bool gui_picture_load(sGuiPicture& picture, std::string_view directory, std::string_view name,
                      sGuiPosition position = {});
void gui_picture_draw(const sGuiPicture& picture);
void gui_picture_move(sGuiPicture& picture, sGuiPosition position);
void gui_picture_resize(sGuiPicture& picture, float width, float height);
void gui_picture_draw_tinted(const sGuiPicture& picture, Colour colour);
// Top left, top right, bottom right, bottom left.
void gui_picture_draw_corners(const sGuiPicture& picture, const std::array<Colour, 4>& corners);
// Clears loaded too.
void gui_picture_free(sGuiPicture& picture);

// A movable window of 256 by 256 on a large image, which is kept in `source`. Scrolling and zooming recut the one tile.
bool map_picture_load(sGuiPicture& picture, std::string_view directory, std::string_view name, Ref<sSurface>& source,
                      sGuiPosition position);
// Makes the window again from another rectangle of the source, in its pixels, at a position in pixels already.
void map_picture_recut(sGuiPicture& picture, sSurface& source, sGuiPosition position, const sRect& from);
