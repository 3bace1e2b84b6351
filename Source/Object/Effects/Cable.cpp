// `Cable`: one line from a helicopter's hook to its load.
#include "Source/Object/Effects/Cable.h"

#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Effects/Sprites.h"
#include "Source/World/Ground.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr int PIECES = 6;
constexpr float RADIUS = 0.07f;
constexpr float SLACK_SAG = 0.12f;  // of its length
constexpr Colour STEEL = 0xFF26282A;

// Its position is the hook.
struct sCable : sWorld {
    Vec3 load_point;
    float reel_rate;  // 0 while it hangs slack, 1 when it is taut
};

EffectList<sCable> cables;

void cable_construct(sCable& cable)
{
    effect_construct(cable);
    cables.add(cable);
}

void cable_destroy(sCable& cable)
{
    cables.remove(cable);
    form_send(cable, form_World, MSG_DESTROY);
}

// Without a load, the lower end falls with the upper as far as the ground.
void cable_move(sCable& cable, const Vec3* load_point, const Vec3& hook, float reel_rate)
{
    Vec3& end = cable.load_point;
    if (load_point)
        end = *load_point;
    else
        end.y = std::max(end.y + hook.y - cable.position.y, ground_height_at(end.x, end.z));
    cable.position = hook;
    cable.reel_rate = std::clamp(reel_rate, 0.0f, 1.0f);
}

sStreakEnd point_along(const sCable& cable, int joint)
{
    const float share = static_cast<float>(joint) / PIECES;
    const float sag = vec3_length(cable.load_point - cable.position) * SLACK_SAG * (1.0f - cable.reel_rate);
    return {vec3_lerp(cable.position, cable.load_point, share) - AXIS_Y * (sag * std::sin(share * PI)), RADIUS,
            sprite_lit(STEEL)};
}

void draw_cable(const sCable& cable)
{
    for (int piece = 0; piece < PIECES; ++piece)
        streak_add(Sprite::Band, point_along(cable, piece), point_along(cable, piece + 1));
}

}  // namespace

Handle cable_create(const Vec3& position)
{
    sCable* cable = obj_create<sCable>(form_Cable);
    if (!cable)
        return 0;
    cable->position = cable->load_point = position;
    if (world_db)
        obj_send(*cable, MSG_DB_ADD, *world_db);
    return cable->handle;
}

bool cable_register()
{
    return world_register()
           && form_define<sCable>(form_Cable, "Cable", form_World,
                                  {method<cable_construct>(MSG_CONSTRUCT), method<cable_destroy>(MSG_DESTROY),
                                   method<cable_move>(MSG_CABLE_66)});
}

void cables_draw()
{
    cables.for_each(draw_cable);
}
