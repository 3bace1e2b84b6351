// A shader whose texture coordinates move: it steps through rectangles of its texture, and scrolls within each step.
#include "SDK/Environment/AnimShader.h"

#include "SDK/Environment/Reading.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/GEN/Streams/DataPaths.h"

namespace {

std::vector<sAnimShader*> animated;

bool read_frame(sAnimShaderFrame& frame, sTokenFile& file)
{
    return read_blocks(file, [&](TokenId id) {
        switch (id) {
        case TK_world_anim_shader_frame_uvstamp: return read_values(file, frame.stamp_start, frame.stamp_end);
        case TK_world_anim_shader_frame_uvtiles: return read_value(file, frame.tiles);
        case TK_world_anim_shader_frame_uvscroll: return read_value(file, frame.scroll);
        default: return true;
        }
    });
}

float duration(const sAnimShader& shader)
{
    return shader.framelen * static_cast<float>(shader.frames.size());
}

size_t frame_at(const sAnimShader& shader, float time)
{
    const float frame = shader.framelen > 0.0f ? std::fmod(time, duration(shader)) / shader.framelen : 0.0f;
    return frame >= 1.0f ? std::min(static_cast<size_t>(frame), shader.frames.size() - 1) : 0;
}

}  // namespace

std::array<Vec2, 4> sAnimShaderFrame::corners() const
{
    const Vec2 start = {stamp_start.x * tiles.x, stamp_start.y * tiles.y};
    const Vec2 end = {stamp_end.x * tiles.x, stamp_end.y * tiles.y};
    return {start, Vec2{end.x, start.y}, end, Vec2{start.x, end.y}};
}

sAnimShader::~sAnimShader()
{
    std::erase(animated, this);
}

bool env_read_shader(sShaderRef& ref, sTokenFile& file)
{
    ref = {};
    return shader_ref_read(ref, file, data_paths.environment_shaders);
}

bool anim_shader_read(sAnimShader& shader, sTokenFile& file)
{
    const bool read = read_blocks(file, [&](TokenId id) {
        switch (id) {
        case TK_world_anim_shader_framelen: return read_value(file, shader.framelen);
        case TK_world_anim_shader_frames:
            return read_elements(file, TK_world_anim_shader_frame, shader.frames,
                                 [&](sAnimShaderFrame& frame) { return read_frame(frame, file); });
        case TK_world_shader: return env_read_shader(shader.ref, file);
        default: return true;
        }
    });
    if (!read || shader.frames.empty())
        return false;
    if (std::ranges::count(animated, &shader) == 0)
        animated.push_back(&shader);
    return true;
}

void anim_shader_apply(sAnimShader& shader, std::span<sMeshVertex> vertices)
{
    const float time = shader.time + frame_clock.frame_time;
    if (time == shader.time || vertices.empty())
        return;
    const size_t index = frame_at(shader, time);
    const sAnimShaderFrame& frame = shader.frames[index];
    if (shader.current_frame == index) {
        for (sMeshVertex& vertex : vertices)
            vertex.uv += frame.scroll * frame_clock.frame_time;
        return;
    }
    const auto corners = frame.corners();
    for (size_t corner = 0; corner < corners.size(); ++corner)
        vertices[corner].uv = corners[corner];
    shader.current_frame = index;
}

void anim_shaders_advance()
{
    for (sAnimShader* shader : animated) {
        if (!shader->current_frame)
            continue;
        shader->time += frame_clock.frame_time;
        if (shader->framelen > 0.0f)
            shader->time = std::fmod(shader->time, duration(*shader));
        shader->current_frame = frame_at(*shader, shader->time);
    }
}
