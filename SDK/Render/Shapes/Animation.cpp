// A shape's animation: for each node, position keys and rotation keys in time order.
#include "SDK/Render/Shapes/Animation.h"

#include "SDK/GEN/Base/Module.h"
#include "SDK/Render/Shapes/Loading/ShapeReader.h"

namespace {

constexpr u32 MAX_CONTROLLERS = 2;  // of a node

constexpr sModuleStep STEPS[] = {{mem_init, mem_tidyup}};
constinit CountedModule module(STEPS, {.tidyup_name = "anim_tidyup"});

template <class Value>
using Keys = std::vector<sAnimKey<Value>>;

struct sChannelKeys {
    Keys<Vec3> positions;
    Keys<Quat> rotations;
};

struct sAnimationSource {
    float frame_time = 0.0f;  // seconds
    float duration = 0.0f;
    std::vector<sChannelKeys> channels;
};

template <class Value>
bool anim_read_key(ShapeReader& in, sAnimationSource& source, Keys<Value>& keys)
{
    u32 frame;
    Value value;
    if (!in.any_block([&](TokenId) { return in.values(frame, value); }))
        return false;
    keys.push_back({static_cast<float>(frame) * source.frame_time, value});
    source.duration = std::max(source.duration, keys.back().time);
    return true;
}

bool read_controller(ShapeReader& in, TokenId kind, sAnimationSource& source, sChannelKeys& channel)
{
    switch (kind) {
    case TK_linear_pos:
    case TK_tcb_pos: return in.repeat([&] { return anim_read_key(in, source, channel.positions); });
    case TK_slerp_rot:
    case TK_tcb_rot: return in.repeat([&] { return anim_read_key(in, source, channel.rotations); });
    default: return fail(ERR_SHAPE_WRONG_BLOCK);
    }
}

bool read_channels(ShapeReader& in, sAnimationSource& source)
{
    return in.table(TK_anim_nodes, TK_anim_node, source.channels, [&](sChannelKeys& channel) {
        const auto read_one = [&] {
            return in.any_block([&](TokenId kind) { return read_controller(in, kind, source, channel); });
        };
        return in.block(TK_controllers, [&] { return in.repeat(read_one, MAX_CONTROLLERS); });
    });
}

// Keys of equal times keep the file's order. A list that ends early holds its last value to the end.
template <class Value>
bool finish_keys(Keys<Value>& keys, float duration, HeapArray<sAnimKey<Value>>& list)
{
    if (keys.empty())
        return true;
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    if (keys.back().time != duration)
        keys.push_back({duration, keys.back().value});
    return list.assign(keys);
}

bool finish_animation(sAnimationSource& source, sAnimation& animation)
{
    animation.duration = source.duration;
    if (!animation.channels.resize(source.channels.size()))
        return false;
    for (size_t node = 0; node < source.channels.size(); ++node) {
        if (!finish_keys(source.channels[node].positions, source.duration, animation.channels[node].positions)
            || !finish_keys(source.channels[node].rotations, source.duration, animation.channels[node].rotations))
            return false;
    }
    return true;
}

}  // namespace

bool anim_init()
{
    return module.init();
}

void anim_tidyup()
{
    module.tidyup();
}

HeapPtr<sAnimation> anim_read(sTokenFile& file, std::string* name)
{
    ShapeReader in(file);
    HeapPtr<sAnimation> animation = mem_make<sAnimation>();
    sAnimationSource source;
    const auto read_contents = [&] {
        if (name)
            *name = file.block_name();
        u32 frames_per_second;
        if (!in.values(animation->frame_count, frames_per_second))
            return false;
        source.frame_time = frames_per_second ? 1.0f / static_cast<float>(frames_per_second) : 0.0f;
        return read_channels(in, source);
    };
    if (!animation || !in.block(TK_animation, read_contents) || !finish_animation(source, *animation))
        return nullptr;
    return animation;
}
