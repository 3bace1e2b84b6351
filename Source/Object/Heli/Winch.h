// The cargo on a helicopter's hook, and the cables that it hangs by.
#pragma once

struct sHelis;

// Once a frame, after the helicopter has moved.
void heli_winch_update(sHelis& heli);

void heli_remove_cables(sHelis& heli);
