// The sparks that a damaged instrument throws: an animated shape with a flickering light.
#include "Source/Cockpit/Sparks.h"

#include <list>

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Core/Reports.h"
#include "Source/World/Random.h"
#include "Source/World/ShapeFiles.h"

namespace {

constexpr Vec3 LIGHT_OFFSET = {0.0f, 0.0f, -0.1f};
constexpr float LIGHT_RANGE = 0.9f;
constexpr Colour SPARK_COLOURS[] = {0xFFFFF2C0, 0xFFFF9A2E, 0xFFB0D0FF, 0xFFFFFFFF};

// The two lengths differ, so that the flicker takes long to repeat.
struct sFlicker {
    std::array<float, 7> intensities;
    std::array<Colour, 5> colours;

    sLightColour at(u32 step) const
    {
        return colour_unpack(colours[step % colours.size()]) * intensities[step % intensities.size()];
    }
};

struct sCockpitEffect {
    Ref<sShapeInstance> cockpit, shape;
    Ref<sLight> light;
    Mat34 placement;
    const sFlicker* flicker;
    float time = 0.0f;
    u32 flicker_step = 0;
};

struct {
    Ref<sShape> shape;
    std::array<sFlicker, 3> flickers;
    std::list<sCockpitEffect> effects;
} sparks;

void cockpit_effect_free(const sCockpitEffect& effect)
{
    if (effect.light)
        effect.cockpit->detach_light(*effect.light);
}

void place(sCockpitEffect& effect)
{
    const Mat34 matrix = effect.placement * effect.cockpit->matrix();
    effect.shape->set_matrix(matrix);
    effect.shape->set_animation_time(effect.time);
    if (effect.light) {
        light_set_params(*effect.light, {.colour = effect.flicker->at(effect.flicker_step++),
                                         .position = LIGHT_OFFSET * matrix,
                                         .range = LIGHT_RANGE});
    }
}

// False when it is over.
bool advance(sCockpitEffect& effect)
{
    effect.time += frame_clock.frame_time;
    if (effect.time > effect.shape->animation_length()) {
        cockpit_effect_free(effect);
        return false;
    }
    place(effect);
    return true;
}

}  // namespace

void cockpit_sparks_init()
{
    sparks.shape = shape_file_load("Sparks.s");
    for (sFlicker& flicker : sparks.flickers) {
        std::ranges::generate(flicker.intensities, [] { return cosmetic_rand.unit(); });
        std::ranges::generate(flicker.colours,
                              [] { return SPARK_COLOURS[cosmetic_rand.next() % std::size(SPARK_COLOURS)]; });
    }
}

void cockpit_sparks_tidyup()
{
    std::ranges::for_each(sparks.effects, cockpit_effect_free);
    sparks.effects.clear();
    sparks.shape = nullptr;
}

void cockpit_sparks_create(sShapeInstance& cockpit, const Mat34& placement)
{
    const Ref<sShapeInstance> shape = sparks.shape ? shape_inst_create_animated(*sparks.shape, placement) : nullptr;
    if (!shape) {
        app_error_box("Failed to create cockpit animated damage effect {}", 0);
        return;
    }
    const Ref<sLight> light = light_create(LightKind::Point, LIGHT_ON, {.range = LIGHT_RANGE});
    if (light) {
        cockpit.attach_light(*light);
        shape->attach_light(*light);
    }
    const sFlicker& flicker = sparks.flickers[cosmetic_rand.next() % sparks.flickers.size()];
    sparks.effects.push_front({&cockpit, shape, light, placement, &flicker});
    place(sparks.effects.front());
}

void cockpit_sparks_update()
{
    sparks.effects.remove_if([](sCockpitEffect& effect) { return !advance(effect); });
}

size_t cockpit_damage_effects_draw()
{
    for (const sCockpitEffect& effect : sparks.effects)
        shape_inst_draw_now(*effect.shape);
    return sparks.effects.size();
}
