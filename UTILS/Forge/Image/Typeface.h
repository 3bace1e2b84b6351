// The system's DejaVu typefaces, read through FreeType.
#pragma once

#include <memory>
#include <string_view>

#include "UTILS/Forge/Image/Image.h"
#include "UTILS/Forge/Image/Outline.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

// White, with the glyph in its alpha.
struct sGlyphPicture {
    Image image;
    int left, top;  // from the pen on the baseline; y runs down
    float advance;
};

class Typeface {
public:
    // "sans", "bold", "narrow", "narrow-bold", "mono", "mono-bold", "serif", "serif-bold" or "oblique-bold". Null for
    // any other name, and when the file is not installed.
    static std::unique_ptr<Typeface> open(std::string_view name);

    Typeface() = default;
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    // Sizes are the height of a capital letter; the pen starts at the origin, on the baseline.
    struct sText {
        Outline outline;
        float width;
    };
    sText lay_out(std::string_view utf8, float size, float spacing);
    float kerning(char32_t previous, char32_t character, float size) const;

    // Fitted to the pixel grid, for small type that stays sharp.
    sGlyphPicture render(char32_t character, float size);

private:
    float scale_for(float size) const { return size / capital_height_; }

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    float capital_height_ = 1;  // in the typeface's own units
};
