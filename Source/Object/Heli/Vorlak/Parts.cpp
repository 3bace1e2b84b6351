// The parts of the Vorlak's shape that show its damage.
#include "Source/Object/Heli/Vorlak/Parts.h"

#include "SDK/Render/Shapes/Instance.h"
#include "Source/Network/Messages.h"
#include "Source/Object/Effects/Debris.h"
#include "Source/Object/Effects/Explosion.h"
#include "Source/Object/Heli/MovingParts.h"
#include "Source/Object/Heli/Vorlak/ContactPoints.h"
#include "Source/Object/Heli/Vorlak/Gear.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/World/Geometry.h"

namespace {

constexpr u32 bit(u32 number)
{
    return 1u << number;
}

// Bits of the shape's part mask. A part that is gone shows neither.
struct sPartNodes {
    u32 intact;
    u32 damaged = 0;
};

// By VorlakPart.
constexpr sPartNodes PART_NODES[] = {
    {bit(22) | bit(20), bit(28)},  // ROTSTILTOP and ROTORS07, DROTSTLTOP
    {bit(21) | bit(19), bit(9)},   // ROTSTLBOT and ROTORS2, DROTSTLBOT
    {bit(3)},                      // TAILFIN, which goes with the body
    {bit(23), bit(10)},            // SEARCH01, D_SEARCH01
    {bit(24)},                     // SPHERE01
    {bit(11)},                     // frntwheel
    {bit(26)},                     // WHEELS03
    {bit(27)},                     // WHEELS04
    {bit(12)},                     // LHSFLAP
    {bit(15)},                     // RHSFLAP01
    {bit(25)},                     // WHEELS01
    {bit(0)},                      // PILOT2
    {bit(1)},                      // PILOT03
    {bit(14), bit(5)},             // LHSWING01, D_LHSWING
    {bit(17), bit(8)},             // RHSWING01, D_RHSWING
    {bit(18)},                     // ROTOP01
    {bit(13), bit(4)},             // LHSTAIL01, D_LHSTAIL
    {bit(16), bit(7)},             // RHSTAIL01, D_RHSTAIL
    {bit(3), bit(6)},              // MAIN01, D_MAIN01
    {bit(29), bit(30)},            // CANOPY, D_CANOPY
};

void switch_nodes(sVorlak& heli, u32 nodes, bool shown)
{
    if (heli.shape)
        heli.shape->part_mask = shown ? heli.shape->part_mask | nodes : heli.shape->part_mask & ~nodes;
}

bool shows(const sVorlak& heli, u32 nodes)
{
    return heli.shape && (heli.shape->part_mask & nodes);
}

void break_off_tail(sVorlak& heli)
{
    constexpr float BURST_RADIUS = 2.5f;
    constexpr Vec3 TAIL_BOOM = {0.0f, 0.5f, -4.52f};
    for (const sContactPoint& point : CONTACT_POINTS) {
        if (point.part == VorlakPart::Body && point.state == PartState::Damaged)
            explode_create(point.position * heli.matrix, BURST_RADIUS);
    }
    const Mat3 level = angles_to_rotation({.yaw = heading_of(heli.matrix.rotation.forward)});
    debris_create({level, TAIL_BOOM * heli.matrix}, heli.velocity);
}

// Before its nodes are switched, so that a part breaks only once.
void throw_pieces(sVorlak& heli, VorlakPart part, PartState state)
{
    constexpr Vec3 ROTOR_HUB = {0.0f, 2.1f, 0.0f}, CANOPY = {0.0f, 0.0f, 3.0f};
    constexpr float ROTOR_SIZE = 3.0f, CANOPY_SIZE = 0.3f;
    const sPartNodes& nodes = PART_NODES[static_cast<size_t>(part)];
    const bool breaks = state != PartState::Intact && shows(heli, nodes.intact);
    if (breaks && (part == VorlakPart::UpperRotor || part == VorlakPart::LowerRotor))
        shatter_object(heli, ROTOR_HUB, ROTOR_SIZE, "rotor");
    else if (breaks && part == VorlakPart::Body)
        break_off_tail(heli);
    else if (part == VorlakPart::Canopy && state == PartState::Gone && shows(heli, nodes.intact | nodes.damaged))
        shatter_object(heli, CANOPY, CANOPY_SIZE, "glass");
}

void change_part(sVorlak& heli, size_t index, PartState state)
{
    throw_pieces(heli, static_cast<VorlakPart>(index), state);
    easyheli_set_contact_group(heli.flight_model, static_cast<VorlakPart>(index), state);
    switch_nodes(heli, PART_NODES[index].intact, state == PartState::Intact);
    switch_nodes(heli, PART_NODES[index].damaged, state == PartState::Damaged);
}

}  // namespace

bool vorlak_set_part(sVorlak& heli, VorlakPart part, PartState state)
{
    for (size_t index = 0; index < std::size(PART_NODES); ++index) {
        if (part == VorlakPart::All || part == static_cast<VorlakPart>(index))
            change_part(heli, index, state);
    }
    if (part != VorlakPart::All && !heli.is_remote_copy()) {
        net_send(sNetDamageSection{
            .heli = heli.handle, .section = static_cast<u32>(part), .value = static_cast<u32>(state)});
    }
    return heli.shape != nullptr;
}

void vorlak_show_part(sVorlak& heli, VorlakPart part, bool shown)
{
    switch_nodes(heli, PART_NODES[static_cast<size_t>(part)].intact, shown);
}

void vorlak_show_intact(sVorlak& heli)
{
    obj_send(heli, MSG_VORLAK_90, VorlakPart::All, PartState::Intact);
    vorlak_show_gear(heli, !heli.gear_up || heli.gear.move != GearMove::Idle);
    if (heli.type)
        heli_show_rotors(heli);
}
