// One moving part of the cockpit's shape, and the section "!Inst" of the game data, which names and limits them.
#include "Source/Cockpit/InstrumentNode.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Cockpit/Cabin.h"
#include "Source/Core/GameData.h"
#include "Source/Core/Reports.h"

namespace {

constexpr std::string_view SECTION = "!Inst";

struct sNodeName {
    std::string_view key, usual;
    NodeKind kind;
};

constexpr std::array<sNodeName, INSTRUMENT_PART_COUNT> NODE_NAMES = {{
    {"AsiNode", "asi_hand", NodeKind::Needle},     {"VsiNode", "vsi_hand", NodeKind::Needle},
    {"Alt1Node", "alti_hand", NodeKind::Needle},   {"Alt2Node", "alti_hand_small", NodeKind::Needle},
    {"PRNode", "pitchnroll", NodeKind::Gimbal},    {"Compass", "compass", NodeKind::Drum},
    {"UCLNode", "uc_lever", NodeKind::Lever},      {"UCSNode", "uc_switch", NodeKind::Lever},
    {"LCycNode", "Stick_l", NodeKind::Gimbal},     {"RCycNode", "Stick_r", NodeKind::Gimbal},
    {"LThrNode", "eng_1", NodeKind::Throttle},     {"RThrNode", "eng_2", NodeKind::Throttle},
    {"LColNode", "Stick_r01", NodeKind::Throttle}, {"LWWNode", "wiper1", NodeKind::Wiper},
    {"RWWNode", "wiper_2", NodeKind::Wiper},       {"Pd0Node", "pedal", NodeKind::Pedal},
    {"Pd1Node", "pedal01", NodeKind::Pedal},       {"Pd2Node", "pedal02", NodeKind::Pedal},
    {"Pd3Node", "pedal03", NodeKind::Pedal},
}};

float number(std::string_view key, float usual)
{
    return gamedata_number(SECTION, key, usual);
}

float angle(std::string_view key, float usual_degrees)
{
    return gamedata_angle(SECTION, key, usual_degrees);
}

sLimits either_way(const std::string& key, float usual_degrees)
{
    return {angle(key + "Min", -usual_degrees), angle(key + "Max", usual_degrees)};
}

void set_travel(sInstrumentNode& node, float seconds, float whole_angle)
{
    node.travel_time = seconds;
    node.travel_angle = whole_angle;
}

void read_travels(sInstrumentNodes& nodes)
{
    const float sweep_time = number("WWTime", 0.7f), sweep = angle("WWZMax", 80.0f);
    set_travel(nodes[InstrumentPart::GearLever], number("LTime", 0.5f), angle("LRot", 60.0f));
    set_travel(nodes[InstrumentPart::GearSwitch], number("SWTime", 0.2f), -angle("SRot", 90.0f));
    set_travel(nodes[InstrumentPart::LeftWiper], sweep_time, -sweep);
    set_travel(nodes[InstrumentPart::RightWiper], sweep_time, sweep);
}

}  // namespace

sInstrumentParams cockpit_read_instrument_params()
{
    return {.top_airspeed = number("AsiMax", 400.0f),
            .top_climb_rate = number("VsiMax", 20.0f),
            .large_hand_turn = number("Alt1Max", 100.0f),
            .small_hand_turn = number("Alt2Max", 1000.0f),
            .ball_pitch = either_way("PRX", 80.0f),
            .ball_roll = either_way("PRZ", 180.0f),
            .stick_pitch = either_way("CycX", 12.0f),
            .stick_roll = either_way("CycZ", 12.0f),
            .throttle = {0.0f, angle("ThrXMax", 45.0f)},
            .collective = {0.0f, angle("LColXMax", 25.0f)},
            .pedal = {number("PdMZMin", -0.06f), number("PdMZMax", 0.06f)}};
}

bool instrument_nodes_find(sInstrumentNodes& nodes, sShapeInstance& cockpit)
{
    for (size_t index = 0; index < NODE_NAMES.size(); ++index) {
        const std::string_view name = gamedata_text(SECTION, NODE_NAMES[index].key, NODE_NAMES[index].usual);
        Mat34* matrix = shape_node_matrix_ex(cockpit, name);
        if (!matrix)
            return report_failure("The cockpit has no node <{}>", name);
        nodes.all[index] = {.kind = NODE_NAMES[index].kind, .rest = *matrix, .matrix = matrix};
    }
    read_travels(nodes);
    return true;
}

void instrument_node_transform(const sInstrumentNode& node, float angle, float second)
{
    Mat34& matrix = *node.matrix = node.rest;
    switch (node.kind) {
    case NodeKind::Lever:
    case NodeKind::Throttle: return mat3_rotate_x(matrix.rotation, angle);
    case NodeKind::Wiper:
    case NodeKind::Needle: return mat3_rotate_z(matrix.rotation, angle);
    case NodeKind::Drum: return mat3_rotate_y(matrix.rotation, angle);
    case NodeKind::Gimbal: mat3_rotate_x(matrix.rotation, angle); return mat3_rotate_z(matrix.rotation, second);
    case NodeKind::Pedal: matrix.position.z += second;
    }
}

// A part that takes no time stays at rest.
void instrument_lever_drive(sInstrumentNode& node, bool on)
{
    if (node.travel_time <= 0.0f || node.state == (on ? LeverState::On : LeverState::Off))
        return;
    const bool was_resting = node.state == LeverState::On || node.state == LeverState::Off;
    node.state = on ? LeverState::MovingOn : LeverState::MovingOff;
    if (was_resting)
        return;
    node.timer = std::clamp(node.timer + (on ? 1.0f : -1.0f) * frame_clock.frame_time, 0.0f, node.travel_time);
    if (node.timer == (on ? node.travel_time : 0.0f))
        node.state = on ? LeverState::On : LeverState::Off;
    instrument_node_transform(node, node.travel_angle * node.timer / node.travel_time);
}
