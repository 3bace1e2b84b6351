// The system's DejaVu typefaces, read through FreeType.
#include "UTILS/Forge/Image/Typeface.h"

#include <bit>
#include <string>

#include <ft2build.h>

#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace {

struct sTypefaceFile {
    std::string_view name, file;
};

constexpr sTypefaceFile FILES[] = {
    {"sans", "DejaVuSans"},
    {"bold", "DejaVuSans-Bold"},
    {"oblique-bold", "DejaVuSans-BoldOblique"},
    {"narrow", "DejaVuSansCondensed"},
    {"narrow-bold", "DejaVuSansCondensed-Bold"},
    {"mono", "DejaVuSansMono"},
    {"mono-bold", "DejaVuSansMono-Bold"},
    {"serif", "DejaVuSerif"},
    {"serif-bold", "DejaVuSerif-Bold"},
};

constexpr int STEPS_PER_CURVE = 8;

std::u32string decode(std::string_view utf8)
{
    std::u32string characters;
    for (const char byte : utf8) {
        const int leading_ones = std::countl_one(static_cast<u8>(byte));
        const char32_t bits = static_cast<u8>(byte) & 0x7F >> leading_ones;
        if (leading_ones == 1 && !characters.empty())
            characters.back() = characters.back() << 6 | bits;
        else
            characters.push_back(bits);
    }
    return characters;
}

Vec2 to_point(const FT_Vector* v)
{
    return {static_cast<float>(v->x), static_cast<float>(-v->y)};
}

int begin_polygon(const FT_Vector* to, void* outline)
{
    static_cast<Outline*>(outline)->push_back({to_point(to)});
    return 0;
}

int add_line(const FT_Vector* to, void* outline)
{
    static_cast<Outline*>(outline)->back().push_back(to_point(to));
    return 0;
}

int add_curve(const FT_Vector* control, const FT_Vector* to, void* outline)
{
    Polyline& polygon = static_cast<Outline*>(outline)->back();
    const Vec2 from = polygon.back();
    for (int step = 1; step <= STEPS_PER_CURVE; ++step) {
        const float t = static_cast<float>(step) / STEPS_PER_CURVE, s = 1 - t;
        polygon.push_back(from * (s * s) + to_point(control) * (2 * s * t) + to_point(to) * (t * t));
    }
    return 0;
}

// TrueType has no cubic curves.
Outline loaded_outline(FT_Face face)
{
    constexpr FT_Outline_Funcs WALK = {begin_polygon, add_line, add_curve, nullptr, 0, 0};
    Outline outline;
    FT_Outline_Decompose(&face->glyph->outline, &WALK, &outline);
    return outline;
}

}  // namespace

std::unique_ptr<Typeface> Typeface::open(std::string_view name)
{
    for (const sTypefaceFile& known : FILES) {
        if (known.name != name)
            continue;
        const std::string path = QUELM_TYPEFACE_DIR "/" + std::string(known.file) + ".ttf";
        auto typeface = std::make_unique<Typeface>();
        if (FT_Init_FreeType(&typeface->library_) || FT_New_Face(typeface->library_, path.c_str(), 0, &typeface->face_)
            || FT_Load_Char(typeface->face_, 'H', FT_LOAD_NO_SCALE))
            return nullptr;
        typeface->capital_height_ = static_cast<float>(typeface->face_->glyph->metrics.height);
        return typeface;
    }
    return nullptr;
}

Typeface::~Typeface()
{
    FT_Done_FreeType(library_);
}

float Typeface::kerning(char32_t previous, char32_t character, float size) const
{
    FT_Vector shift = {};
    FT_Get_Kerning(face_, FT_Get_Char_Index(face_, previous), FT_Get_Char_Index(face_, character), FT_KERNING_UNSCALED,
                   &shift);
    return static_cast<float>(shift.x) * scale_for(size);
}

Typeface::sText Typeface::lay_out(std::string_view utf8, float size, float spacing)
{
    const float scale = scale_for(size);
    sText text = {};
    char32_t previous = 0;
    for (const char32_t character : decode(utf8)) {
        if (FT_Load_Char(face_, character, FT_LOAD_NO_SCALE))
            continue;
        if (previous)
            text.width += spacing + kerning(previous, character, size);
        const sPlacement pen = placement_move({text.width, 0}) * placement_scale({scale, scale});
        for (Polyline& polygon : outline_placed(loaded_outline(face_), pen))
            text.outline.push_back(std::move(polygon));
        text.width += static_cast<float>(face_->glyph->advance.x) * scale;
        previous = character;
    }
    return text;
}

sGlyphPicture Typeface::render(char32_t character, float size)
{
    constexpr float SUBPIXELS = 64;
    FT_Set_Char_Size(face_, 0, round_to_int(scale_for(size) * face_->units_per_EM * SUBPIXELS), 0, 0);
    if (FT_Load_Char(face_, character, FT_LOAD_RENDER | FT_LOAD_FORCE_AUTOHINT))
        return {};
    const FT_GlyphSlotRec& glyph = *face_->glyph;
    const FT_Bitmap& bitmap = glyph.bitmap;
    Image image = image_generate(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), [&](int x, int y) {
        return rgba_from_colour(colour_with_alpha(COLOUR_WHITE, bitmap.buffer[y * bitmap.pitch + x]));
    });
    return {std::move(image), glyph.bitmap_left, -glyph.bitmap_top, static_cast<float>(glyph.advance.x) / SUBPIXELS};
}
