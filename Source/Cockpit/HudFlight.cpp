// What the head-up display shows for flying.
#include <fmt/core.h>

#include "Source/Cockpit/Contacts.h"
#include "Source/Cockpit/HudSymbols.h"
#include "Source/Cockpit/Instruments.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/World/Geometry.h"

namespace {

constexpr float TAPE_Y = 62.0f, TAPE_HALF_WIDTH = 110.0f;
constexpr float TAPE_HALF_ANGLE = radians(30.0f);
constexpr float LEFT_COLUMN = 168.0f, RIGHT_COLUMN = 472.0f, MAIN_ROW = 180.0f;
constexpr Vec2 FIGURE_BOX = {22.0f, 10.0f};
constexpr float FIGURE_SCALE = 0.6875f, LABEL_SCALE = 0.5f;

// The pitch ladder and the flight path mark keep within this.
constexpr float FIELD_HALF_WIDTH = 125.0f, FIELD_TOP = 100.0f, FIELD_BOTTOM = 318.0f;

bool in_field(Vec2 point)
{
    return std::abs(point.x - PAGE_CENTRE.x) <= FIELD_HALF_WIDTH && point.y >= FIELD_TOP && point.y <= FIELD_BOTTOM;
}

float tape_x(float off_nose)
{
    return std::round(PAGE_CENTRE.x + std::clamp(off_nose / TAPE_HALF_ANGLE, -1.0f, 1.0f) * TAPE_HALF_WIDTH);
}

void draw_heading(float heading)
{
    constexpr std::string_view LABELS[] = {"N", "03", "06", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    constexpr i32 TICKS = 72, TICKS_TO_LABEL = 6;
    constexpr float CLEAR_OF_FIGURE = 30.0f;
    const sPen pen = hud_pen(HudLight::Heading);
    for (i32 tick = 0; tick < TICKS; ++tick) {
        const float off_nose = wrap_angle(TWO_PI * tick / TICKS - heading), x = tape_x(off_nose);
        if (std::abs(off_nose) > TAPE_HALF_ANGLE)
            continue;
        pen.line({x, TAPE_Y}, {x, TAPE_Y - (tick % 2 ? 4.0f : 8.0f)});
        if (tick % TICKS_TO_LABEL == 0 && std::abs(x - PAGE_CENTRE.x) > CLEAR_OF_FIGURE)
            pen.text({x, TAPE_Y - 18.0f}, LABELS[tick / TICKS_TO_LABEL], Align::Centre);
    }
    const Vec2 figure = {PAGE_CENTRE.x, TAPE_Y - 21.0f};
    pen.box(figure, FIGURE_BOX);
    pen.sized(FIGURE_SCALE).text(figure, heading_text(heading), Align::Centre);
}

void draw_waypoint(const sHelis& heli)
{
    constexpr float NEAREST = 100.0f;
    const sDestination goal = cockpit_destination(heli);
    const float distance = flat_distance(goal.position, heli.position);
    if (distance < NEAREST)
        return;
    const sPen pen = hud_pen(HudLight::Waypoint).sized(LABEL_SCALE);
    const float bearing = heading_of(goal.position - heli.position);
    pen.path({{-5, 9}, {0, 2}, {5, 9}}, {tape_x(wrap_angle(bearing - heli.angles.yaw)), TAPE_Y});
    pen.text({RIGHT_COLUMN - FIGURE_BOX.x, TAPE_Y - 18.0f}, fmt::format("{} {}", goal.name, heading_text(bearing)));
    pen.text({RIGHT_COLUMN - FIGURE_BOX.x, TAPE_Y - 5.0f}, distance_text(distance));
}

void draw_figure(HudLight light, float x, float value, std::string_view unit)
{
    const sPen pen = hud_pen(light);
    pen.box({x, MAIN_ROW}, FIGURE_BOX);
    pen.sized(FIGURE_SCALE).text({x, MAIN_ROW}, std::to_string(round_to_int(value)), Align::Centre);
    pen.sized(LABEL_SCALE).text({x, MAIN_ROW - 19.0f}, unit, Align::Centre);
}

void draw_climb_rate(float rate)
{
    constexpr float X = RIGHT_COLUMN + 32.0f, TICK_RATE = 5.0f, TICK_SPACING = 20.0f;
    constexpr i32 TICKS_EACH_WAY = 2;
    const sPen pen = hud_pen(HudLight::ClimbRate);
    for (i32 tick = -TICKS_EACH_WAY; tick <= TICKS_EACH_WAY; ++tick)
        pen.path({{0, 0}, {tick ? 3.0f : 6.0f, 0}}, {X, MAIN_ROW + tick * TICK_SPACING});
    const float ticks = std::clamp<float>(rate / TICK_RATE, -TICKS_EACH_WAY, TICKS_EACH_WAY);
    const Vec2 pointer = {X + 7.0f, std::round(MAIN_ROW - ticks * TICK_SPACING)};
    pen.path({{6, -4}, {0, 0}, {6, 4}}, pointer);
    pen.sized(LABEL_SCALE).text(pointer + Vec2{9.0f, 0.0f}, fmt::format("{:+}", round_to_int(rate)));
}

// Its ends point to the horizon, and below that it is dashed.
void draw_rung(const sPen& pen, Vec2 middle, Vec2 along, i32 degrees_up)
{
    constexpr float GAP = 30.0f, LENGTH = 30.0f, HORIZON_LENGTH = 85.0f, HOOK = 5.0f;
    const Vec2 hook = Vec2{-along.y, along.x} * (degrees_up > 0 ? HOOK : -HOOK);
    for (const Vec2 out : {along, -along}) {
        const auto at = [&](float share) {
            return middle + out * (GAP + share * (degrees_up ? LENGTH : HORIZON_LENGTH));
        };
        pen.line(at(0.0f), at(degrees_up < 0 ? 0.35f : 1.0f));
        if (degrees_up < 0)
            pen.line(at(0.65f), at(1.0f));
        if (degrees_up == 0)
            continue;
        pen.line(at(1.0f), at(1.0f) + hook);
        pen.sized(LABEL_SCALE).text(at(1.4f), std::to_string(std::abs(degrees_up)), Align::Centre);
    }
}

void draw_pitch_ladder(const sHelis& heli)
{
    constexpr i32 STEP = 10, STEEPEST = 80;
    const Vec2 along = {std::cos(heli.angles.roll), std::sin(heli.angles.roll)};
    for (i32 up = -STEEPEST; up <= STEEPEST; up += STEP) {
        const Vec3 direction = angles_to_rotation({radians(-up), heli.angles.yaw, 0.0f}).forward;
        if (const std::optional<Vec2> middle = hud_place(heli, direction); middle && in_field(*middle))
            draw_rung(hud_pen(HudLight::PitchLadder), *middle, along, up);
    }
}

void draw_flight_path(const sHelis& heli, const Vec3& velocity)
{
    constexpr float SLOWEST = 8.0f, RADIUS = 4.0f, REACH = 11.0f;
    const std::optional<Vec2> at = vec3_length(velocity) > SLOWEST ? hud_place(heli, velocity) : std::nullopt;
    if (!at || !in_field(*at))
        return;
    const sPen pen = hud_pen(HudLight::FlightPath);
    pen.ring(*at, RADIUS);
    for (const Vec2 arm : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, -1}})
        pen.line(*at + arm * RADIUS, *at + arm * REACH);
}

