// Particle emitters: pools of textured quads.
#include "SDK/GEN/Maths/Rand.h"
#include "SDK/Render/Geometry/Zsort.h"
#include "SDK/Render/Particles/Particles.h"
#include "tests/SDK/Render/Display/Drawing.h"
#include "tests/Support/Shaders.h"
#include "tests/Support/View.h"

namespace {

class ParticlesTest : public ViewTest {
protected:
    ParticlesTest()
    {
        zsort_init_default();
        particle_slots_init();
        emitter = make_emitter();
    }
    ~ParticlesTest() override
    {
        particle_emitter_destroy(emitter);
        particle_slots_tidyup();
        zsort_tidyup();
    }

    static sParticleEmitter* make_emitter()
    {
        sParticleEmitter* made = particle_emitter_create(8, 1);
        if (made)
            made->frames[0] = PARTICLE_WHOLE_TEXTURE;
        return made;
    }

    static sParticle& emit(sParticleEmitter* from, const Vec3& position, float size = 1, Colour colour = COLOUR_WHITE)
    {
        sParticle& particle = *particle_alloc(*from);
        particle.position = position;
        particle.size = size;
        particle.colour = colour;
        return particle;
    }

    std::vector<std::vector<sScreenVertex>> draw() const
    {
        const DrawLog log;
        particle_emitter_draw(*emitter, MAT34_IDENTITY);
        zsort_flush();
        return log.draws;
    }

    static Vec2 at(const sScreenVertex& vertex) { return {vertex.x, vertex.y}; }

