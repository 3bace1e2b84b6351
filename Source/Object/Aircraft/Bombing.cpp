// The release of bombs on a bombing run, by the point where each would fall.
#include <cmath>

#include "SDK/GEN/Maths/FastRoots.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Aircraft/Flight.h"
#include "Source/Object/Weapons/Launch.h"
#include "Source/World/Ground.h"

namespace {

constexpr float ONE_OVER_G = 0.1019368f, TWO_OVER_G = 0.2038736f;  // seconds squared a metre

}  // namespace

float ground_height_at_target(const sTaxiPlane& plane)
{
    return ground_height_at_2(plane.target.x, plane.target.z);
}

Vec3 predicted_impact(const sTaxiPlane& plane, float climb, float height, float bomb_speed)
{
    const float rise = climb * ONE_OVER_G;
    const float fall_time = rise + fast_sqrt(std::max(rise * rise + height * TWO_OVER_G, 0.0f));
    const float reach = fall_time * bomb_speed;
    const float heading = plane.angles.yaw;
    return {plane.position.x + reach * std::sin(heading), 0.0f, plane.position.z + reach * std::cos(heading)};
}

bool plane_may_release(const sTaxiPlane& plane, const sWeaponType& bomb)
{
    return game_state.sim_time > plane.last_release + bomb.release_interval;
}

// A bomb falls along the aeroplane's heading at the bomb's own speed, as the prediction assumes.
void plane_release_bomb(sTaxiPlane& plane, float climb, float bomb_speed)
{
    const Handle bomb = bullet_launch(plane.handle, plane.position, plane.matrix, 0, plane.weapon_type, true, 0.0f);
    if (sMobile* falling = obj_as<sMobile>(bomb, form_Mobile)) {
        const float heading = plane.angles.yaw;
        falling->velocity = {bomb_speed * std::sin(heading), climb, bomb_speed * std::cos(heading)};
        --plane.bombs_left;
    }
    plane.last_release = game_state.sim_time;
}