// Under the torque, what flies the helicopter while the player's hands are off: nothing while he flies it himself.
void draw_automatic_mode()
{
    constexpr float BELOW_TORQUE = 40.0f;
    const AutopilotMode mode = get_autopilot_mode();
    if (mode == AutopilotMode::Off)
        return;
    hud_pen(HudLight::Torque)
        .text({LEFT_COLUMN, MAIN_ROW + BELOW_TORQUE}, mode == AutopilotMode::Autopilot ? "AUTOPILOT" : "HOVER",
              Align::Centre);
}

}  // namespace

void hud_draw_flight_symbols(const sHelis& heli)
{
    const sCockpitReadings& readings = cockpit_readings();
    draw_heading(readings.angles.yaw);
    draw_waypoint(heli);
    draw_figure(HudLight::Speed, LEFT_COLUMN, vec3_length(readings.velocity) * KMH_PER_MS, "km/h");
    draw_figure(HudLight::Height, RIGHT_COLUMN, std::max(readings.height + heli.landing_offset.height, 0.0f), "m");
    draw_climb_rate(readings.velocity.y);
    hud_pen(HudLight::Torque)
        .text({LEFT_COLUMN, MAIN_ROW + 24.0f}, fmt::format("TQ {:.0f}%", readings.torque), Align::Centre);
    draw_automatic_mode();
    draw_pitch_ladder(heli);
    draw_flight_path(heli, readings.velocity);
}
