// The numbers of the font file format (".fnc"), for its reader and its writer. See docs/formats/fnc.md.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Types.h"

constexpr std::string_view FONT_MAGIC = "fnc0";

// Glyphs and pieces are records of one size, and each kind is numbered from its own base.
constexpr size_t FONT_RECORD_SIZE = 8;
constexpr size_t FONT_GLYPH_BASE = 16;
constexpr size_t FONT_PIECE_BASE = 24;

constexpr u32 FONT_MAP_APPLIES = 0x1;
constexpr size_t FONT_MAP_GAP = 256;  // unused bytes between a map's flags and its entries
constexpr size_t FONT_CHARACTERS = 256;

constexpr float FONT_SUBPIXELS = 256.0f;  // the unit of advances and kerning

struct sGlyphPiece {
    u8 page;
    u8 x, y;                // in the page
    i8 x_offset, y_offset;  // from the pen, which is at the top of the line
    u8 width, height;
};

struct sKerningPair {
    u16 previous;
    i16 adjustment;
};

// The pages of "large0.fnc" are "large0.ace", "large1.ace" and so on.
inline std::string font_page_name(std::string_view font_name, size_t page)
{
    constexpr size_t ENDING = std::string_view("0.fnc").size();
    return std::string(font_name.substr(0, font_name.size() - std::min(ENDING, font_name.size())))
           + std::to_string(page) + ".ace";
}
