// The cockpit's moving parts and lamps, and what damage does to them.
#include "Source/Cockpit/Instruments.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Render/Shapes/PartDraw.h"
#include "Source/Audio/Voices.h"
#include "Source/Cockpit/InstrumentNode.h"
#include "Source/Cockpit/Sparks.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"
#include "Source/World/Geometry.h"
#include "Source/World/Random.h"

namespace {

using enum InstrumentPart;

constexpr u32 lamp_bit(Lamp lamp)
{
    return 1u << static_cast<u32>(lamp);
}

constexpr u32 WARNING_LAMPS = lamp_bit(Lamp::LeftEngineWarning) | lamp_bit(Lamp::RightEngineWarning)
                              | lamp_bit(Lamp::Transmission) | lamp_bit(Lamp::Hydraulics) | lamp_bit(Lamp::OverTorque);
constexpr u32 BLINKING_LAMPS = WARNING_LAMPS | lamp_bit(Lamp::MasterWarning);
constexpr float BLINK_TIME = 0.5f;
constexpr sLightColour LAMP_GLOW = {1.0f, 3.0f, 3.0f, 3.0f};

constexpr float WIPER_PAUSE = 5.0f;
constexpr Vec3 BLADE_NEAR = {0.0f, 0.5f, 0.0f}, BLADE_FAR = {0.0f, 1.1f, 0.0f};

// An instrument sparks in one step of so many, by its level of damage.
constexpr float SPARK_ODDS[] = {0.0f, 65536.0f, 4096.0f, 256.0f};

struct sInstruments {
    bool set_up;
    sInstrumentParams params;
    sInstrumentState state;
    std::array<DamageLevel, INSTRUMENT_SLOT_COUNT> damage;

    sShapeInstance* shape;  // null unless it has all the nodes
    sInstrumentNodes nodes;
    std::array<u32, LAMP_COUNT> lamp_nodes;

