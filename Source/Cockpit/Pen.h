// Strokes and text on the page that `cockpit_text_placement` places, in the displays' font.
#pragma once

#include <initializer_list>
#include <string_view>

#include "SDK/GEN/Base/Colour.h"
#include "Source/Cockpit/Cabin.h"

enum class Align { Left, Centre, Right };

struct sPen {
    Colour colour;
    float text_scale;
    bool shadowed = false;  // to stand out against the sky

    sPen in(Colour other) const { return {other, text_scale, shadowed}; }
    sPen sized(float scale) const { return {colour, scale, shadowed}; }

    void line(Vec2 from, Vec2 to) const;
    void path(std::initializer_list<Vec2> points, Vec2 origin = {}) const;
    void box(Vec2 centre, Vec2 half_size) const;
    void diamond(Vec2 centre, float radius) const;
    // Clockwise from the top.
    void arc(Vec2 centre, float radius, float from, float to) const;
    void ring(Vec2 centre, float radius) const;
    void fill(Vec2 top_left, Vec2 size) const;

    // `at.y` is the middle of the line.
    void text(Vec2 at, std::string_view words, Align align = Align::Left) const;
    float text_width(std::string_view words) const;
    float line_height() const;
};

// From the centre, clockwise from the top.
Vec2 page_direction(float angle);

// While one lives, pens draw on that page of the cabin, over whatever is there.
class PageDrawing {
public:
    explicit PageDrawing(const Mat34& page_to_world);
    PageDrawing(const PageDrawing&) = delete;
    PageDrawing& operator=(const PageDrawing&) = delete;
    ~PageDrawing();
};

bool pen_load_font();
void pen_release_font();
