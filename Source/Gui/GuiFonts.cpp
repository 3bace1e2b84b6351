// The GUI's two bitmap fonts and the table of twenty entries ("gui_fnts.dat") that regions name by number, each with a
// colour and a size; and the colours that descriptions give by name.
#include "Source/Gui/GuiFonts.h"

#include <algorithm>
#include <array>

#include "Shared/Token/Blocks.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/GuiScale.h"
#include "Source/Gui/GuiText.h"

namespace {

constexpr std::string_view FONTS_FILE = "gui_fnts.dat";
constexpr std::string_view FONT_EXTENSION = ".fnc";

struct sGuiFonts {
    Ref<sFont> large, small;
    std::array<sGuiFontEntry, GUI_FONT_COUNT> entries;
    bool loaded;
};

sGuiFonts fonts;

struct sColourName {
    std::string_view name;
    Colour colour;
};

constexpr sColourName COLOUR_NAMES[] = {
    {"WHITE", 0xFFFFFFFF}, {"WHITE_ALPHA", 0x32FFFFFF}, {"RED", 0xFFFF0000},  {"RED_ALPHA", 0x32FF0000},
    {"GREEN", 0xFF00FF00}, {"GREEN_ALPHA", 0x3200FF00}, {"BLUE", 0xFF0000FF}, {"BLUE_ALPHA", 0x320000FF},
};
constexpr Colour UNKNOWN_COLOUR = 0xFFFFFFFF;

Ref<sFont> read_font(sTokenFile& file)
{
    std::string name;
    if (!file.read_string8(name))
        return nullptr;
    const std::string file_name = name + std::string(FONT_EXTENSION);
    Ref<sFont> font = font_load(game_folders.fonts, file_name);
    if (!font)
        app_error_box("Cannot load the font {}{}", game_folders.fonts, file_name);
    return font;
}

GuiFontKind read_kind(const std::string& word)
{
    if (word == "small")
        return GuiFontKind::Small;
    if (word != "large")
        app_error_box("cant find font type {}, reverting to large", word);
    return GuiFontKind::Large;
}

bool read_entry(sTokenFile& file)
{
    i32 number;
    float size;
    i32 a, r, g, b;
    std::string kind;
    if (!file.read_int(number) || number < 1 || number > GUI_FONT_COUNT || !file.read_float(size)
        || !read_values(file, a, r, g, b) || !file.read_word(kind))
        return false;
    const Colour colour = (static_cast<u32>(a) & 0xFF) << 24 | (static_cast<u32>(r) & 0xFF) << 16
                          | (static_cast<u32>(g) & 0xFF) << 8 | (static_cast<u32>(b) & 0xFF);
    fonts.entries[static_cast<size_t>(number - 1)] = {colour, size, read_kind(kind)};
    return true;
}

bool read_fonts(sTokenFile& file)
{
    u32 count;
    if (!gui_expect_word(file, "GUI_Fonts") || !gui_expect_word(file, "num_fonts:") || !file.read_uint(count)
        || count > GUI_FONT_COUNT)
        return false;
    fonts.large = read_font(file);
    fonts.small = read_font(file);
    if (!fonts.large || !fonts.small)
        return false;
    for (u32 entry = 0; entry < count; ++entry) {
        if (!read_entry(file))
            return false;
    }
    return true;
}

}  // namespace

bool gui_fonts_load()
{
    const std::string path = game_folders.gui + std::string(FONTS_FILE);
    const TokenFilePtr file = stoken_open(path, SFT_READ | SFT_TEXT);
    if (!file)
        return report_failure("Unable to open file {}", FONTS_FILE);
    TokenId block;
    if (!enter_next_block(*file, block) || !read_fonts(*file)) {
        gui_free_fonts();
        return report_failure("Something in {} file is very bad", path);
    }
    if (!file->read_end_block())
        app_error_box("Cannot find end of DataFile block");
    fonts.loaded = true;
    return true;
}

bool gui_fonts_loaded()
{
    return fonts.loaded && fonts.large;
}

void gui_free_fonts()
{
    fonts.large = nullptr;
    fonts.small = nullptr;
    fonts.loaded = false;
}

const sGuiFontEntry* gui_font_entry(i32 entry)
{
    return entry >= 0 && entry < GUI_FONT_COUNT ? &fonts.entries[static_cast<size_t>(entry)] : nullptr;
}

Colour get_gui_colour(i32 entry)
{
    const sGuiFontEntry* found = gui_font_entry(entry);
    return found ? found->colour : UNKNOWN_COLOUR;
}

sFont* gui_font(i32 entry)
{
    const sGuiFontEntry* found = gui_font_entry(entry);
    sFont* font = found && found->kind == GuiFontKind::Small ? fonts.small.get() : fonts.large.get();
    if (!found || !font)
        return nullptr;
    const bool scaled = gui_draw_scaled();
    font_set_scale(*font, found->size * (scaled ? gui_scale_x() : 1.0f), found->size * (scaled ? gui_scale_y() : 1.0f));
    return font;
}

Colour parse_gui_colour(std::string_view name)
{
    const auto found = std::ranges::find_if(
        COLOUR_NAMES, [&](const sColourName& entry) { return gui_same_letters(entry.name, name); });
    return found == std::end(COLOUR_NAMES) ? UNKNOWN_COLOUR : found->colour;
}
