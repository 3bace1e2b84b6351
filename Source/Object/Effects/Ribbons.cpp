// Unbroken trails in the air, for whatever flies too fast to be followed by puffs.
#include "Source/Object/Effects/Ribbons.h"

#include <vector>

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Object/Effects/Puffs.h"

namespace {

constexpr size_t MAX_PIECES = MAX_STREAKS * 3 / 4;

struct sPiece {
    const sRibbonStyle* style;
    sRibbonHead older, newer;
};

std::vector<sPiece> pieces;

void drift(sRibbonHead& end)
{
    end.joint += puffs_wind() * frame_clock.frame_time;
    end.age += frame_clock.frame_time;
}

sStreakEnd streak_end(const sRibbonHead& end, const sRibbonStyle& style)
{
    const float left = std::max(1.0f - end.age / style.seconds, 0.0f);
    return {end.joint, std::lerp(style.end_radius, style.start_radius, left * left * left),
            colour_faded(sprite_lit(style.colour), end.opacity * left * std::sqrt(left))};
}

void draw(const sPiece& piece)
{
    streak_add(Sprite::Band, streak_end(piece.older, *piece.style), streak_end(piece.newer, *piece.style));
}

}  // namespace

bool ribbon_extend(sRibbonHead& head, const sRibbonStyle& style, const Vec3& position)
{
    drift(head);
    if (head.age < style.interval)
        return false;
    ribbon_finish(head, style, position);
    head = {position, 0.0f, 1.0f};
    return true;
}

void ribbon_finish(const sRibbonHead& head, const sRibbonStyle& style, const Vec3& position)
{
    if (pieces.size() < MAX_PIECES)
        pieces.push_back({&style, head, {position, 0.0f, 1.0f}});
}

void ribbon_draw_head(const sRibbonHead& head, const sRibbonStyle& style, const Vec3& position)
{
    draw({&style, head, {position, 0.0f, 1.0f}});
}

void ribbons_update()
{
    for (sPiece& piece : pieces) {
        drift(piece.older);
        drift(piece.newer);
    }
    std::erase_if(pieces, [](const sPiece& piece) { return piece.newer.age >= piece.style->seconds; });
}

void ribbons_draw()
{
    for (const sPiece& piece : pieces)
        draw(piece);
}

void ribbons_tidy()
{
    pieces = {};
}
