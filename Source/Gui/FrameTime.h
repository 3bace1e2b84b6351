// The time that the GUI frame being run stands for: GUI frames run at most every so often, and each advances the
// widgets' timers by what has gathered since the last.
#pragma once

inline float gui_frame_elapsed = 0.0f;  // seconds
