// Everything that an effect leaves in the air: smoke, fire, dust, spray and sparks.
#include "Source/Object/Effects/Puffs.h"

#include "SDK/Environment/Wind.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Object/Effects/Effect.h"
#include "Source/World/Ground.h"
#include "Source/World/Viewpoint.h"

namespace {

constexpr size_t MAX_LASTING_PUFFS = MAX_SPRITES * 3 / 4;
constexpr float VARIETY = 0.2f;            // of size and lifetime, either way
constexpr float FADE_IN = 0.04f;           // of a cloud's life
constexpr float SPARK_BLUR = 0.06f;        // seconds of its way that are seen
constexpr float WIND_HEIGHT = 30.0f;       // above the ground
constexpr float WIND_EXAGGERATION = 2.5f;  // or columns would stand upright in the breezes that helicopters fly in
constexpr Colour FIRELIGHT = 0xFFB8541A;

struct sPuff : sPuffStyle {
    Vec3 position, velocity;
    float age, floor;
    u8 variant;
};

std::vector<sPuff> puffs;
Vec3 wind;

Vec3 wind_near_viewer()
{
    if (!world_env || frame_clock.frame_time <= 0.0f)
        return {};
    const Vec3& eye = frame_viewpoint.position;
    Vec3 step;
    wind_at(*world_env, {eye.x, ground_height_at(eye.x, eye.z) + WIND_HEIGHT, eye.z}, step, false);
    return step * (WIND_EXAGGERATION / frame_clock.frame_time);
}

void move(sPuff& puff, float seconds)
{
    puff.velocity.y += puff.lift * seconds;
    puff.velocity = wind + (puff.velocity - wind) * (1.0f / (1.0f + puff.drag * seconds));
    puff.position += puff.velocity * seconds;
}

bool is_over(const sPuff& puff)
{
    return puff.age >= puff.seconds || (puff.lift < 0.0f && puff.velocity.y < 0.0f && puff.position.y < puff.floor);
}

Colour colour_of(const sPuff& puff, float progress)
{
    const Colour own = colour_between(puff.start_colour, puff.end_colour, progress);
    if (puff.picture >= Sprite::Glow)
        return own;
    const Colour lit = colour_faded(sprite_lit(own), std::min(progress / FADE_IN, 1.0f));
    if (progress >= puff.firelit)
        return lit;
    return colour_between(colour_with_alpha(FIRELIGHT, colour_alpha(lit)), lit, std::sqrt(progress / puff.firelit));
}

void draw(const sPuff& puff)
{
    // It grows fastest at first, and fades fastest at the end.
    const float progress = puff.age / puff.seconds, left = 1.0f - progress;
    const float radius = std::lerp(puff.end_radius, puff.start_radius, left * left);
    const Colour colour = colour_faded(colour_of(puff, progress), 1.0f - progress * progress * progress);
    if (puff.picture == Sprite::Beam) {
        const Vec3 tail = puff.position - puff.velocity * std::min(SPARK_BLUR, puff.age);
        streak_add(puff.picture, {tail, radius, colour}, {puff.position, radius, colour});
    } else {
        sprite_add({puff.picture, puff.position, radius, colour, puff.variant, progress});
    }
}

}  // namespace

void puff_create(const sPuffStyle& style, const sPuffStart& start)
{
    if (puffs.size() >= (start.rank == PuffRank::Lasting ? MAX_LASTING_PUFFS : MAX_SPRITES))
        return;
    sPuff puff = {style, start.position, start.velocity, start.age, start.floor, static_cast<u8>(cosmetic_rand.next())};
    const float scale = start.scale * cosmetic_between(1.0f - VARIETY, 1.0f + VARIETY);
    puff.start_radius *= scale;
    puff.end_radius *= scale;
    puff.seconds *= cosmetic_between(1.0f - VARIETY, 1.0f + VARIETY);
    if (puff.age > 0.0f)
        move(puff, puff.age);
    if (!is_over(puff))
        puffs.push_back(puff);
}

const Vec3& puffs_wind()
{
    return wind;
}

void puffs_update()
{
    wind = wind_near_viewer();
    for (sPuff& puff : puffs) {
        puff.age += frame_clock.frame_time;
        if (puff.age > 0.0f)
            move(puff, std::min(puff.age, frame_clock.frame_time));
    }
    std::erase_if(puffs, is_over);
}

void puffs_draw()
{
    for (const sPuff& puff : puffs) {
        if (puff.age >= 0.0f)
            draw(puff);
    }
}

void puffs_tidy()
{
    puffs = {};
    wind = {};
}

size_t puffs_count()
{
    return puffs.size();
}
