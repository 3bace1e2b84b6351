// The steps of a helicopter's frame that only the player's has.
#pragma once

struct sHelis;

// Runs the player's flight model, unless an autopilot mode is on: then `Flier` has to fly this frame.
bool player_flies_by_hand(sHelis& heli);

// Where there are supplies to be had.
void player_rearm(sHelis& heli);

void player_feed_cockpit(sHelis& heli);
