// What becomes of a Vorlak that leaves the playing area.
#pragma once

struct sVorlak;

// Once a frame.
void vorlak_enforce_area_limit(sVorlak& heli);
