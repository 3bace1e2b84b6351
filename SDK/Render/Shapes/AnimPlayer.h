// Turns an animation's keys at the current time into the local matrices of a shape's nodes.
#pragma once

#include "SDK/GEN/Base/Word.h"
#include "SDK/Render/Shapes/Animation.h"

// `parent` is the parent's local matrix, null for a root.
using NodeEvaluator = void (*)(const Mat34* parent, Mat34& local, float time, Word word);

enum class NodeDriver : u8 {
    Owner,      // the local matrix is left as its owner sets it
    Keys,       // the animation's keys; what they leave out is left to the owner
    Evaluator,  // a function of the owner's, called when the time has changed
};

struct sAnimNodeState {
    NodeDriver driver = NodeDriver::Keys;
    NodeEvaluator evaluator = nullptr;
    Word word = 0;
    u32 position_cursor = 0, rotation_cursor = 0;  // the key at which the last interval began
};

struct sAnimPlayer {
    const sAnimation* animation = nullptr;
    float evaluated_time = 0.0f;
    float time = 0.0f;        // seconds; evaluating brings it into the animation's range
    std::span<Mat34> locals;  // the owner's, one for each node
    HeapArray<sAnimNodeState> nodes;
};

// The animation and the matrices must outlive the player.
bool anim_player_init(sAnimPlayer& player, const sAnimation& animation, std::span<Mat34> locals);

// Brings the local matrices of `count` nodes from `first` up to date. Does nothing while the time stands still.
void anim_player_evaluate(sAnimPlayer& player, std::span<const i32> parents, u32 first, u32 count);

// Sets one node's local matrix from its keys.
void anim_find_key(sAnimPlayer& player, u32 node);
