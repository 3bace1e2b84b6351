// The last two places of an object that were sent to the other machines, or received from the one that drives it.
#include "Source/Network/History.h"

#include <algorithm>
#include <cmath>

#include "SDK/GEN/Maths/Quaternion.h"

namespace {

float angle_between(const Vec3& a, const Vec3& b)
{
    return std::acos(std::clamp(vec3_dotf(a, b), -1.0f, 1.0f));
}

}  // namespace

void net_push_remote_state(sNetHistory& history, const Mat34& matrix, float now, float sent_at, bool reset)
{
    const sNetState state = {matrix, now, sent_at < 0.0f ? now : sent_at};
    if (reset) {
        history = {{state, state}, 0};
    } else {
        history.latest_slot = 1 - history.latest_slot;
        history.states[history.latest_slot] = state;
    }
}

bool net_state_needs_send(const Mat34& matrix, const sNetHistory& history, float angle_limit, float distance_limit)
{
    const Mat34& sent = history.latest().matrix;
    const Vec3 moved = matrix.position - sent.position;
    return angle_between(matrix.rotation.forward, sent.rotation.forward) > angle_limit
           || angle_between(matrix.rotation.up, sent.rotation.up) > angle_limit
           || vec3_dotf(moved, moved) > distance_limit * distance_limit;
}

bool net_predict_state(Mat34& matrix, const sNetHistory& history, float now, float blend_time)
{
    const sNetState& latest = history.latest();
    if (latest.stored_at <= history.previous().stored_at || latest.stored_at == now)
        return false;
    const float age = now - latest.stored_at;
    if (age >= blend_time) {
        matrix = latest.matrix;
        return true;
    }
    const float reach = 1.0f + age / blend_time;
    const Quat rotation = quat_nlerp(mat3_to_quat(matrix.rotation), mat3_to_quat(latest.matrix.rotation), reach);
    matrix.rotation = quat_to_mat3(quat_normalize(rotation));
    matrix.position += (latest.matrix.position - matrix.position) * reach;
    return true;
}
