// The borderless picture in the middle of the screen that shows while the program starts.
#include "Platform/Splash.h"

#include <array>
#include <memory>

#include "Platform/Files.h"
#include "Platform/SdlWindow.h"
#include "Platform/Text.h"

namespace {

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int TEXT_MARGIN = 4;
constexpr int GLYPH_WIDTH = 5, GLYPH_HEIGHT = 7;

// No font is loaded this early, so here are capitals of 5 by 7: a byte for each column, its lowest bit at the top.
constexpr std::string_view GLYPH_NAMES = "abcdefghijklmnopqrstuvwxyz0123456789.";
constexpr std::array<u8, GLYPH_WIDTH> GLYPHS[GLYPH_NAMES.size()] = {
    {0x7C, 0x12, 0x11, 0x12, 0x7C}, {0x7F, 0x49, 0x49, 0x49, 0x36}, {0x3E, 0x41, 0x41, 0x41, 0x22},
    {0x7F, 0x41, 0x41, 0x41, 0x3E}, {0x7F, 0x49, 0x49, 0x49, 0x41}, {0x7F, 0x09, 0x09, 0x09, 0x01},
    {0x3E, 0x41, 0x49, 0x49, 0x3A}, {0x7F, 0x08, 0x08, 0x08, 0x7F}, {0x00, 0x41, 0x7F, 0x41, 0x00},
    {0x30, 0x40, 0x40, 0x40, 0x3F}, {0x7F, 0x08, 0x14, 0x22, 0x41}, {0x7F, 0x40, 0x40, 0x40, 0x40},
    {0x7F, 0x02, 0x0C, 0x02, 0x7F}, {0x7F, 0x04, 0x08, 0x10, 0x7F}, {0x3E, 0x41, 0x41, 0x41, 0x3E},
    {0x7F, 0x09, 0x09, 0x09, 0x06}, {0x3E, 0x41, 0x51, 0x21, 0x5E}, {0x7F, 0x09, 0x19, 0x29, 0x46},
    {0x26, 0x49, 0x49, 0x49, 0x32}, {0x01, 0x01, 0x7F, 0x01, 0x01}, {0x3F, 0x40, 0x40, 0x40, 0x3F},
    {0x1F, 0x20, 0x40, 0x20, 0x1F}, {0x7F, 0x20, 0x18, 0x20, 0x7F}, {0x63, 0x14, 0x08, 0x14, 0x63},
    {0x03, 0x04, 0x78, 0x04, 0x03}, {0x61, 0x51, 0x49, 0x45, 0x43}, {0x3E, 0x51, 0x49, 0x45, 0x3E},
    {0x00, 0x42, 0x7F, 0x40, 0x00}, {0x62, 0x51, 0x49, 0x49, 0x46}, {0x22, 0x41, 0x49, 0x49, 0x36},
    {0x0F, 0x08, 0x08, 0x08, 0x7F}, {0x2F, 0x49, 0x49, 0x49, 0x31}, {0x3E, 0x49, 0x49, 0x49, 0x32},
    {0x01, 0x71, 0x09, 0x05, 0x03}, {0x36, 0x49, 0x49, 0x49, 0x36}, {0x26, 0x49, 0x49, 0x49, 0x3E},
    {0x00, 0x60, 0x60, 0x00, 0x00}};

SDL_Window* splash;

void draw_glyph(SDL_Surface& surface, const std::array<u8, GLYPH_WIDTH>& columns, int left)
{
    const u32 white = SDL_MapRGB(surface.format, UINT8_MAX, UINT8_MAX, UINT8_MAX);
    for (int x = 0; x < GLYPH_WIDTH; ++x) {
        for (int y = 0; y < GLYPH_HEIGHT; ++y) {
            const SDL_Rect pixel = {left + x, TEXT_MARGIN + y, 1, 1};
            if (columns[x] >> y & 1)
                SDL_FillRect(&surface, &pixel, white);
        }
    }
}

void draw_text(SDL_Surface& surface, std::string_view text)
{
    int left = TEXT_MARGIN;
    for (const char character : text) {
        if (const size_t glyph = GLYPH_NAMES.find(fold_case(character)); glyph != GLYPH_NAMES.npos)
            draw_glyph(surface, GLYPHS[glyph], left);
        left += GLYPH_WIDTH + 1;
    }
}

Picture load_picture(std::string_view name)
{
    const std::string bytes = files_read_all(name).value_or("");
    return {SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true), SDL_FreeSurface};
}

bool paint(SDL_Surface& picture, std::string_view text)
{
    SDL_Surface* surface = SDL_GetWindowSurface(splash);
    if (!surface || SDL_BlitSurface(&picture, nullptr, surface, nullptr) != 0)
        return false;
    draw_text(*surface, text);
    return SDL_UpdateWindowSurface(splash) == 0;
}

}  // namespace

bool splash_create(std::string_view bitmap, std::string_view text)
{
    if (bitmap.empty())
        return true;
    const Picture picture = load_picture(bitmap);
    if (splash || !picture || !sdl_start_video())
        return false;

    // Starting OpenGL only for this would take longer than the splash is shown.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    splash = SDL_CreateWindow("Exec Splash Window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, picture->w,
                              picture->h, SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR);
    if (splash && !paint(*picture, text))
        splash_destroy();
    return splash != nullptr;
}

void splash_destroy()
{
    if (splash)
        SDL_DestroyWindow(splash);
    splash = nullptr;
}
