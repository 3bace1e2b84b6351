// How effects reach the screen.
#include "Source/Object/Effects/Sprites.h"

#include <numeric>

#include "SDK/Environment/WorldEnv.h"
#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Geometry/Projection.h"
#include "SDK/Render/Geometry/Zsort.h"
#include "SDK/Render/Lights/Light.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Render/Particles/Particles.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"
#include "Source/View/GameDisplay.h"
#include "Source/View/SceneLights.h"
#include "Source/World/Ground.h"

namespace {

// Every texture is a square of cells; each cell is also used mirrored.
constexpr u32 CELLS_ACROSS = 4, CELLS = CELLS_ACROSS * CELLS_ACROSS, MIRRORINGS = 2;

// A sprite fades out while its radius grows through these shares of the picture's width.
constexpr float FADE_FROM_WIDTHS = 0.3f, FADE_TO_WIDTHS = 0.7f;
constexpr float LEAST_PIXELS = 0.3f, LEAST_STREAK_PIXELS = 0.8f;
// It is drawn this many radii nearer than it is, or the ground and its owner would cut it in half.
constexpr float PULL_FORWARD = 0.8f;
constexpr float SUN_SHARE = 0.7f;  // of its light that a cloud throws towards the viewer
constexpr sLightColour INFRARED_LIGHT = {1.0f, 0.9f, 0.9f, 0.9f};

enum Layer : u8 { BLENDED, ADDED, FIREBALL, OILY_FIREBALL, LAYER_COUNT };

struct sLayerSource {
    std::string_view texture, shader;
};

constexpr sLayerSource LAYER_SOURCES[LAYER_COUNT] = {{"effects.ace", "BlendATexDiff"},
                                                     {"effects.ace", "AddATexDiff"},
                                                     {"explosion3_256.ace", "BlendATexDiff"},
                                                     {"explosion4_256.ace", "BlendATexDiff"}};

struct sPicture {
    Layer layer;
    u8 first_cell, drawings;
};

// By Sprite.
constexpr sPicture PICTURES[] = {
    {BLENDED, 0, 4}, {BLENDED, 4, 2}, {BLENDED, 6, 2}, {BLENDED, 8, 1}, {BLENDED, 9, 1},  {BLENDED, 10, 1},
    {ADDED, 11, 1},  {ADDED, 12, 1},  {ADDED, 13, 2},  {ADDED, 15, 1},  {FIREBALL, 0, 1}, {OILY_FIREBALL, 0, 1},
};

struct sWaitingSprite {
    Vec3 view;
    float radius;
    Colour colour;
    u16 frame;
};

struct sWaitingStreak {
    std::array<sScreenVertex, 4> corners;
    float depth;
    Layer layer;
};

struct {
    std::array<sParticleEmitter*, LAYER_COUNT> emitters{};
    std::array<std::vector<sWaitingSprite>, LAYER_COUNT> waiting;
    std::vector<sWaitingStreak> streaks;

