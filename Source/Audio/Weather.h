// What the weather sounds like: rain drums on the canopy while it falls, and thunder rolls now and then.
#pragma once

// Once a frame in flight.
void weather_sound_update(bool raining);
// For each mission's end.
void weather_sound_tidy();
