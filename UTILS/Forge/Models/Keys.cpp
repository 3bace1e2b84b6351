// A model recipe's key frames, turned into its animations' channels of rotations.
#include <algorithm>

#include "Platform/Text.h"
#include "UTILS/Forge/Models/Model.h"

namespace {

// Degrees. The player takes the short way between two keys, so a long turn gets keys along its way.
constexpr float LONGEST_TURN = 90.0f;

using Turns = std::map<u32, Vec3>;  // by frame

size_t find_node(const sStatement& key, const std::string& name, const std::vector<sModelNode>& nodes)
{
    const auto found =
        std::find_if(nodes.begin(), nodes.end(), [&](const auto& n) { return equal_nocase(n.name, name); });
    if (found == nodes.end())
        key.refuse("there is no node " + name);
    return static_cast<size_t>(found - nodes.begin());
}

u32 frame_of(const sStatement& key)
{
    const auto time = key.option<float>("time");
    if (time < 0.0f)
        key.refuse("time begins at 0");
    return static_cast<u32>(round_to_int(time * MODEL_FRAME_RATE));
}

void add_rotations(const Turns& turns, const Mat3& rest, sModelChannel& channel)
{
    std::pair<u32, Vec3> last = *turns.begin();
    for (const auto& [frame, turn] : turns) {
        const u32 steps = static_cast<u32>(vec3_length(turn - last.second) / LONGEST_TURN) + 1;
        const u32 frames = frame - last.first;
        for (u32 step = 1; step <= steps; ++step) {
            const u32 elapsed = frames * step / steps;
            const float share = frames > 0 ? static_cast<float>(elapsed) / static_cast<float>(frames) : 1.0f;
            channel.rotations[last.first + elapsed] =
                mat3_to_quat(turn_matrix(vec3_lerp(last.second, turn, share)) * rest);
        }
        last = {frame, turn};
    }
}

}  // namespace

sModelAnimation animation_of(const sStatement& statement, std::vector<sModelNode>& nodes)
{
    sModelAnimation animation = {statement.argument<std::string>(0), std::vector<sModelChannel>(nodes.size())};
    std::map<size_t, Turns> turns;
    for (const sStatement& key : statement.children) {
        if (key.keyword != "key")
            key.refuse_keyword();
        for (const std::string& name : key.argument<std::vector<std::string>>(0)) {
            const size_t node = find_node(key, name, nodes);
            if (key.has("turn")) {
                turns[node].try_emplace(0);
                turns[node][frame_of(key)] = turn_option(key);
            }
            if (const auto move = key.find<Vec3>("move")) {
                animation.channels[node].positions.try_emplace(0, nodes[node].rest.position);
                animation.channels[node].positions[frame_of(key)] = nodes[node].rest.position + *move;
            }
        }
    }
    for (const auto& [node, keys] : turns) {
        add_rotations(keys, nodes[node].rest.rotation, animation.channels[node]);
        nodes[node].moves = true;
    }
    return animation;
}
