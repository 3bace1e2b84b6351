// A shape's animation: for each node, position keys and rotation keys in time order.
#pragma once

#include <string>

#include "SDK/GEN/Maths/Quaternion.h"
#include "SDK/GEN/Memman/Records.h"

struct sTokenFile;

constexpr i32 NO_PARENT = -1;

template <class Value>
struct sAnimKey {
    float time;  // seconds
    Value value;
};

// Either list may be empty. One that is not ends with a key at the animation's duration.
struct sAnimChannel {
    HeapArray<sAnimKey<Vec3>> positions;
    HeapArray<sAnimKey<Quat>> rotations;
};

struct sAnimation {
    bool loops = true;
    float duration = 0.0f;  // seconds: the largest key time
    u32 frame_count = 0;    // as the file states it; playing goes by the keys alone
    HeapArray<sAnimChannel> channels;

    bool moves_root() const
    {
        return !channels.empty() && !(channels[0].positions.empty() && channels[0].rotations.empty());
    }
};

bool anim_init();
void anim_tidyup();

// Reads one "animation" block; `name` receives the block's own name.
HeapPtr<sAnimation> anim_read(sTokenFile& file, std::string* name = nullptr);
