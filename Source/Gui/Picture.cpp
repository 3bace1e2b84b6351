// GUI pictures: an image file cut into square textures of powers of two, at most 256 a side, drawn as screen quads.
#include "Source/Gui/Picture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

#include "SDK/GEN/Memman/Records.h"
#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Draw2d/Font.h"
#include "SDK/Render/Draw2d/SegmentFont.h"
#include "SDK/Render/Textures/TextureLoad.h"
#include "Source/Core/Reports.h"
#include "Source/Core/Settings.h"
#include "Source/View/GameDisplay.h"

namespace {

constexpr u32 SOURCE_FLAGS = TEXLOAD_SYSTEM_MEMORY | TEXLOAD_UNSHARED;
constexpr u32 TILE_FLAGS = TEXLOAD_TEXTURE | TEXLOAD_MANAGED;
constexpr sUvBox WHOLE_TILE = {0.0f, 0.0f, 1.0f, 1.0f};
constexpr i32 FULL_WIDTH = 640, FULL_HEIGHT = 480;

// The rows of a full-screen image: their tile size, top, and how far they run.
struct sTileRow {
    i32 side, x, y, right, bottom;
};

constexpr sTileRow FULL_SCREEN_ROWS[] = {
    {256, 0, 0, 512, 256},  {128, 512, 0, 640, 256}, {128, 0, 256, 640, 384},
    {64, 0, 384, 640, 448}, {32, 0, 448, 640, 480},
};

struct sScale {
    float x, y;
};

sScale layout_scale()
{
    return gui_draw_scaled() ? sScale{gui_scale_x(), gui_scale_y()} : sScale{1.0f, 1.0f};
}

std::vector<sRect> full_screen_cuts()
{
    std::vector<sRect> cuts;
    for (const sTileRow& row : FULL_SCREEN_ROWS) {
        for (i32 y = row.y; y < row.bottom; y += row.side) {
            for (i32 x = row.x; x < row.right; x += row.side)
                cuts.push_back({x, y, row.side, row.side});
        }
    }
    return cuts;
}

std::vector<sRect> grid_cuts(i32 width, i32 height)
{
    std::vector<sRect> cuts;
    const i32 grid = static_cast<i32>(GUI_TILE_GRID);
    for (i32 y = 0; y + grid <= height; y += grid) {
        for (i32 x = 0; x + grid <= width; x += grid)
            cuts.push_back({x, y, grid, grid});
    }
    return cuts;
}

std::vector<sRect> cuts_for(i32 width, i32 height)
{
    if (width == FULL_WIDTH && height == FULL_HEIGHT)
        return full_screen_cuts();
    if (width <= static_cast<i32>(GUI_TILE_LARGEST) && height <= static_cast<i32>(GUI_TILE_LARGEST))
        return {{0, 0, width, height}};
    return grid_cuts(width, height);
}

// A square texture that holds the part of the image, stretched over it all.
sTexture* make_texture(sSurface& source, const sRect& part, i32 side)
{
    Ref<sTexture> texture = texture_create_blank(TextureType::Argb, TILE_FLAGS, 0, {0, 0, side, side});
    if (!texture || !surface_blit(*texture->surface, 0, {0, 0, side, side}, source, 0, part, BLIT_STRETCH))
        return nullptr;
    return texture.detach();
}

void place_tile(sGuiPictureTile& tile, sGuiPosition position, float width, float height)
{
    const sScale scale = layout_scale();
    tile.x = position.x * scale.x;
    tile.y = position.y * scale.y;
    tile.width = width * scale.x;
    tile.height = height * scale.y;
}

// A map's window: the rectangle is in the source's pixels, and without one it is the whole of it. The position is in
// pixels already.
void map_picture_make_tile(sGuiPictureTile& tile, sSurface& source, sGuiPosition position, std::optional<sRect> from)
{
    tile.source = from.value_or(sRect{0, 0, source.desc.width, source.desc.height});
    tile.texture = make_texture(source, tile.source, static_cast<i32>(MAP_WINDOW_SIZE));
    const bool scaled = gui_entry_kind() == FlightRequest::Map;
    tile.x = position.x;
    tile.y = position.y;
    tile.width = MAP_WINDOW_SIZE * (scaled ? gui_scale_x() : 1.0f);
    tile.height = MAP_WINDOW_SIZE * (scaled ? gui_scale_y() : 1.0f);
}

void free_tiles(sGuiPicture& picture)
{
    if (!picture.tiles)
        return;
    std::span<sGuiPictureTile> tiles(picture.tiles, picture.count);
    for (sGuiPictureTile& tile : tiles)
        vtbl_release(std::exchange(tile.texture, nullptr));
    mem_delete_array(tiles);
    picture.tiles = nullptr;
    picture.count = 0;
}

bool build_tiles(sGuiPicture& picture, sSurface& source, sGuiPosition position)
{
    const std::vector<sRect> cuts = cuts_for(source.desc.width, source.desc.height);
    const std::span<sGuiPictureTile> tiles = mem_new_array<sGuiPictureTile>(cuts.size());
    if (!tiles.data() && !cuts.empty())
        return false;
    picture.tiles = tiles.data();
    picture.count = static_cast<u32>(tiles.size());
    for (size_t index = 0; index < cuts.size(); ++index) {
        const sRect& cut = cuts[index];
        tiles[index].source = cut;
        const u32 longer = static_cast<u32>(std::max(cut.width, cut.height));
        tiles[index].texture = make_texture(source, cut, static_cast<i32>(std::bit_ceil(longer)));  // or left out
        place_tile(tiles[index], {position.x + static_cast<float>(cut.x), position.y + static_cast<float>(cut.y)},
                   static_cast<float>(cut.width), static_cast<float>(cut.height));
    }
    return true;
}

// The command line may have every picture blended half into what lies below it.
Colour blended(Colour colour)
{
    const float alpha = static_cast<float>(colour_alpha(colour)) * game_settings.gui_bitmap_blend;
    return colour_with_alpha(colour, static_cast<u8>(std::lround(alpha)));
}

void draw_tile(const sGuiPictureTile& tile, std::array<Colour, 4> corners)
{
    if (!tile.texture)
        return;
    std::ranges::transform(corners, corners.begin(), blended);
    sScreenVertex vertices[QUAD_VERTEX_COUNT];
    screen_quad_textured(vertices, corners[0], {tile.x, tile.y, tile.width, tile.height}, WHOLE_TILE, 0.0f, 1.0f);
    vertices[1].diffuse = corners[1];  // the two triangles share the top left and the bottom right
    vertices[2].diffuse = vertices[3].diffuse = corners[2];
    vertices[4].diffuse = corners[3];
    shader_apply(shader_blend_atex_diff, sTextureBinding{tile.texture, filter_linear, 0.0f});
    drawprim_draw(Primitive::Triangles, vertices);
}

}  // namespace

