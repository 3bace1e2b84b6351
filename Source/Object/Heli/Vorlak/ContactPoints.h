// Where the Vorlak touches the ground and the water. Positions are in its own frame.
#pragma once

#include "Source/Object/Heli/Vorlak/Components.h"
#include "Source/Object/Heli/Vorlak/Parts.h"

struct sContactPoint {
    VorlakPart part;
    PartState state;  // in which the part has this point
    float strength;   // the impulse that destroys the component
    Component component;
    Vec3 position;
};

constexpr float UNBREAKABLE = 50000.0f;

constexpr std::array<sContactPoint, 23> CONTACT_POINTS = {{
    {VorlakPart::NoseSensor, PartState::Intact, UNBREAKABLE, Component::Nose, {0.0f, -1.144f, 5.166f}},
    {VorlakPart::NoseSensor, PartState::Damaged, UNBREAKABLE, Component::None, {0.0f, -1.356f, 5.25f}},
    {VorlakPart::LeftWing, PartState::Intact, 1000.0f, Component::LeftWing, {-3.629f, -0.689f, 0.0f}},
    {VorlakPart::LeftWing, PartState::Damaged, UNBREAKABLE, Component::None, {-2.056f, -0.612f, 0.0f}},
    {VorlakPart::RightWing, PartState::Intact, 1000.0f, Component::RightWing, {3.629f, -0.689f, 0.0f}},
    {VorlakPart::RightWing, PartState::Damaged, UNBREAKABLE, Component::None, {1.641f, -0.612f, 0.0f}},
    {VorlakPart::LeftTail, PartState::Intact, 500.0f, Component::LeftStabilator, {-1.45f, 0.464f, -4.254f}},
    {VorlakPart::LeftTail, PartState::Damaged, UNBREAKABLE, Component::None, {-0.5f, 0.464f, -4.254f}},
    {VorlakPart::RightTail, PartState::Intact, 500.0f, Component::RightStabilator, {1.468f, -0.689f, -4.9f}},
    {VorlakPart::RightTail, PartState::Damaged, UNBREAKABLE, Component::None, {0.5f, 0.464f, -4.254f}},
    {VorlakPart::Body, PartState::Intact, 1000.0f, Component::TailFin, {0.0f, 1.942f, -7.921f}},
    {VorlakPart::Body, PartState::Damaged, UNBREAKABLE, Component::None, {0.0f, 0.12f, -2.485f}},
    {VorlakPart::Body, PartState::Intact, 1000.0f, Component::AftFuselage, {0.0f, -0.18f, -8.124f}},
    {VorlakPart::LeftWheel, PartState::Intact, 500.0f, Component::LeftUndercarriage, {-1.136f, -2.141f, -0.584f}},
    {VorlakPart::LeftWheel, PartState::Damaged, UNBREAKABLE, Component::None, {-1.136f, -0.6f, -0.584f}},
    {VorlakPart::RightWheel, PartState::Intact, 500.0f, Component::RightUndercarriage, {1.136f, -2.141f, -0.584f}},
    {VorlakPart::RightWheel, PartState::Damaged, UNBREAKABLE, Component::None, {1.136f, -0.6f, -0.584f}},
    {VorlakPart::UpperRotor, PartState::Intact, UNBREAKABLE, Component::None, {0.0f, 4.4f, 0.356f}},
    {VorlakPart::UpperRotor, PartState::Damaged, UNBREAKABLE, Component::None, {0.0f, 0.68f, 0.0f}},
    {VorlakPart::NoseWheel, PartState::Intact, 500.0f, Component::NoseUndercarriage, {0.0f, -2.129f, 3.82f}},
    {VorlakPart::NoseWheel, PartState::Damaged, UNBREAKABLE, Component::None, {0.0f, -1.77f, 2.914f}},
    {VorlakPart::Canopy, PartState::Intact, 2000.0f, Component::None, {0.0f, 0.38f, 2.5f}},
    {VorlakPart::Canopy, PartState::Damaged, UNBREAKABLE, Component::None, {0.0f, 0.453f, 3.088f}},
}};

// A ball that holds air.
struct sWaterFloat {
    Vec3 position;
    float draft;  // its radius
    float buoyancy;
};

// The cabin and the tanks behind it. It floats with its wings awash and its engines dry.
constexpr std::array<sWaterFloat, 2> WATER_FLOATS = {{
    {{0.0f, 0.0f, 2.0f}, 1.2f, 1.1f},
    {{0.0f, 0.0f, -2.0f}, 1.2f, 1.1f},
}};
