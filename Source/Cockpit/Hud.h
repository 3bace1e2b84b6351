// The head-up display, and the readings that it shares with the displays' pages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "SDK/GEN/Base/Colour.h"
#include "Source/Object/Heli/CockpitFeed.h"
#include "Source/Object/Heli/HeliDamage.h"
#include "Source/World/World.h"

void cockpit_set_readings(const sCockpitReadings& readings);
const sCockpitReadings& cockpit_readings();

constexpr float TORQUE_LIMIT = 100.0f;

struct sDestination {
    std::string name;
    Vec3 position;
};

// The current waypoint, or without one the place where the flight began.
sDestination cockpit_destination(const sHelis& heli);

constexpr i32 HUD_FULL = 0, HUD_REDUCED = 1, HUD_OFF = 2;
constexpr i32 HUD_MODE_COUNT = 3;

// Takes COCKPIT_QUERY too. Answers the previous mode, or COCKPIT_REFUSED.
i32 cockpit_set_view_mode(i32 mode);

// It flickers when damaged, and is gone when that is severe.
void cockpit_set_damage(DamageLevel level);

// Its elements, each with a colour of its own. Tutorial scripts hold these numbers.
enum class HudLight : i32 {
    All = -1,
    Heading,
    Speed,
    Height,
    ClimbRate,
    PitchLadder,
    Torque,
    Waypoint,
    Weapon,
    MasterArm,
    AimingMark,
    TargetBox,
    Cue,
    FlightPath,
    Radar,
    Text,
};
constexpr i32 HUD_LIGHT_COUNT = 15;
constexpr Colour HUD_DEFAULT_COLOUR = 0xFFC88200;

bool cockpit_set_light_colour(HudLight light, Colour colour);
// In 255ths of full brightness.
bool cockpit_adjust_light_level(HudLight light, i32 delta);
// As it is drawn.
Colour cockpit_light_colour(HudLight light);

inline bool hud_shows_scores = false, hud_shows_radar = false;

// On the message line, and in the log: chat in flight comes here. The sender may be empty.
void cockpit_show_message(std::string_view sender, std::string_view text);

void hud_init();
void hud_tidyup();
// Inside a 3-D scene, after the cockpit.
void hud_draw();
