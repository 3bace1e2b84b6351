// Drawing the queued particles: each a billboard turned to the camera, cut to the viewport, in its own colour.
#include <optional>

#include "SDK/GEN/Maths/Rand.h"
#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Geometry/Interpolate.h"
#include "SDK/Render/Geometry/Projection.h"
#include "SDK/Render/Geometry/Zsort.h"
#include "SDK/Render/Particles/EmitterSlots.h"

namespace {

using Quad = std::span<sScreenVertex, QUAD_CORNERS>;

enum Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT };

constexpr Vec2 TEXTURE_CENTRE = {0.5f, 0.5f};

// Where a particle that faces the camera lies on the screen.
struct sBillboard {
    float left, top, right, bottom;
    float z, rhw;
    float depth;  // to sort by
};

bool night_vision = false;

Colour drawn_colour(Colour colour)
{
    if (!night_vision)
        return colour;
    const u8 green = colour_red(colour) / 3 + colour_green(colour) / 3 + colour_blue(colour) / 3;
    return colour_pack(0, green, 0, colour_alpha(colour));
}

// The same in every frame. Neighbouring seeds would give neighbouring angles, so the index is spread out first.
float angle_of(u32 index)
{
    constexpr u32 GOLDEN_STEP = 0x9E3779B9;
    return RandomGenerator{index * GOLDEN_STEP}.unit() * TWO_PI;
}

ParticleFrame turned(ParticleFrame frame, float angle)
{
    const Vec2 u_axis = vec2_rotate({1.0f, 0.0f}, -angle);
    const Vec2 v_axis = {-u_axis.y, u_axis.x};
    for (Vec2& uv : frame)
        uv = TEXTURE_CENTRE + u_axis * (uv.x - TEXTURE_CENTRE.x) + v_axis * (uv.y - TEXTURE_CENTRE.y);
    return frame;
}

sBillboard billboard_around(const sScreenPoint& centre, Vec2 half, float depth)
{
    return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y, centre.z, centre.rhw, depth};
}

// Nothing for a particle that is not in front of the eye.
std::optional<sBillboard> billboard_of(const sParticle& particle, const sCamera& camera, const Mat34& world_to_view)
{
    const Vec2 half = particle.size > 0.0f ? Vec2{particle.size, particle.size} : particle.half_size;
    const Vec3& at = particle.position;
    if (particle.flags & PARTICLE_ON_SCREEN)
        return billboard_around({at.x, at.y, at.z, camera.inverse_near}, half, camera.near);
    const Vec3 view = at * world_to_view;
    if (!(view.z > 0.0f))
        return std::nullopt;
    const sScreenPoint centre = project_view_point(camera, view);
    return billboard_around(centre, half * (camera.scale_x * centre.rhw), view.z);
}

u16 classify(const std::optional<sBillboard>& billboard, const sCamera& camera)
{
    if (!billboard)
        return PARTICLE_HIDDEN;
    const sBillboard& b = *billboard;
    if (b.depth < camera.near || b.depth > camera.far || b.right < camera.left || b.left > camera.right
        || b.bottom < camera.top || b.top > camera.bottom)
        return PARTICLE_HIDDEN;
    return (b.left < camera.left || b.right > camera.right ? PARTICLE_CLIP_X : 0)
           | (b.top < camera.top || b.bottom > camera.bottom ? PARTICLE_CLIP_Y : 0);
}

void place(sScreenVertex& vertex, const sScreenPoint& point)
{
    vertex.x = point.x;
    vertex.y = point.y;
    vertex.z = point.z;
    vertex.rhw = point.rhw;
}

// Slides a corner along its edge, towards `other`, until its coordinate is the limit.
void pull_in(sScreenVertex& corner, const sScreenVertex& other, float sScreenVertex::*coordinate, float limit)
{
    corner.uv = uv_lerp(corner.uv, other.uv, (limit - corner.*coordinate) / (other.*coordinate - corner.*coordinate));
    corner.*coordinate = limit;
}

void cut_edge(sScreenVertex& low, sScreenVertex& high, float sScreenVertex::*coordinate, float min, float max)
{
    if (low.*coordinate < min)
        pull_in(low, high, coordinate, min);
    if (high.*coordinate > max)
        pull_in(high, low, coordinate, max);
}

void cut_to_viewport(Quad quad, const sCamera& camera)
{
    cut_edge(quad[TOP_LEFT], quad[TOP_RIGHT], &sScreenVertex::x, camera.left, camera.right);
    cut_edge(quad[BOTTOM_LEFT], quad[BOTTOM_RIGHT], &sScreenVertex::x, camera.left, camera.right);
    cut_edge(quad[TOP_LEFT], quad[BOTTOM_LEFT], &sScreenVertex::y, camera.top, camera.bottom);
    cut_edge(quad[TOP_RIGHT], quad[BOTTOM_RIGHT], &sScreenVertex::y, camera.top, camera.bottom);
}

