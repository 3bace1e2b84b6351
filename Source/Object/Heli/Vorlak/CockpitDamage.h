// What the player's cockpit shows of his helicopter's damage. These do nothing for any other helicopter.
#pragma once

struct sHelis;

void vorlak_cockpit_lamps(const sHelis& heli);

// After that component was hit. Each display takes the level, or keeps its own, by chance.
void vorlak_hud_rule(const sHelis& heli);
void vorlak_cockpit_rule(const sHelis& heli);

void vorlak_repair_cockpit(const sHelis& heli);
