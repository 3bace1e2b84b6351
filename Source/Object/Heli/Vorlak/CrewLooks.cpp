// The Vorlak's crew look at their target, or about them, and a sensor turns with each head.
#include "Source/Object/Heli/Vorlak/CrewLooks.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/World/Geometry.h"
#include "Source/World/Random.h"

namespace {

constexpr float GREATEST_YAW = 0.5f, GREATEST_PITCH = 0.3f;
constexpr float TURN_RATE = 0.5f;
constexpr float SHORTEST_HOLD = 1.0f, HOLD_SPREAD = 2.5f;

struct sCrewNodes {
    const char* head;
    Component member;
    const char* sensor;
    Component housing;
};

constexpr sCrewNodes CREW_NODES[CREW_COUNT] = {
    {"PILOT2", Component::Pilot, "SEARCH01", Component::Nose},
    {"PILOT03", Component::WeaponsOfficer, "SPHERE01", Component::WeaponsOfficer},
};

void choose_direction(sCrewLook& look, const sVorlak& heli)
{
    const sWorld* target = world_object(heli.gun_target);
    look.direction = target ? mat34_to_local(heli.matrix, target->position)
                            : Vec3{cosmetic_rand.unit() - 0.5f, 0.5f * (cosmetic_rand.unit() - 0.5f), 0.75f};
    look.hold_time = SHORTEST_HOLD + HOLD_SPREAD * cosmetic_rand.unit();
}

void turn(sCrewLook& look)
{
    const float step = TURN_RATE * frame_clock.frame_time;
    const float pitch = -std::atan2(look.direction.y, flat_distance(look.direction, {}));
    approach_value(look.yaw, std::clamp(heading_of(look.direction), -GREATEST_YAW, GREATEST_YAW), step);
    approach_value(look.pitch, std::clamp(pitch, -GREATEST_PITCH, GREATEST_PITCH), step);
}

void point_node(sVorlak& heli, const char* name, Component component, float pitch, float yaw)
{
    if (Mat34* node = is_destroyed(heli, component) ? nullptr : shape_node_matrix_ex(*heli.shape, name))
        node->rotation = angles_to_rotation({pitch, yaw, 0.0f});
}

}  // namespace

void vorlak_turn_heads(sVorlak& heli)
{
    for (size_t seat = 0; seat < CREW_COUNT; ++seat) {
        sCrewLook& look = heli.looks[seat];
        const sCrewNodes& nodes = CREW_NODES[seat];
        if ((look.hold_time -= frame_clock.frame_time) < 0.0f)
            choose_direction(look, heli);
        turn(look);
        point_node(heli, nodes.head, nodes.member, look.pitch, look.yaw);
        point_node(heli, nodes.sensor, nodes.housing, 0.0f, look.yaw);
    }
}
