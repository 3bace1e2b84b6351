// The last two places of an object that were sent to the other machines, or received from the one that drives it.
#pragma once

#include <array>

#include "SDK/GEN/Maths/Matrix.h"

constexpr float NET_NO_TIME = -1.0f;

// Times are those of the simulation, here and on the sending machine.
struct sNetState {
    Mat34 matrix;
    float stored_at, sent_at;
};

struct sNetHistory {
    std::array<sNetState, 2> states;
    u32 latest_slot;

    const sNetState& latest() const { return states[latest_slot]; }
    const sNetState& previous() const { return states[1 - latest_slot]; }
};

// With `reset` it takes the place of both.
void net_push_remote_state(sNetHistory& history, const Mat34& matrix, float now, float sent_at = NET_NO_TIME,
                           bool reset = false);

// Whether it has turned by more radians, or moved by more metres, since the latest state.
bool net_state_needs_send(const Mat34& matrix, const sNetHistory& history, float angle_limit, float distance_limit);

// Carries the matrix to the latest state, and the further beyond it the older that is; once it is `blend_time` old,
// just to it. False when there is nothing new.
bool net_predict_state(Mat34& matrix, const sNetHistory& history, float now, float blend_time);
