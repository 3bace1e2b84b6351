// What the cockpit shows of the player's helicopter: the readings, the stick, the lamps and the damage that it feeds.
#pragma once

// Fills in `cockpit_feed`.
void cockpit_take_feed();