bool gui_picture_load(sGuiPicture& picture, std::string_view directory, std::string_view name, sGuiPosition position)
{
    const Ref<sSurface> source = texture_load_surface(directory, name, SOURCE_FLAGS);
    if (!source)
        return report_failure("cannot find bitmap {} in {}", name, directory);
    if (cuts_for(source->desc.width, source->desc.height).empty())
        return report_failure("bitmap {} is too narrow to be shown", name);
    free_tiles(picture);
    if (!build_tiles(picture, *source, position))
        return false;
    picture.loaded = true;
    picture.width = static_cast<float>(source->desc.width);
    picture.height = static_cast<float>(source->desc.height);
    return true;
}

void gui_picture_draw_tinted(const sGuiPicture& picture, Colour colour)
{
    gui_picture_draw_corners(picture, {colour, colour, colour, colour});
}

void gui_picture_draw_corners(const sGuiPicture& picture, const std::array<Colour, 4>& corners)
{
    if (!picture.loaded || !picture.tiles)
        return;
    font_reset_draw_state();
    for (const sGuiPictureTile& tile : std::span(picture.tiles, picture.count))
        draw_tile(tile, corners);
    render_restore_states();
}

void gui_picture_draw(const sGuiPicture& picture)
{
    gui_picture_draw_tinted(picture, COLOUR_WHITE);
}

void gui_picture_move(sGuiPicture& picture, sGuiPosition position)
{
    if (!picture.loaded || !picture.tiles)
        return;
    if (picture.count == 1) {
        place_tile(picture.tiles[0], position, picture.width, picture.height);
        return;
    }
    if (picture.width == FULL_WIDTH && picture.height == FULL_HEIGHT)
        return;  // a full screen stays where it was loaded
    const float grid = static_cast<float>(GUI_TILE_GRID);
    const u32 across = static_cast<u32>(picture.width / grid);
    for (u32 index = 0; across && index < picture.count; ++index) {
        const sGuiPosition at = {position.x + static_cast<float>(index % across) * grid,
                                 position.y + static_cast<float>(index / across) * grid};
        place_tile(picture.tiles[index], at, grid, grid);
    }
}

void gui_picture_resize(sGuiPicture& picture, float width, float height)
{
    picture.width = width;
    picture.height = height;
    if (picture.count > 1) {
        app_error_box("Can't resize multi-poly gui shape");
        return;
    }
    if (picture.count == 1) {
        picture.tiles[0].width = width;
        picture.tiles[0].height = height;
    }
}

void gui_picture_free(sGuiPicture& picture)
{
    free_tiles(picture);
    picture.loaded = false;
}

bool map_picture_load(sGuiPicture& picture, std::string_view directory, std::string_view name, Ref<sSurface>& source,
                      sGuiPosition position)
{
    source = texture_load_surface(directory, name, SOURCE_FLAGS);
    if (!source)
        return report_failure("cannot find bitmap {} in {}", name, directory);
    free_tiles(picture);
    const std::span<sGuiPictureTile> tiles = mem_new_array<sGuiPictureTile>(1);
    if (!tiles.data())
        return false;
    picture.tiles = tiles.data();
    picture.count = 1;
    picture.loaded = true;
    picture.width = picture.height = MAP_WINDOW_SIZE;
    map_picture_make_tile(picture.tiles[0], *source, position, std::nullopt);
    return true;
}

void map_picture_recut(sGuiPicture& picture, sSurface& source, sGuiPosition position, const sRect& from)
{
    if (!picture.tiles)
        return;
    vtbl_release(std::exchange(picture.tiles[0].texture, nullptr));
    map_picture_make_tile(picture.tiles[0], source, position, from);
}
