// What the player hears of the helicopter and the air about it, besides its engines: the rotor shuddering, the blades
// slapping in their own downwash, the wind buffeting the canopy, and the wind that blows outside.
#pragma once

struct sVorlak;

// Once a frame, after the player's helicopter has flown. Each sound lasts only while its cause does.
void vorlak_flight_sounds_update(const sVorlak& heli);
void vorlak_flight_sounds_stop();
