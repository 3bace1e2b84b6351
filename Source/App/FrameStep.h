// What every mode's frame begins with: the time step, the replay, the input and the viewpoint.
#pragma once

// False when a mission that was to start again has failed, and the frame must not go on.
bool game_frame_time_step();

// Notes `frame_viewpoint`.
void frame_viewpoint_update();
