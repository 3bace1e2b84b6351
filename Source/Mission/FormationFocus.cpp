// `Vorlak_Data`, a group's formation focus: a point that trails the group's leader and smooths its path, so that the
// wingmen keep station on it rather than on the leader himself.
#include "Source/Mission/FormationFocus.h"

#include <cmath>

#include "Source/Core/GameState.h"
#include "Source/Network/Session.h"
#include "Source/World/Geometry.h"
#include "Source/World/Mobile.h"
#include "Source/World/World.h"
#include "Source/World/WorldDb.h"

namespace {

// The same name as the player's type: the focus stands for the leader that the wingmen follow.
constexpr const char* FOCUS_FORM_NAME = "Vorlak";

float trail_distance(Handle leader)
{
    return leader == player_heli ? FOCUS_TRAIL_BEHIND_PLAYER : FOCUS_TRAIL_BEHIND_OTHERS;
}

bool vorlak_data_set_leader(sFormationFocus& focus, Handle leader)
{
    const sMobile* mobile = leader ? obj_as<sMobile>(leader, form_Mobile) : nullptr;
    if (!mobile)
        return false;
    const float distance = trail_distance(leader);
    focus.leader = leader;
    focus.position = mobile->position;
    focus.velocity = mobile->velocity;
    focus.trail_point = mobile->position - heading_vector(mobile->angles.yaw) * distance;
    return true;
}

// The focus moves only when the leader has drawn away from the trail point.
void vorlak_data_update(sFormationFocus& focus)
{
    const sMobile* leader = focus.leader ? obj_as<sMobile>(focus.leader, form_Mobile) : nullptr;
    const float distance = trail_distance(focus.leader);
    const Vec3 offset = leader ? leader->position - focus.trail_point : Vec3{};
    const float length = vec3_length(offset);
    if (!leader || !(length > distance)) {
        focus.velocity = {};
        return;
    }
    focus.position = leader->position;
    focus.heading = std::atan2(offset.x, offset.z);
    focus.velocity = leader->velocity;
    focus.trail_point = leader->position - offset * (distance / length);
}

bool vorlak_data_net_check(sFormationFocus&)
{
    return net_is_open() && net_session->is_playing();
}

bool nothing_to_read(sFormationFocus&, sTokenFile&)
{
    return true;
}

}  // namespace

Handle formation_focus_create()
{
    sFormationFocus* focus = obj_create<sFormationFocus>(form_Vorlak_Data);
    if (!focus)
        return 0;
    if (world_db)
        obj_send(*focus, MSG_DB_ADD, *world_db);
    return focus->handle;
}

bool vorlak_data_register()
{
    return base_register()
           && form_define<sFormationFocus>(
               form_Vorlak_Data, FOCUS_FORM_NAME, form_Base,
               {method<nothing_to_read>(MSG_LOAD), method<nothing_to_read>(MSG_SAVE),
                method<vorlak_data_update>(MSG_UPDATE), method<vorlak_data_set_leader>(Set_Leader_Id),
                method<vorlak_data_net_check>(MSG_WORLD_135)});
}
