// Makes bitmap fonts and their pages from ".font" recipes (docs/makers/textures.md).
#include "UTILS/Forge/Fonts/FontMaker.h"

#include <algorithm>
#include <utility>

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/Render/Draw2d/FontFormat.h"
#include "UTILS/Forge/Textures/Shapes.h"
#include "UTILS/Forge/Textures/TextureMaker.h"

namespace {

constexpr u16 FIRST_CHARACTER = ' ';
constexpr u16 LAST_CHARACTER = 0xFF;
constexpr int PAGE_SIDE = 256;
constexpr int GLYPH_GAP = 2;    // pixels; keeps filtering from reaching a neighbour
constexpr float MAX_SIZE = 80;  // a piece's offsets are signed bytes

// The game's texts are in code page 1252, which differs from Latin-1 in these. 0 is no character.
constexpr u16 FIRST_SPECIAL = 0x7F;
constexpr char32_t SPECIALS[] = {0,    U'€', 0,    U'‚', U'ƒ', U'„', U'…', U'†', U'‡', U'ˆ', U'‰',
                                 U'Š', U'‹', U'Œ', 0,    U'Ž', 0,    0,    U'‘', U'’', U'“', U'”',
                                 U'•', U'–', U'—', U'˜', U'™', U'š', U'›', U'œ', 0,    U'ž', U'Ÿ'};

char32_t unicode_of(u16 character)
{
    const size_t index = character - FIRST_SPECIAL;
    return index < std::size(SPECIALS) ? SPECIALS[index] : character;
}

struct sMadeGlyph {
    sGlyphPicture picture;
    std::optional<sGlyphPiece> piece;
    std::vector<sKerningPair> kerning;
};

// Only pairs that come to a whole pixel: the game rounds the others away.
std::vector<sKerningPair> kerning_before(const Typeface& typeface, char32_t character, float size)
{
    std::vector<sKerningPair> pairs;
    for (u16 previous = FIRST_CHARACTER; previous <= LAST_CHARACTER; ++previous) {
        const float shift = typeface.kerning(unicode_of(previous), character, size);
        if (round_to_int(shift) != 0)
            pairs.push_back({previous, static_cast<i16>(shift * FONT_SUBPIXELS)});
    }
    return pairs;
}

std::vector<sMadeGlyph> render_glyphs(Typeface& typeface, float size)
{
    std::vector<sMadeGlyph> glyphs;
    for (u16 character = FIRST_CHARACTER; character <= LAST_CHARACTER; ++character) {
        const char32_t code = unicode_of(character);
        glyphs.push_back(code ? sMadeGlyph{typeface.render(code, size), {}, kerning_before(typeface, code, size)}
                              : sMadeGlyph{});
    }
    return glyphs;
}

// Fills pages row by row.
struct sPages {
    std::vector<Image> images;
    int x = PAGE_SIDE, y = PAGE_SIDE, row_height = 0;

    sGlyphPiece add(const Image& glyph)
    {
        if (x + glyph.width() + GLYPH_GAP > PAGE_SIDE) {
            x = GLYPH_GAP;
            y += std::exchange(row_height, 0) + GLYPH_GAP;
        }
        if (y + glyph.height() + GLYPH_GAP > PAGE_SIDE) {
            images.emplace_back(PAGE_SIDE, PAGE_SIDE);
            x = y = GLYPH_GAP;
        }
        for (int row = 0; row < glyph.height(); ++row)
            std::copy_n(&glyph.at(0, row), glyph.width(), &images.back().at(x, y + row));
        row_height = std::max(row_height, glyph.height());
        return {.page = static_cast<u8>(images.size() - 1),
                .x = static_cast<u8>(std::exchange(x, x + glyph.width() + GLYPH_GAP)),
                .y = static_cast<u8>(y),
                .width = static_cast<u8>(glyph.width()),
                .height = static_cast<u8>(glyph.height())};
    }
};

std::vector<Image> place_on_pages(std::vector<sMadeGlyph>& glyphs)
{
    int top = 0;
    for (const sMadeGlyph& glyph : glyphs)
        top = std::min(top, glyph.picture.top);
    sPages pages;
    for (sMadeGlyph& glyph : glyphs) {
        if (glyph.picture.image.pixels().empty())
            continue;
        glyph.piece = pages.add(glyph.picture.image);
        glyph.piece->x_offset = static_cast<i8>(glyph.picture.left);
        glyph.piece->y_offset = static_cast<i8>(glyph.picture.top - top);
    }
    return std::move(pages.images);
}

void write_entries(ByteWriter& out, const sMadeGlyph& glyph)
{
    while (out.size() % FONT_RECORD_SIZE != 0)
        out.write<u8>(0);
    if (const auto& piece = glyph.piece) {
        for (const int byte : std::initializer_list<int>{piece->page, 0, piece->x, piece->y, piece->x_offset,
                                                         piece->y_offset, piece->width, piece->height})
            out.write<u8>(static_cast<u8>(byte));
    }
    for (const sKerningPair pair : glyph.kerning) {
        out.write<u16>(pair.previous);
        out.write<i16>(pair.adjustment);
    }
}

void write_map(ByteWriter& out)
{
    out.write<u32>(static_cast<u32>(out.size() + sizeof(u32)));
    out.write<u32>(FONT_MAP_APPLIES);
    out.append(std::vector<std::byte>(FONT_MAP_GAP));
    for (u16 character = 0; character < FONT_CHARACTERS; ++character)
        out.write<u16>(unicode_of(character) ? character : 0);
}

ByteWriter encode(const std::vector<sMadeGlyph>& glyphs, size_t page_count)
{
    ByteWriter out, entries;
    out.append(bytes_of(FONT_MAGIC));
    for (const size_t word : std::initializer_list<size_t>{1, page_count, FIRST_CHARACTER, 0, LAST_CHARACTER, 0})
        out.write<u16>(static_cast<u16>(word));
    const size_t entries_start = FONT_GLYPH_BASE + glyphs.size() * FONT_RECORD_SIZE;
    for (const sMadeGlyph& glyph : glyphs) {
        const size_t first_entry =
            (entries_start + entries.size() - FONT_PIECE_BASE + FONT_RECORD_SIZE - 1) / FONT_RECORD_SIZE;
        out.write<u32>(static_cast<u32>(round_to_int(glyph.picture.advance * FONT_SUBPIXELS)));
        out.write<u8>(glyph.piece ? 1 : 0);
        out.write<u8>(static_cast<u8>(glyph.kerning.size()));
        out.write<u16>(static_cast<u16>(first_entry));
        write_entries(entries, glyph);
    }
    out.append(entries.bytes());
    write_map(out);
    return out;
}

void make_font(const sJob& job, const sStatement& font)
{
    const auto name = font.argument<std::string>(0);
    const float size = font.option<float>("size");
    if (!name.ends_with("0.fnc") || size < 1 || size > MAX_SIZE)
        font.refuse("a font's name ends in 0.fnc, and its size is 1 to 80");
    std::vector<sMadeGlyph> glyphs = render_glyphs(read_typeface(font), size);
    const std::vector<Image> pages = place_on_pages(glyphs);
    for (size_t page = 0; page < pages.size(); ++page)
        job_write_image(job, font_page_name(name, page), pages[page], {.alpha = AceAlpha::Blended, .mips = false});
    job_write(job, name, text_of(encode(glyphs, pages.size()).bytes()));
}

}  // namespace

void make_fonts(sJob& job, const Statements& recipe)
{
    statements_each(recipe, "font", [&](const sStatement& font) { make_font(job, font); });
}
