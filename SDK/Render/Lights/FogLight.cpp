// The fog light: how much fog a point takes by its range, from a table worked out when the fog changes.
#include <algorithm>

#include "SDK/Render/Lights/LightKinds.h"
#include "SDK/Render/Lights/LightSample.h"

namespace {

constexpr float FULL_FOG = 255.0f;

bool by_range(FogMode mode)
{
    return mode >= FogMode::RangeExponential;
}

// `thickness` is the density times the part of the way from start to end.
u8 fog_table_entry(FogMode mode, float thickness)
{
    const auto byte = [](float fraction) { return std::clamp(round_to_int(FULL_FOG * fraction), 0, 255); };
    switch (mode) {
    case FogMode::Exponential:
    case FogMode::RangeExponential: return static_cast<u8>(255 - byte(std::exp(-thickness)));
    case FogMode::ExponentialSquared:
    case FogMode::RangeExponentialSquared: return static_cast<u8>(255 - byte(std::exp(-thickness * thickness)));
    case FogMode::Linear:
    case FogMode::RangeLinear: return static_cast<u8>(byte(thickness));
    }
    return 0;
}

struct sFogLight : sLight {
    // The table is kept while only the distances change, as they may every frame.
    void params_changed() override
    {
        const sFogParams& fog = params.fog;
        if (fog.table || (fog.mode == table_mode && fog.density == table_density))
            return;
        table_mode = fog.mode;
        table_density = fog.density;
        const float step = fog.density / static_cast<float>(own_table.size());
        for (size_t i = 0; i < own_table.size(); ++i)
            own_table[i] = fog_table_entry(fog.mode, step * static_cast<float>(i));
    }

    bool view_test(const Mat34&) override { return true; }
    void to_object_space(const sPrim3dNode&) override {}

    bool reaches_sphere(const Vec3& centre, float radius) const override
    {
        return (by_range(params.fog.mode) ? vec3_length(centre) : centre.z) + radius >= params.fog.start;
    }

    void accumulate(sLightSample& sample) const override
    {
        const u8 fog = fog_at(by_range(params.fog.mode) ? vec3_length(sample.position - sample.eye) : sample.depth);
        sample.fog_factor -= std::min(fog, sample.fog_factor);
    }

    u8 fog_at(float distance) const
    {
        const sFogParams& fog = params.fog;
        const FogTable& table = fog.table ? *fog.table : own_table;
        if (fog.end <= fog.start)
            return distance < fog.start ? table.front() : table.back();
        return table[unit_to_byte((distance - fog.start) / (fog.end - fog.start))];
    }

    FogTable own_table;
    FogMode table_mode;  // at first no mode at all
    float table_density;
};

}  // namespace

Ref<sLight> make_fog_light()
{
    return make_ref<sFogLight>();
}

u8 light_fog_at(const sLight& light, float distance)
{
    return light.kind == LightKind::Fog ? static_cast<const sFogLight&>(light).fog_at(distance) : 0;
}
