// A shader whose texture coordinates move: it steps through rectangles of its texture, and scrolls within each step.
#pragma once

#include <optional>

#include "SDK/Terrain/ShaderRef.h"

struct sAnimShaderFrame {
    Vec2 stamp_start = {0.0f, 0.0f}, stamp_end = {1.0f, 1.0f};
    Vec2 tiles = {1.0f, 1.0f};
    Vec2 scroll = {0.0f, 0.0f};  // a second

    // Clockwise from the top left.
    std::array<Vec2, 4> corners() const;
};

// Once read, it has at least one frame, and is advanced with all others until it is destroyed.
struct sAnimShader {
    sAnimShader() = default;
    sAnimShader(const sAnimShader&) = delete;
    sAnimShader& operator=(const sAnimShader&) = delete;
    ~sAnimShader();

    std::vector<sAnimShaderFrame> frames;
    float framelen = 0.0f;                // seconds; 0 stays on the first frame
    float time = 0.0f;                    // seconds into the animation
    std::optional<size_t> current_frame;  // none until it is first applied
    sShaderRef ref;
};

// The insides of a "world_anim_shader" and of a "world_shader" block.
bool anim_shader_read(sAnimShader& shader, sTokenFile& file);
bool env_read_shader(sShaderRef& ref, sTokenFile& file);

// A new frame is stamped on the first four vertices; otherwise all of them scroll.
void anim_shader_apply(sAnimShader& shader, std::span<sMeshVertex> vertices);

// At the end of each frame.
void anim_shaders_advance();
