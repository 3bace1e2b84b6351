// The Vorlak's undercarriage.
#pragma once

struct sVorlak;

// The handler of Landing_Gear. It will not come down with a wheel destroyed, nor go up near the ground.
bool vorlak_landing_gear(sVorlak& heli, bool raise);

// One frame of its travel.
void vorlak_move_gear(sVorlak& heli);

// The nodes and the contact points of wheels that are out, or stowed.
void vorlak_show_gear(sVorlak& heli, bool out);
