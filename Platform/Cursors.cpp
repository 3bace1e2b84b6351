// Pictures of our own for the pointer over the game's window, in place of the system's arrow.
#include "Platform/Cursors.h"

#include <algorithm>
#include <vector>

#include <SDL.h>

struct sCursor {
    SDL_Cursor* cursor;
};

namespace {

const sCursor* shown = nullptr;

}  // namespace

sCursor* cursor_create(int width, int height, std::span<const u32> rgba, int hot_x, int hot_y)
{
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height)
        || !SDL_WasInit(SDL_INIT_VIDEO))
        return nullptr;
    std::vector<u32> pixels(rgba.begin(), rgba.begin() + static_cast<std::ptrdiff_t>(width) * height);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface)
        return nullptr;
    SDL_Cursor* cursor =
        SDL_CreateColorCursor(surface, std::clamp(hot_x, 0, width - 1), std::clamp(hot_y, 0, height - 1));
    SDL_FreeSurface(surface);
    return cursor ? new sCursor{cursor} : nullptr;
}

void cursor_destroy(sCursor* cursor)
{
    if (!cursor)
        return;
    if (cursor == shown)
        cursor_show(nullptr);
    SDL_FreeCursor(cursor->cursor);
    delete cursor;
}

void cursor_show(sCursor* cursor)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    if (SDL_Cursor* chosen = cursor ? cursor->cursor : SDL_GetDefaultCursor())
        SDL_SetCursor(chosen);
    shown = cursor;
}