    float blink_timer;
    bool blink_on;
    float last_wipe;  // the time of the last outward stroke
} instruments;

DamageLevel damage_of(InstrumentSlot slot)
{
    return instruments.damage[static_cast<size_t>(slot)];
}

void instrument_glow_draw(const sPartDraw& draw)
{
    const sShapeSubObject& part = shape_part_of(draw);
    const auto lamp = std::ranges::find(instruments.lamp_nodes, part.node) - instruments.lamp_nodes.begin();
    const sLightColour ambient = light_ambient();
    if (lamp < LAMP_COUNT && cockpit_lamp_is_lit(static_cast<Lamp>(lamp)))
        light_set_ambient(LAMP_GLOW);
    shape_part_callback(draw.instance.shape->flags, part.flags)(draw);
    light_set_ambient(ambient);
}

void instrument_glow_hook_install(sShape& shape, u32 node)
{
    for (sShapeLevel& level : shape.levels) {
        for (sShapeSubObject& part : level.sub_objects) {
            if (part.node == node)
                part.draw = instrument_glow_draw;
        }
    }
}

void find_lamps(sShape& shape)
{
    for (u32 lamp = 0; lamp < LAMP_COUNT; ++lamp) {
        instruments.lamp_nodes[lamp] = shape_find_node(shape, fmt::format("lamp{:02}", lamp));
        instrument_glow_hook_install(shape, instruments.lamp_nodes[lamp]);
    }
}

void step_blink()
{
    if ((instruments.blink_timer -= frame_clock.frame_time) > 0.0f)
        return;
    instruments.blink_timer = BLINK_TIME;
    instruments.blink_on = !instruments.blink_on;
}

// In two draws, as one has only 15 bits.
bool one_chance_in(float odds)
{
    const int each = round_to_int(std::sqrt(odds));
    return each > 0 && cosmetic_rand.next() % each == 0 && cosmetic_rand.next() % each == 0;
}

void try_sparks(InstrumentPart part, InstrumentSlot slot)
{
    if (one_chance_in(SPARK_ODDS[static_cast<size_t>(damage_of(slot))]))
        cockpit_sparks_create(*instruments.shape, instruments.nodes[part].rest);
}

void move(InstrumentPart part, float angle, float second = 0.0f)
{
    instrument_node_transform(instruments.nodes[part], angle, second);
}

void show(InstrumentPart part, InstrumentSlot slot, DamageLevel freezes_at, float angle, float second = 0.0f)
{
    if (damage_of(slot) < freezes_at)
        move(part, angle, second);
    try_sparks(part, slot);
}

// Clockwise. A scale without a size stays at rest.
float needle_angle(float value, float whole_turn)
{
    return whole_turn > 0.0f ? -TWO_PI * std::min(value, whole_turn) / whole_turn : 0.0f;
}

void show_readings(const sInstrumentState& state, const sInstrumentParams& params)
{
    using enum DamageLevel;
    const float climb = sLimits{-params.top_climb_rate, params.top_climb_rate}.clamp(state.velocity.y);
    const float within_turn = state.altitude < params.small_hand_turn && params.large_hand_turn > 0.0f
                                  ? std::fmod(state.altitude, params.large_hand_turn)
                                  : params.large_hand_turn;
    show(Airspeed, InstrumentSlot::Speeds, Severe,
         needle_angle(vec3_length(state.velocity) * KMH_PER_MS, params.top_airspeed));
    show(VerticalSpeed, InstrumentSlot::Speeds, Moderate, needle_angle(climb, 2.0f * params.top_climb_rate));
    show(LargeAltimeterHand, InstrumentSlot::Altimeters, Severe, needle_angle(within_turn, params.large_hand_turn));
    show(SmallAltimeterHand, InstrumentSlot::Altimeters, Moderate,
         needle_angle(state.altitude, params.small_hand_turn));
    show(AttitudeBall, InstrumentSlot::Attitude, Severe, params.ball_pitch.clamp(state.attitude.pitch),
         -params.ball_roll.clamp(state.attitude.roll));
    show(Compass, InstrumentSlot::Compass, Severe, state.attitude.yaw);
}

void show_controls(const sInstrumentState& state, const sInstrumentParams& params)
{
    for (const InstrumentPart stick : {LeftStick, RightStick})
        move(stick, -params.stick_pitch.spread(state.stick_pitch), -params.stick_roll.spread(state.stick_roll));
    for (const InstrumentPart throttle : {LeftThrottle, RightThrottle})
        move(throttle, params.throttle.spread(state.collective));
    move(Collective, params.collective.spread(state.collective));
    for (const InstrumentPart pedal : {Pedal0, Pedal2})
        move(pedal, 0.0f, params.pedal.spread(state.pedals));
    for (const InstrumentPart pedal : {Pedal1, Pedal3})
        move(pedal, 0.0f, -params.pedal.spread(state.pedals));
}

void show_gear()
{
    if (damage_of(InstrumentSlot::Gear) < DamageLevel::Moderate)
        instrument_lever_drive(instruments.nodes[GearLever], instruments.state.gear_up);
    if (damage_of(InstrumentSlot::Gear) < DamageLevel::Severe)
        instrument_lever_drive(instruments.nodes[GearSwitch], instruments.state.gear_up);
    try_sparks(GearSwitch, InstrumentSlot::Gear);
}

bool both_wipers_are(LeverState state)
{
    return instruments.nodes[LeftWiper].state == state && instruments.nodes[RightWiper].state == state;
}

bool intermittent_stroke_goes_on()
{
    if (both_wipers_are(LeverState::MovingOn)) {
        instruments.last_wipe = game_state.sim_time;
        return true;
    }
    return both_wipers_are(LeverState::Off) && game_state.sim_time - instruments.last_wipe > WIPER_PAUSE;
}

void play_in_cabin(SoundEffect effect)
{
    sound_play({.sample = sound_effect(effect), .flags = VOICE_FLAT});
}

// Heard from the cockpit at the start of each outward stroke.
void step_wipers(bool heard)
{
    const DamageLevel damage = damage_of(InstrumentSlot::Wipers);
    if (damage == DamageLevel::Severe || (damage == DamageLevel::Moderate && cosmetic_rand.unit() < 0.5f))
        return;
    const bool running = instruments.state.wipers && (!wipers_intermittent || intermittent_stroke_goes_on());
    if (heard && running && instruments.nodes[LeftWiper].state == LeverState::Off)
        play_in_cabin(FX_WIPERS);
    for (const InstrumentPart part : {LeftWiper, RightWiper}) {
        sInstrumentNode& wiper = instruments.nodes[part];
        instrument_lever_drive(wiper,
                               running && (wiper.state == LeverState::Off || wiper.state == LeverState::MovingOn));
    }
}

}  // namespace

