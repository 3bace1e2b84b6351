// The damage page that is shown while the camera orbits a helicopter.
#pragma once

// In the flight's two-dimensional overlay.
void heli_damage_status();
