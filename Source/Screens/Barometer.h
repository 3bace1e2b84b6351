// The barometer of the campaign screens: a needle whose height shows the average rating of the missions flown, from
// the best at the top of its scale to the worst 200 pixels below, and which drifts up and down about that height.
#pragma once

#include "Platform/Types.h"

struct sBarometer {
    i32 target;         // pixels
    float y;            // pixels
    float speed;        // pixels a second, signed
    float next_choice;  // seconds until the speed is chosen again
};

// The needle's height for the average of the ratings (0 to 4): `top` for 4 or more, `top` + 200 for 0 or less. No
// mission flown counts as 2, the middle of the scale.
i32 barometer_target(i32 missions_flown, i32 rating_total, i32 top);
// The needle stands at the target and sets off at a random speed, either way.
void barometer_start(sBarometer& barometer, i32 target);
// Now and then the needle chooses a new speed, towards its target.
void barometer_drift(sBarometer& barometer, float seconds);
// Where the needle is drawn.
i32 barometer_y(const sBarometer& barometer);