    const sCamera* camera = nullptr;
    Mat34 to_view{};
    sLightColour light = LIGHT_COLOUR_WHITE;
} sprites;

ParticleFrame frame_of(u32 cell, bool mirrored)
{
    constexpr float SIDE = 1.0f / CELLS_ACROSS;
    float left = static_cast<float>(cell % CELLS_ACROSS) * SIDE, right = left + SIDE;
    const float top = static_cast<float>(cell / CELLS_ACROSS) * SIDE, bottom = top + SIDE;
    if (mirrored)
        std::swap(left, right);
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

bool create_layer(sParticleEmitter*& emitter, const sLayerSource& source)
{
    const Ref<sTexture> texture = texture_load(game_folders.shapes + "Texture\\", source.texture, TextureType::Argb,
                                               TEXLOAD_DEFAULT & ~TEXLOAD_16_BITS);
    emitter = texture ? particle_emitter_create(MAX_SPRITES, CELLS * MIRRORINGS, EMITTER_NO_DEPTH_WRITE) : nullptr;
    if (!emitter)
        return report_failure("Cannot load the effects' texture <{}>", source.texture);
    particle_emitter_set_texture(*emitter, shader_find(source.shader),
                                 shader_find("LinearMipNearest", ShaderKind::Filter), 0.0f, texture.get());
    for (u32 frame = 0; frame < emitter->frames.size(); ++frame)
        emitter->frames[frame] = frame_of(frame / MIRRORINGS, frame % MIRRORINGS);
    return true;
}

sLightColour scene_light()
{
    if (infrared_view)
        return INFRARED_LIGHT;
    const sLight* sun = light_primary();
    const sLightColour light = sun ? light_ambient() + sun->params.colour * SUN_SHARE : light_ambient();
    return light * (1.0f / std::max({light.red, light.green, light.blue, 1.0f}));
}

float picture_width()
{
    return sprites.camera->right - sprites.camera->left;
}

float opacity_at(float depth, float radius_in_pixels)
{
    const sLight* fog = world_env ? world_env->terrain_light.get() : nullptr;
    const float clearness = fog ? 1.0f - light_fog_at(*fog, depth) / float{UINT8_MAX} : 1.0f;
    const float room = (FADE_TO_WIDTHS - radius_in_pixels / picture_width()) / (FADE_TO_WIDTHS - FADE_FROM_WIDTHS);
    return clearness * std::clamp(room, 0.0f, 1.0f);
}

u16 frame_for(const sSprite& sprite, const sPicture& picture)
{
    const u32 cell = picture.layer >= FIREBALL ? std::min(static_cast<u32>(sprite.progress * CELLS), CELLS - 1)
                                               : picture.first_cell + sprite.variant / MIRRORINGS % picture.drawings;
    return static_cast<u16>(cell * MIRRORINGS + sprite.variant % MIRRORINGS);
}

// Near to far, as the sorted list then never has to search for an item's place among its own.
void queue_layer(sParticleEmitter& emitter, std::vector<sWaitingSprite>& waiting)
{
    std::ranges::stable_sort(waiting, {}, [](const sWaitingSprite& sprite) { return sprite.view.z; });
    while (emitter.handed_out < waiting.size())
        particle_alloc(emitter);
    for (size_t i = 0; sParticle & particle : particle_emitter_particles(emitter)) {
        const sWaitingSprite* sprite = i < waiting.size() ? &waiting[i++] : nullptr;
        if (sprite)
            particle = {.flags = PARTICLE_LIVE,
                        .frame = sprite->frame,
                        .position = sprite->view,
                        .size = sprite->radius,
                        .colour = sprite->colour};
        else
            particle.flags |= PARTICLE_HIDDEN;
    }
    if (!waiting.empty())
        particle_emitter_draw(emitter, MAT34_IDENTITY);
}

void draw_streak(Word, u16 index)
{
    const sWaitingStreak& streak = sprites.streaks[index];
    const sParticleEmitter& emitter = *sprites.emitters[streak.layer];
    rstate_set(RenderState::DepthMode, DepthMode::TestOnly);
    shader_apply(emitter.shader, emitter.binding);
    drawprim_draw(Primitive::TriangleFan, streak.corners);
}

// Both are in view space, and `other` is beyond the near plane.
void cut_at_near_plane(sStreakEnd& end, const sStreakEnd& other)
{
    if (end.position.z >= sprites.camera->near)
        return;
    const float share = (sprites.camera->near - end.position.z) / (other.position.z - end.position.z);
    end = {vec3_lerp(end.position, other.position, share), std::lerp(end.radius, other.radius, share),
           colour_between(end.colour, other.colour, share)};
}

// `across` is a unit vector on the screen. What is thinner than a pixel is drawn wider and fainter.
sScreenVertex streak_corner(const sStreakEnd& end, Vec2 across, float opacity, Vec2 uv)
{
    const sScreenPoint at = project_view_point(*sprites.camera, end.position);
    const float pixels = end.radius * sprites.camera->scale_x * at.rhw;
    const float drawn = std::clamp(pixels, LEAST_STREAK_PIXELS, FADE_TO_WIDTHS * picture_width());
    Colour colour = colour_faded(
        end.colour, opacity * opacity_at(end.position.z, pixels) * std::sqrt(std::min(pixels / drawn, 1.0f)));
    if (infrared_view)
        colour &= colour_pack(0, UINT8_MAX, 0);
    return {at.x + across.x * drawn, at.y + across.y * drawn, at.z, at.rhw, colour, SPECULAR_NONE, uv};
}

// A band is the same all along, so that those of a trail join up.
ParticleFrame streak_frame(Sprite which, const sPicture& picture)
{
    ParticleFrame frame = frame_of(picture.first_cell, false);
    const float middle = std::midpoint(frame[0].x, frame[1].x);
    for (Vec2& uv : frame)
        uv.x = which == Sprite::Band ? middle : uv.x;
    return frame;
}

void keep_streak(Sprite which, const sStreakEnd& from, const sStreakEnd& to)
{
    const sScreenPoint a = project_view_point(*sprites.camera, from.position);
    const sScreenPoint b = project_view_point(*sprites.camera, to.position);
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    const float side_on_length =
        vec3_length(to.position - from.position) * sprites.camera->scale_x * std::min(a.rhw, b.rhw);
    if (!(length > 0.0f))
        return;

    constexpr float END_ON_SINE = 0.15f;
    const float opacity = std::min(length / (side_on_length * END_ON_SINE), 1.0f);
    const Vec2 up = Vec2{b.y - a.y, a.x - b.x} * (1.0f / length), down = up * -1.0f;
    const sPicture& picture = PICTURES[static_cast<size_t>(which)];
    const ParticleFrame uv = streak_frame(which, picture);
    sprites.streaks.push_back({{streak_corner(from, up, opacity, uv[0]), streak_corner(to, up, opacity, uv[1]),
                                streak_corner(to, down, opacity, uv[2]), streak_corner(from, down, opacity, uv[3])},
                               std::midpoint(from.position.z, to.position.z),
                               picture.layer});
}

void queue_all()
{
    std::ranges::sort(sprites.streaks, {}, &sWaitingStreak::depth);
    for (size_t i = 0; i < sprites.streaks.size(); ++i)
        zsort_add(sprites.streaks[i].depth, draw_streak, 0, static_cast<u16>(i));
    for (size_t layer = 0; layer < LAYER_COUNT; ++layer)
        queue_layer(*sprites.emitters[layer], sprites.waiting[layer]);
}

}  // namespace

bool sprites_init()
{
    for (size_t layer = 0; layer < LAYER_COUNT; ++layer) {
        if (!create_layer(sprites.emitters[layer], LAYER_SOURCES[layer])) {
            sprites_tidyup();
            return false;
        }
    }
    return true;
}

void sprites_tidyup()
{
    for (sParticleEmitter* emitter : sprites.emitters)
        particle_emitter_destroy(emitter);
    sprites = {};
}

void sprites_begin()
{
    for (std::vector<sWaitingSprite>& waiting : sprites.waiting)
        waiting.clear();
    sprites.streaks.clear();
    sprites.camera = render_camera();
    sprites.to_view = prim3d_view().to_view;
    sprites.light = scene_light();
}

void sprite_add(const sSprite& sprite)
{
    const sCamera& camera = *sprites.camera;
    const sPicture& picture = PICTURES[static_cast<size_t>(sprite.picture)];
    std::vector<sWaitingSprite>& waiting = sprites.waiting[picture.layer];
    const Vec3 view = sprite.position * sprites.to_view;
    if (!(view.z > camera.near) || waiting.size() == MAX_SPRITES || view_clip_box(view, sprite.radius) >= VIEW_OUTSIDE)
        return;

    const float pixels = sprite.radius * camera.scale_x / view.z;
    const Colour colour = colour_faded(sprite.colour, opacity_at(view.z, pixels));
    if (pixels < LEAST_PIXELS || colour_alpha(colour) == 0)
        return;
    const float nearer = std::max(view.z - sprite.radius * PULL_FORWARD, std::midpoint(view.z, camera.near)) / view.z;
    waiting.push_back({view * nearer, sprite.radius * nearer, colour, frame_for(sprite, picture)});
}

void streak_add(Sprite picture, const sStreakEnd& from, const sStreakEnd& to)
{
    sStreakEnd a = {from.position * sprites.to_view, from.radius, from.colour};
    sStreakEnd b = {to.position * sprites.to_view, to.radius, to.colour};
    const float reach = vec3_length(b.position - a.position) / 2 + std::max(a.radius, b.radius);
    const float farthest = std::max(a.position.z, b.position.z);
    if (!(farthest > sprites.camera->near) || farthest > sprites.camera->far || sprites.streaks.size() == MAX_STREAKS
        || view_clip_box((a.position + b.position) * 0.5f, reach) >= VIEW_OUTSIDE)
        return;
    cut_at_near_plane(a, b);
    cut_at_near_plane(b, a);
    keep_streak(picture, a, b);
}

void sprites_draw()
{
    if (sprites.emitters.back())
        queue_all();
    zsort_flush();
    rstate_restore_defaults();
}

Colour sprite_lit(Colour colour)
{
    return colour_pack(colour_unpack(colour) * sprites.light, colour_alpha(colour));
}

float sprite_radius_of_pixels(const Vec3& position, float pixels)
{
    return pixels * picture_width() / FRONT_END_RESOLUTION.width * (position * sprites.to_view).z
           / sprites.camera->scale_x;
}

Colour colour_faded(Colour colour, float opacity)
{
    return colour_with_alpha(colour, unit_to_byte(colour_unpack(colour).alpha * opacity));
}

Colour colour_between(Colour from, Colour to, float fraction)
{
    const sLightColour a = colour_unpack(from), b = colour_unpack(to);
    return colour_pack(a * (1.0f - fraction) + b * fraction, unit_to_byte(std::lerp(a.alpha, b.alpha, fraction)));
}
