// Turns an animation's keys at the current time into the local matrices of a shape's nodes.
#include "SDK/Render/Shapes/AnimPlayer.h"

namespace {

Vec3 blend(const Vec3& from, const Vec3& to, float fraction)
{
    return vec3_lerp(from, to, fraction);
}

// Along the shorter arc, at an even pace.
Quat blend(const Quat& from, const Quat& to, float fraction)
{
    constexpr float NEARLY_PARALLEL = 1e-7f;
    // The blend's own right angle, half the short half turn, from which its weights have always been worked.
    constexpr double RIGHT_ANGLE = SHORT_PI<double> / 2;

    const float dot = quat_dot(from, to);
    const double cosine = std::abs(dot);
    double from_weight = 1.0f - fraction, to_weight = fraction;
    if (1.0 - cosine >= NEARLY_PARALLEL) {
        const double angle = RIGHT_ANGLE - std::atan2(cosine, std::sqrt(1.0 - cosine * cosine));
        from_weight = std::sin(angle - angle * fraction) / std::sin(angle);
        to_weight = std::sin(angle * fraction) / std::sin(angle);
    }
    return from * static_cast<float>(from_weight) + to * static_cast<float>(dot < 0.0f ? -to_weight : to_weight);
}

// A whole number of turns past the start ends on the last key, not the first.
float time_in_range(const sAnimation& animation, float time)
{
    const float duration = animation.duration;
    if (time >= 0.0f && time <= duration)
        return time;
    if (duration <= 0.0f || !std::isfinite(time))
        return 0.0f;
    if (!animation.loops)
        return std::clamp(time, 0.0f, duration);
    const float remainder = std::fmod(time, duration);
    if (time > 0.0f)
        return remainder > 0.0f ? remainder : duration;
    return remainder < 0.0f ? remainder + duration : 0.0f;
}

template <class Value>
Value value_at(const HeapArray<sAnimKey<Value>>& keys, u32& cursor, float time)
{
    if (keys.size() == 1 || time <= keys[0].time) {
        cursor = 0;
        return keys[0].value;
    }
    while (time < keys[cursor].time)
        --cursor;
    while (time > keys[cursor + 1].time && cursor + 2 < keys.size())
        ++cursor;

    const sAnimKey<Value>&from = keys[cursor], &to = keys[cursor + 1];
    const float length = to.time - from.time;
    return blend(from.value, to.value, length > 0.0f ? (time - from.time) / length : 0.0f);
}

void evaluate_node(sAnimPlayer& player, u32 node, i32 parent)
{
    const sAnimNodeState& state = player.nodes[node];
    if (state.driver == NodeDriver::Keys)
        anim_find_key(player, node);
    else if (state.driver == NodeDriver::Evaluator)
        state.evaluator(parent == NO_PARENT ? nullptr : &player.locals[parent], player.locals[node], player.time,
                        state.word);
}

}  // namespace

bool anim_player_init(sAnimPlayer& player, const sAnimation& animation, std::span<Mat34> locals)
{
    sAnimPlayer fresh = {.animation = &animation, .locals = locals, .nodes = {}};
    if (!fresh.nodes.resize(locals.size()))
        return false;
    player = std::move(fresh);
    return true;
}

void anim_player_evaluate(sAnimPlayer& player, std::span<const i32> parents, u32 first, u32 count)
{
    if (player.time != player.evaluated_time) {
        for (u32 node = first; node < first + count; ++node)
            evaluate_node(player, node, parents[node]);
    }
    if (first + count == player.nodes.size())
        player.evaluated_time = player.time;
}

void anim_find_key(sAnimPlayer& player, u32 node)
{
    const sAnimation& animation = *player.animation;
    if (node >= animation.channels.size())
        return;
    const sAnimChannel& channel = animation.channels[node];
    if (channel.rotations.size() > 1 || channel.positions.size() > 1)
        player.time = time_in_range(animation, player.time);

    sAnimNodeState& state = player.nodes[node];
    Mat34& local = player.locals[node];
    if (!channel.rotations.empty())
        local.rotation = quat_to_mat3(value_at(channel.rotations, state.rotation_cursor, player.time));
    if (!channel.positions.empty())
        local.position = value_at(channel.positions, state.position_cursor, player.time);
}
