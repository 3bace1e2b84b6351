// What a font file holds, shared by all the fonts that are made from it.
#pragma once

#include <array>
#include <vector>

#include "SDK/Render/Display/Texture.h"
#include "SDK/Render/Draw2d/FontFormat.h"

struct sGlyph {
    u32 advance;  // in FONT_SUBPIXELS
    std::vector<sGlyphPiece> pieces;
    std::vector<sKerningPair> kerning;  // sorted by the previous character
};

// One size or style.
struct sFontSet {
    u16 first_character;
    std::vector<sGlyph> glyphs;
    i32 width, height, top;                // the extent of all its pieces together; `top` is the largest y
    std::array<u16, FONT_CHARACTERS> map;  // the character whose glyph draws each; 0 for none

    // By a character that has been through the map. Null when the set lacks it.
    const sGlyph* glyph(u16 character) const
    {
        const size_t index = character - first_character;
        return index < glyphs.size() ? &glyphs[index] : nullptr;
    }
};

struct sFontData : sRefCounted {
    ~sFontData() override;

    std::vector<sFontSet> sets;
    std::vector<Ref<sTexture>> pages;  // every piece's page is among them
};

// Without the pages, of which it only leaves room for as many as the file has. Null when the file is damaged.
Ref<sFontData> font_data_parse(std::span<const std::byte> file);