sInstrumentState* cockpit_instrument_state()
{
    return instruments.set_up ? &instruments.state : nullptr;
}

void cockpit_set_lamp(Lamp lamp, bool on)
{
    u32& lamps = instruments.state.lamps;
    const u32 was = std::exchange(lamps, on ? lamps | lamp_bit(lamp) : lamps & ~lamp_bit(lamp));
    if (lamp_bit(lamp) & WARNING_LAMPS)
        cockpit_set_lamp(Lamp::MasterWarning, (lamps & WARNING_LAMPS) != 0);
    if (lamp == Lamp::MasterWarning && on && !(was & lamp_bit(lamp)) && instruments.set_up)
        play_in_cabin(FX_MASTER_CAUTION);
}

bool cockpit_lamp_is_lit(Lamp lamp)
{
    const size_t slot = static_cast<size_t>(InstrumentSlot::FirstLamp) + static_cast<size_t>(lamp);
    return instruments.state.lamps & lamp_bit(lamp) && instruments.damage[slot] == DamageLevel::None
           && (instruments.blink_on || !(lamp_bit(lamp) & BLINKING_LAMPS));
}

std::optional<DamageLevel> cockpit_damage_instruments(std::optional<DamageLevel> level, u32 mask)
{
    if (!instruments.set_up || !mask)
        return fail(instruments.set_up ? ERR_BAD_ARGUMENT : ERR_NOT_STARTED);
    DamageLevel worst = DamageLevel::None;
    for (u32 slot = 0; slot < INSTRUMENT_SLOT_COUNT; ++slot) {
        DamageLevel& damage = instruments.damage[slot];
        if (mask >> slot & 1)
            worst = std::max(worst, std::exchange(damage, level.value_or(damage)));
    }
    return worst;
}

std::optional<sWiperBlades> cockpit_get_item_positions()
{
    if (!instruments.shape || both_wipers_are(LeverState::Off))
        return std::nullopt;
    const sInstrumentNode &left = instruments.nodes[LeftWiper], &right = instruments.nodes[RightWiper];
    return sWiperBlades{{BLADE_NEAR * *left.matrix, BLADE_NEAR * *right.matrix},
                        {BLADE_FAR * *left.matrix, BLADE_FAR * *right.matrix},
                        left.state == LeverState::MovingOn,
                        right.state == LeverState::MovingOff};
}

void cockpit_setup_instruments()
{
    instruments = {.set_up = true, .params = cockpit_read_instrument_params(), .last_wipe = -WIPER_PAUSE};
    wipers_intermittent = false;
    cockpit_sparks_init();
}

bool cockpit_setup_instrument_nodes(Handle cockpit)
{
    const sWorld* object = world_object(cockpit);
    if (!object || !object->shape)
        return false;
    find_lamps(*object->shape->shape);
    instruments.shape = instrument_nodes_find(instruments.nodes, *object->shape) ? object->shape : nullptr;
    return instruments.shape != nullptr;
}

bool cockpit_instruments_update(bool visible)
{
    if (!instruments.set_up)
        return fail(ERR_NOT_STARTED);
    cockpit_sparks_update();
    step_blink();
    if (!instruments.shape)
        return true;
    if (visible) {
        show_readings(instruments.state, instruments.params);
        show_controls(instruments.state, instruments.params);
    }
    show_gear();
    step_wipers(visible);
    return true;
}

void cockpit_tidy_instruments()
{
    cockpit_sparks_tidyup();
    instruments = {};
}
