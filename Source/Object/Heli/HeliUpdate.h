// A helicopter's frame.
#pragma once

struct sHelis;

constexpr float TARGET_SCAN_INTERVAL = 2.0f;

void heli_update(sHelis& heli);

// In place of that, for one that another machine flies.
void heli_update_remote_copy(sHelis& heli);
