// The makers behind `light_create`.
#include "SDK/Render/Lights/LightKinds.h"

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Lights/LightSample.h"

namespace {

// A light just outside the view still counts as in it by this many metres.
constexpr float VIEW_MARGIN = 20.0f;

// A cheap stand-in for raising to the power.
float highlight(float alignment, float power)
{
    return alignment / (power - (power - 1.0f) * alignment);
}

// Answers false when a triangle's vertex faces away.
bool add_light(sLightSample& sample, const Vec3& travel, const sLightColour& colour, bool with_specular)
{
    const float along = vec3_dotf(sample.normal, travel);
    switch (sample.primitives) {
    case PrimitiveClass::Points: sample.diffuse += colour; return true;
    case PrimitiveClass::Lines: sample.diffuse += colour * std::max(1.0f - std::abs(along), 0.0f); return true;
    case PrimitiveClass::Triangles: break;
    }
    if (along > 0.0f)
        return false;
    sample.diffuse += colour * -along;
    if (with_specular) {
        const float alignment = vec3_dotf(sample.reflection, travel);
        if (alignment > 0.0f)
            sample.specular += colour * highlight(std::min(alignment, 1.0f), sample.specular_power);
    }
    return true;
}

void shine(const sLight& light, sLightSample& sample, const Vec3& travel, const sLightColour& colour)
{
    const bool primary = (light.flags & LIGHT_PRIMARY) != 0;
    const bool matt = (light.flags & LIGHT_NO_SPECULAR) || (primary && !sample.primary_specular);
    const bool lit = add_light(sample, travel, colour, sample.specular_on && (!matt || light.kind == LightKind::Spot));
    if (primary)
        sample.in_shadow = !lit;
}

struct sDirectionalLight : sLight {
    bool view_test(const Mat34& world_to_view) override
    {
        view_direction = params.direction * world_to_view.rotation;
        return true;
    }

    void to_object_space(const sPrim3dNode& node) override
    {
        object_direction = vec3_mul_mat3_transposed(view_direction, node.to_view.rotation);
    }

    bool reaches_sphere(const Vec3&, float) const override { return true; }
    void accumulate(sLightSample& sample) const override { shine(*this, sample, object_direction, params.colour); }

    Vec3 view_direction;
};

struct sPointLight : sLight {
    struct sRay {
        Vec3 travel;
        float strength;  // 0 out of range
    };

    bool view_test(const Mat34& world_to_view) override
    {
        view_position = params.position * world_to_view;
        return !(view_clip_box(view_position, params.range + VIEW_MARGIN) & VIEW_OUTSIDE);
    }

    void to_object_space(const sPrim3dNode& node) override
    {
        object_position = vec3_mul_mat3_transposed(view_position, node.to_view.rotation) + node.eye;
    }

    bool reaches_sphere(const Vec3& centre, float radius) const override
    {
        const Vec3 between = centre - view_position;
        return (params.range + radius) * (params.range + radius) >= vec3_dotf(between, between);
    }

    void accumulate(sLightSample& sample) const override
    {
        const sRay ray = ray_to(sample.position);
        if (ray.strength > 0.0f)
            shine(*this, sample, ray.travel, params.colour * ray.strength);
    }

    sRay ray_to(const Vec3& point) const
    {
        const Vec3 between = point - object_position;
        const float distance = std::sqrt(vec3_dotf(between, between));
        if (distance >= params.range)
            return {};
        return {distance > 0.0f ? between * (1.0f / distance) : Vec3{}, 1.0f - distance / params.range};
    }

    Vec3 view_position, object_position;
};

struct sSpotLight : sPointLight {
    void params_changed() override
    {
        cone_cos = std::cos(params.cone_angle);
        cone_sin = std::sin(params.cone_angle);
    }

    bool view_test(const Mat34& world_to_view) override
    {
        view_direction = params.direction * world_to_view.rotation;
        return sPointLight::view_test(world_to_view);
    }

    void to_object_space(const sPrim3dNode& node) override
    {
        sPointLight::to_object_space(node);
        object_direction = vec3_mul_mat3_transposed(view_direction, node.to_view.rotation);
    }

    // The range is left to the vertices.
    bool reaches_sphere(const Vec3& centre, float radius) const override
    {
        const Vec3 to_centre = centre - view_position;
        const float distance_squared = vec3_dotf(to_centre, to_centre);
        const float tangent_squared = distance_squared - radius * radius;
        if (tangent_squared <= 0.0f)
            return true;
        const float along_axis = vec3_dotf(to_centre, view_direction);
        if (along_axis > 0.0f && along_axis * along_axis >= distance_squared * cone_cos * cone_cos)
            return true;
        const float off_axis = std::sqrt(std::max(distance_squared - along_axis * along_axis, 0.0f));
        const float along_edge = off_axis * cone_sin + along_axis * cone_cos;
        return along_edge >= 0.0f && along_edge * along_edge >= tangent_squared;
    }

    void accumulate(sLightSample& sample) const override
    {
        const sRay ray = ray_to(sample.position);
        const float alignment = std::min(vec3_dotf(ray.travel, object_direction), 1.0f);
        if (ray.strength <= 0.0f || alignment <= cone_cos)
            return;
        const float cone = (alignment - cone_cos) / (1.0f - cone_cos);
        shine(*this, sample, ray.travel, params.colour * (ray.strength * cone));
    }

    Vec3 view_direction;
    float cone_cos, cone_sin;
};

}  // namespace

Ref<sLight> make_directional_light()
{
    return make_ref<sDirectionalLight>();
}

Ref<sLight> make_point_light()
{
    return make_ref<sPointLight>();
}

Ref<sLight> make_spot_light()
{
    return make_ref<sSpotLight>();
}

sLightColour light_diffuse_at(const sLight& light, const Vec3& position, const Vec3& normal)
{
    sLightSample sample = {.position = position, .normal = normal};
    light.accumulate(sample);
    return sample.diffuse;
}
