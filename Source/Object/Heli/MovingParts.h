// A helicopter's rotors and undercarriage, as its shape shows them.
#pragma once

struct sHelis;

// Turns the rotors, still or blurred by their speed, and moves the undercarriage.
void heli_rotor_animate(sHelis& heli);

// Shows whichever of the two suits the speed, after something else has switched their nodes.
void heli_show_rotors(sHelis& heli);

bool heli_landing_gear(sHelis& heli, bool raise);