    sParticleEmitter* emitter;
};

TEST_F(ParticlesTest, PoolsAndSlotsRunOutAndAreReused)
{
    sParticle& first = emit(emitter, {1, 2, 3});
    for (int i = 1; i < 8; ++i)
        emit(emitter, {});
    EXPECT_EQ(particle_alloc(*emitter), nullptr);
    particle_free(*emitter, first);
    particle_free(*emitter, first);
    EXPECT_EQ(particle_alloc(*emitter), &first);
    EXPECT_EQ(first.position, Vec3{});
    EXPECT_EQ(particle_alloc(*emitter), nullptr);

    const size_t before = bytes_in_use();
    std::vector<sParticleEmitter*> others;
    while (sParticleEmitter* other = make_emitter())
        others.push_back(other);
    ASSERT_EQ(others.size(), MAX_EMITTERS - 1);
    EXPECT_EQ(emitter->slot, 0u);
    EXPECT_EQ(others.back()->slot, MAX_EMITTERS - 1);
    const u32 last_given_back = others[5]->slot;
    particle_emitter_destroy(others[2]);
    particle_emitter_destroy(others[5]);
    others[5] = make_emitter();
    others[2] = make_emitter();
    EXPECT_EQ(others[5]->slot, last_given_back) << "the slot given back last is the first taken again";
    for (sParticleEmitter* other : others)
        particle_emitter_destroy(other);
    particle_emitter_destroy(make_emitter());
    EXPECT_EQ(bytes_in_use(), before);
}

TEST_F(ParticlesTest, ThoseOfAllEmittersAreDrawnFarToNear)
{
    sParticleEmitter *other = make_emitter(), *doomed = make_emitter();
    emit(emitter, {0, 0, 8}, 1, 3);
    emit(emitter, {0, 0, 30}, 1, 1);
    emit(other, {0, 0, 20}, 1, 2);
    emit(doomed, {0, 0, 25});
    particle_emitter_draw(*other, MAT34_IDENTITY);
    particle_emitter_draw(*doomed, MAT34_IDENTITY);
    particle_emitter_destroy(doomed);

    const auto quads = draw();
    ASSERT_EQ(quads.size(), 3u);
    for (u32 i = 0; i < 3; ++i)
        EXPECT_EQ(quads[i][0].diffuse, i + 1);
    EXPECT_EQ(at(quads[2][0]), (Vec2{28, 28}));
    EXPECT_EQ(at(quads[2][2]), (Vec2{36, 36}));
    particle_emitter_destroy(other);
}

TEST_F(ParticlesTest, WhatCannotBeSeenIsNotQueued)
{
    emit(emitter, {0, 0, 0.5f});
    emit(emitter, {30, 0, 10});
    emit(emitter, {0, 0, -5}).flags = PARTICLE_LIVE;
    emit(emitter, {0, 0, 10}).flags |= PARTICLE_HIDDEN;
    emit(emitter, {0, 0, 10}).frame = 1;
    emit(emitter, {-20, 10, 0}).flags |= PARTICLE_ON_SCREEN;
    EXPECT_TRUE(draw().empty());

    emit(emitter, {0, 0, 0.5f}).flags = PARTICLE_LIVE;
    EXPECT_EQ(draw().size(), 1u);
    emitter->flags |= EMITTER_DISABLED;
    EXPECT_TRUE(draw().empty());

    const auto classify = [](const Vec3& p) {
        return particle_clip_classify({.position = p, .size = 1}, MAT34_IDENTITY);
    };
    EXPECT_EQ(classify({0, 0, 10}), 0);
    EXPECT_EQ(classify({10, 0, 10}), PARTICLE_CLIP_X);
    EXPECT_EQ(classify({-10, 10, 10}), PARTICLE_CLIP);
    EXPECT_EQ(classify({0, 0, 101}), PARTICLE_HIDDEN);
}

TEST_F(ParticlesTest, OneOnTheScreenIsCutAtTheViewportAndGreenInNightVision)
{
    sParticle& splash = emit(emitter, {camera->left + 5, 30, 0.5f}, -1, 0xFF306090);
    splash.flags |= PARTICLE_ON_SCREEN;
    splash.half_size = {10, 4};
    particle_set_night_vision(true);
    const std::vector<sScreenVertex> quad = draw().at(0);
    particle_set_night_vision(false);
    EXPECT_EQ(at(quad[3]), (Vec2{camera->left, 34}));
    EXPECT_NEAR(quad[3].uv.x, 0.25f, 1e-6f);
    EXPECT_EQ(quad[3].uv.y, 1.0f);
    EXPECT_EQ(quad[3].diffuse, 0xFF006000);
}

TEST_F(ParticlesTest, AnOrientedQuadHasEachCornerAtItsOwnDepth)
{
    emitter->flags |= EMITTER_ORIENTED;
    emitter->corners = {{{-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}}};
    emit(emitter, {0, -2, 6}, 2);
    const std::vector<sScreenVertex> quad = draw().at(0);
    EXPECT_EQ(at(quad[0]), (Vec2{24, 40}));
    EXPECT_EQ(at(quad[2]), (Vec2{48, 48}));
    EXPECT_EQ(quad[2].rhw, 0.25f);
}

TEST_F(ParticlesTest, TurnedTexturesKeepTheirAnglesAndLeaveTheGamesRandomSequenceAlone)
{
    for (const float depth : {30.0f, 20.0f, 10.0f})
        emit(emitter, {0, 0, depth}).flags |= PARTICLE_TURNED;
    const u32 seed = engine_rand.seed;
    const auto first = draw(), second = draw();
    EXPECT_EQ(engine_rand.seed, seed);

    ASSERT_EQ(first.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 corner = first[i][0].uv, apart = corner - first[(i + 1) % 3][0].uv;
        EXPECT_EQ(corner, second[i][0].uv);
        EXPECT_NEAR(std::hypot(corner.x - 0.5f, corner.y - 0.5f), 0.7071f, 1e-4f);
        EXPECT_GT(std::hypot(apart.x, apart.y), 0.1f);
    }
}

using ParticleBlending = ShaderTest;

TEST_F(ParticleBlending, TheNearerOfTwoShowsMoreThoughItWasEmittedFirst)
{
    render_set_view(camera_create().get());
    ASSERT_TRUE(zsort_init_default() && particle_slots_init());
    sParticleEmitter* emitter = particle_emitter_create(2, 1);
    particle_emitter_set_texture(*emitter, shader_find("BlendATexDiff"), shader_find("Linear", ShaderKind::Filter), 0,
                                 make_texture(1, {0x80FFFFFF}).get());
    *particle_alloc(*emitter) = {.flags = PARTICLE_LIVE, .position = {0, 0, 10}, .size = 1, .colour = RED};
    *particle_alloc(*emitter) = {.flags = PARTICLE_LIVE, .position = {0, 0, 20}, .size = 1, .colour = BLUE};

    particle_emitter_draw(*emitter, MAT34_IDENTITY);
    zsort_flush();
    EXPECT_TRUE(colour_near(grab().at(320, 240), 0xFF800040));
    particle_emitter_destroy(emitter);
    particle_slots_tidyup();
    zsort_tidyup();
}

}  // namespace
