// What the player tells his helicopter, apart from flying it. Without a helicopter these do nothing.
#pragma once

struct sHelis;

enum class AutopilotMode { Off, Autopilot, Autohover };

AutopilotMode get_autopilot_mode();
// Engaging needs running engines; the weapons officer says so when it is refused for another reason.
void set_autopilot_mode(AutopilotMode mode);
// For its key: the mode that is on goes off.
void toggle_autopilot_mode(AutopilotMode mode);
bool autopilot_can_engage(const sHelis& heli);
// Between missions.
void autopilot_reset();

void heli_toggle_engines();

// A helicopter that comes back in a head-to-head game flies at least so high above the ground, and above whatever
// stands within the clearance of its place.
constexpr float LOWEST_RESPAWN = 10.0f;     // metres
constexpr float RESPAWN_CLEARANCE = 15.0f;  // metres about the place: the rotor's disc and a margin

// For a dead helicopter. The first is for head-to-head games, and answers whether it brought the helicopter back; the
// second is for debugging.
bool revive_player_heli();
void restore_player_heli();

// For debugging: a hit from a random side that no armour stops, as a cannon shell's would be, and a hit that wrecks it.
void damage_player_heli();
void kill_player_heli();