void paint(Quad quad, const sParticleEmitter& emitter, u32 index)
{
    const sParticle& particle = emitter.particles[index];
    const ParticleFrame& frame = emitter.frames[particle.frame];
    const ParticleFrame uvs = particle.flags & PARTICLE_TURNED ? turned(frame, angle_of(index)) : frame;
    const Colour colour = drawn_colour(particle.colour);
    for (u32 corner = 0; corner < QUAD_CORNERS; ++corner) {
        quad[corner].diffuse = colour;
        quad[corner].specular = emitter.specular;
        quad[corner].uv = uvs[corner];
    }
}

void place_billboard(Quad quad, const sBillboard& b)
{
    place(quad[TOP_LEFT], {b.left, b.top, b.z, b.rhw});
    place(quad[TOP_RIGHT], {b.right, b.top, b.z, b.rhw});
    place(quad[BOTTOM_RIGHT], {b.right, b.bottom, b.z, b.rhw});
    place(quad[BOTTOM_LEFT], {b.left, b.bottom, b.z, b.rhw});
}

// False when a corner is not in front of the eye.
bool place_oriented(Quad quad, const sParticleEmitter& emitter, const sParticle& particle, const sCamera& camera,
                    const Mat34& world_to_view)
{
    for (u32 corner = 0; corner < QUAD_CORNERS; ++corner) {
        const Vec3 view = (particle.position + emitter.corners[corner] * particle.size) * world_to_view;
        if (!(view.z > 0.0f))
            return false;
        place(quad[corner], project_view_point(camera, view));
    }
    return true;
}

// Answers the depth to sort by, or nothing for a particle that is not to be drawn.
std::optional<float> write_quad(Quad quad, const sParticleEmitter& emitter, u32 index, const sCamera& camera,
                                const Mat34& world_to_view)
{
    const sParticle& particle = emitter.particles[index];
    const bool clipped = (particle.flags & PARTICLE_CLIP) != 0;
    const bool on_screen = (particle.flags & PARTICLE_ON_SCREEN) != 0;
    const std::optional<sBillboard> billboard = billboard_of(particle, camera, world_to_view);
    if (!billboard || (clipped && classify(billboard, camera) == PARTICLE_HIDDEN))
        return std::nullopt;

    paint(quad, emitter, index);
    if ((emitter.flags & EMITTER_ORIENTED) && !on_screen)
        return place_oriented(quad, emitter, particle, camera, world_to_view) ? std::optional(quad[0].z) : std::nullopt;
    place_billboard(quad, *billboard);
    if (clipped && on_screen)
        cut_to_viewport(quad, camera);
    return billboard->depth;
}

void draw_queued(Word slot, u16 index)
{
    const sParticleEmitter* const emitter = emitter_in_slot(static_cast<size_t>(slot));
    if (!emitter || index >= emitter->handed_out)
        return;
    if (emitter->flags & EMITTER_NO_DEPTH_WRITE)
        rstate_set(RenderState::DepthMode, DepthMode::TestOnly);
    const bool green = night_vision && emitter->night_vision_shader != NO_SHADER;
    shader_apply(green ? emitter->night_vision_shader : emitter->shader, emitter->binding);
    drawprim_draw_buffer(Primitive::TriangleFan, *emitter->quads, index * QUAD_CORNERS, QUAD_CORNERS);
}

}  // namespace

void particle_set_night_vision(bool on)
{
    night_vision = on;
}

void particle_emitter_draw(sParticleEmitter& emitter, const Mat34& world_to_view)
{
    const sCamera* const camera = render_camera();
    if (!camera || (emitter.flags & EMITTER_DISABLED))
        return;
    auto* const vertices = reinterpret_cast<sScreenVertex*>(vbuf_lock(*emitter.quads));
    for (u32 index = 0; index < emitter.handed_out; ++index) {
        const sParticle& particle = emitter.particles[index];
        const bool shown = (particle.flags & (PARTICLE_LIVE | PARTICLE_HIDDEN)) == PARTICLE_LIVE;
        if (!shown || particle.frame >= emitter.frames.size())
            continue;
        const Quad quad(vertices + index * QUAD_CORNERS, QUAD_CORNERS);
        if (const std::optional<float> depth = write_quad(quad, emitter, index, *camera, world_to_view))
            zsort_add(*depth, draw_queued, emitter.slot, static_cast<u16>(index));
    }
    vbuf_unlock(*emitter.quads);
}

u16 particle_clip_classify(const sParticle& particle, const Mat34& world_to_view)
{
    const sCamera* const camera = render_camera();
    return camera ? classify(billboard_of(particle, *camera, world_to_view), *camera) : PARTICLE_HIDDEN;
}
