// Where the glyphs of a text go. Measuring and drawing move the same pen, so they cannot disagree.
#include <algorithm>

#include "SDK/Render/Draw2d/Font.h"

namespace {

// Keeps a damaged font or a wild scale from overflowing the pen.
constexpr float FARTHEST = 1 << 24;

i32 scaled(const sFont& font, float subpixels)
{
    return round_to_int(std::clamp(subpixels * font.scale.x / FONT_SUBPIXELS, -FARTHEST, FARTHEST));
}

u16 mapped(const sFont& font, char character)
{
    const auto code = static_cast<u8>(character);
    return code < ' ' ? code : font.set->map[code];
}

const sGlyph* glyph_of(const sFont& font, char character)
{
    const u16 code = mapped(font, character);
    return code ? font.set->glyph(code) : nullptr;
}

i32 next_tab_stop(const sFont& font, i32 x)
{
    const i32 from_origin = x - font.tab_origin;
    const auto stop =
        std::find_if(font.tab_stops.begin(), font.tab_stops.end(), [&](i32 at) { return at > from_origin; });
    if (stop != font.tab_stops.end())
        return font.tab_origin + *stop;
    const i32 width = std::max(1, font.tab_width);
    return x + width - (from_origin % width + width) % width;
}

struct sPen {
    const sFont& font;
    i32 x;
    char previous = 0;
    i32 glyph_x = 0;  // of the glyph that was passed last

    // Null for a character that shows nothing.
    const sGlyph* pass(char character)
    {
        if (character == '\t') {
            x = next_tab_stop(font, x);
            previous = 0;
            return nullptr;
        }
        const sGlyph* glyph = glyph_of(font, character);
        if (!glyph)
            return nullptr;
        glyph_x = x + (font.kerned && previous ? font_kerning(font, previous, character) : 0);
        x = std::clamp<i32>(glyph_x + scaled(font, static_cast<float>(glyph->advance)), -FARTHEST, FARTHEST);
        previous = character;
        return glyph;
    }
};

// As far as the first newline. Answers where the pen ends.
template <class Visit>
i32 walk_line(const sFont& font, i32 x, std::string_view text, Visit visit)
{
    sPen pen = {font, x};
    for (size_t index = 0; index < text.size() && text[index] != '\n'; ++index) {
        if (const sGlyph* glyph = pen.pass(text[index]))
            visit(pen.glyph_x, *glyph, index);
    }
    return pen.x;
}

// Calls `line(start in the text, fit, y)`, and answers the characters that were used.
template <class Line>
size_t walk_lines(const sFont& font, std::string_view text, const sRect& box, Line line)
{
    size_t start = 0;
    for (i32 down = 0; start < text.size() && (start == 0 || down < box.height);) {
        const sLineFit fit = font_fit_line(font, text.substr(start), box);
        line(start, fit, box.y + down);
        start += fit.length;
        down += font_get_height(font) + font.line_gap;
    }
    return start;
}

}  // namespace

i32 font_get_height(const sFont& font)
{
    return round_to_int(static_cast<float>(font.set->height) * font.scale.y);
}

i32 font_advance(const sFont& font, char character)
{
    const sGlyph* glyph = glyph_of(font, character);
    return glyph ? scaled(font, static_cast<float>(glyph->advance)) : 0;
}

i32 font_kerning(const sFont& font, char previous, char character)
{
    const sGlyph* glyph = glyph_of(font, character);
    if (!glyph)
        return 0;
    const u16 wanted = mapped(font, previous);
    const auto pair = std::partition_point(glyph->kerning.begin(), glyph->kerning.end(),
                                           [&](sKerningPair listed) { return listed.previous < wanted; });
    return pair != glyph->kerning.end() && pair->previous == wanted ? scaled(font, pair->adjustment) : 0;
}

i32 font_text_width(const sFont& font, std::string_view text)
{
    return walk_line(font, 0, text, [](i32, const sGlyph&, size_t) {});
}

sLineFit font_fit_line(const sFont& font, std::string_view text, const sRect& box)
{
    sPen pen = {font, box.x};
    std::optional<sLineFit> at_last_space;
    for (size_t index = 0; index < text.size(); ++index) {
        const i32 width_before = pen.x - box.x;
        if (text[index] == '\n')
            return {index + 1, width_before};
        if (text[index] == ' ')
            at_last_space = {index + 1, width_before};
        pen.pass(text[index]);
        if (pen.x - box.x > box.width)
            return at_last_space.value_or(index > 0 ? sLineFit{index, width_before} : sLineFit{1, pen.x - box.x});
    }
    return {text.size(), pen.x - box.x};
}

sTextExtent font_text_extent(const sFont& font, std::string_view text, const sRect& box)
{
    sTextExtent extent = {};
    walk_lines(font, text, box, [&](size_t, sLineFit fit, i32 y) {
        extent = {std::max(extent.width, fit.width), y - box.y + font_get_height(font)};
    });
    return extent;
}

void font_draw_text(const sFont& font, i32 x, i32 y, Colour colour, std::string_view text)
{
    walk_line(font, x, text, [&](i32 at, const sGlyph& glyph, size_t) { font.draw_glyph(font, at, y, colour, glyph); });
}

size_t font_walk_box(const sFont& font, const sRect& box, std::string_view text, const GlyphVisitor& visit)
{
    return walk_lines(font, text, box, [&](size_t start, sLineFit fit, i32 y) {
        walk_line(font, box.x, text.substr(start, fit.length),
                  [&](i32 x, const sGlyph& glyph, size_t index) { visit(x, y, glyph, start + index); });
    });
}

size_t font_draw_box(const sFont& font, const sRect& box, Colour colour, std::string_view text)
{
    return font_walk_box(font, box, text, [&](i32 x, i32 y, const sGlyph& glyph, size_t) {
        font.draw_glyph(font, x, y, colour, glyph);
    });
}
