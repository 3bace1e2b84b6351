// The ground and the water push back like springs, wherever the helicopter's contact points and floats dip into them.
#include "SDK/Terrain/Query.h"
#include "Source/Object/Heli/Vorlak/FlightStep.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"

namespace {

constexpr size_t MOST_CONTACTS = 6;
constexpr float CONTACT_HEIGHT = 10.0f;  // above which nothing can touch
constexpr float RIVER_BED_PENETRATION = 0.1f;

constexpr float POINT_STIFFNESS = 6.0f, FLOAT_STIFFNESS = 0.3f;
// The impulse of a whole sub-step, for each metre and unit of stiffness.
constexpr float SPRING_GAIN = 15.0f * 1000.0f * SUB_STEP;
// The share of that impulse that opposes each metre a second, along the body's axes.
constexpr Vec3 FRICTION = Vec3{4.0f, 1.0f, 1.0f} * (0.01f * 1000.0f * SUB_STEP);
constexpr float FREE_REBOUND_SPEED = 0.5f;
constexpr float SOFT_LIMIT = 1000.0f, HARD_LIMIT = 2000.0f;
constexpr Vec3 GREATEST_VELOCITY_CHANGE = {10.0f, 7.0f, 10.0f};

constexpr size_t NO_POINT = CONTACT_POINTS.size();

struct sContact {
    size_t point;  // NO_POINT for a float
    Vec3 offset;   // in the body's frame
    float penetration;
};

struct sContacts {
    std::array<sContact, MOST_CONTACTS> slots;
    size_t count = 0;

    void add(const sContact& contact)
    {
        if (contact.penetration > 0.0f && count < MOST_CONTACTS)
            slots[count++] = contact;
    }
    std::span<const sContact> all() const { return {slots.data(), count}; }
};

float float_penetration(const sWaterFloat& ball, const Mat34& body)
{
    const float depth = std::min(water_level - (ball.position * body).y + ball.draft, 2.0f * ball.draft);
    return depth * ball.buoyancy / (0.5f * ball.draft);
}

float ground_penetration(const Vec3& point, bool over_water)
{
    sTerrainSample bed;
    if (over_water && terrain_sample_at(*world_terrain, bed, point.x, point.z, QUERY_DRAWN_HEIGHT))
        return point.y < bed.height ? RIVER_BED_PENETRATION : 0.0f;
    return ground_height_at_2(point.x, point.z) - point.y;
}

sContacts find_contacts(const sFlightWork& work)
{
    sContacts contacts;
    const Mat34& body = work.heli.matrix;
    if (work.height >= CONTACT_HEIGHT)
        return contacts;
    if (work.over_water) {
        for (const sWaterFloat& ball : WATER_FLOATS)
            contacts.add({NO_POINT, ball.position, float_penetration(ball, body)});
        if (contacts.count > 0)
            return contacts;
    }
    for (size_t point = 0; point < CONTACT_POINTS.size(); ++point) {
        const Vec3& offset = CONTACT_POINTS[point].position;
        if (work.model.active_points >> point & 1)
            contacts.add({point, offset, ground_penetration(offset * body, work.over_water)});
    }
    return contacts;
}

// A spring gives little back to what leaves it quickly, so that a landing does not bounce.
float spring_force(const sFlightWork& work, const sContact& contact)
{
    const bool is_float = contact.point == NO_POINT;
    float force = SPRING_GAIN * contact.penetration * (is_float ? FLOAT_STIFFNESS : POINT_STIFFNESS);
    const float rebound =
        is_float ? 0.0f : (work.model.penetrations[contact.point] - contact.penetration) / work.seconds;
    if (rebound > FREE_REBOUND_SPEED)
        force *= (FREE_REBOUND_SPEED / rebound) * (FREE_REBOUND_SPEED / rebound);
    if (force >= HARD_LIMIT)
        return HARD_LIMIT;
    return force < SOFT_LIMIT ? force : SOFT_LIMIT + ramp_between(force, SOFT_LIMIT, HARD_LIMIT);
}

void strain(sVorlak& heli, const sContactPoint& point, const Vec3& impulse)
{
    if (point.component != Component::None && vec3_length(impulse) > point.strength && ground_can_harm(heli))
        vorlak_destroy_component(heli, point.component);
}

void push(sFlightWork& work, const Vec3& offset, const Vec3& impulse)
{
    sEasyFlightModel& model = work.model;
    const Vec3 change = impulse / (std::max(flat_distance(offset, {}), 1.0f) * HELI_WEIGHT);
    for (int axis = 0; axis < 3; ++axis)
        change_velocity(model.velocity[axis], change[axis], GREATEST_VELOCITY_CHANGE[axis]);

    const Vec3 kick =
        vec3_cross(offset, vec3_mul_mat3_transposed(impulse, work.rotation())) * easyheli_data.bounce_torque;
    kick_rate(model.rates.pitch, kick.x);
    kick_rate(model.rates.yaw, kick.y);
    kick_rate(model.rates.roll, kick.z);
}

}  // namespace

bool easyheli_touches(const sFlightWork& work)
{
    return find_contacts(work).count > 0;
}

void easyheli_contacts(sFlightWork& work)
{
    sEasyFlightModel& model = work.model;
    const sContacts contacts = find_contacts(work);
    const Vec3& velocity = work.body_velocity;
    const Vec3 friction =
        Vec3{FRICTION.x * velocity.x, FRICTION.y * velocity.y, FRICTION.z * velocity.z} * work.rotation();

    decltype(model.penetrations) penetrations{};
    model.contact_count = static_cast<u32>(contacts.count);
    model.pivot = {};
    for (const sContact& contact : contacts.all()) {
        const Vec3 impulse = (AXIS_Y - friction) * spring_force(work, contact);
        model.pivot += contact.offset / static_cast<float>(contacts.count);
        push(work, contact.offset, impulse * work.share());
        if (contact.point != NO_POINT) {
            penetrations[contact.point] = contact.penetration;
            strain(work.heli, CONTACT_POINTS[contact.point], impulse);
        }
    }
    model.penetrations = penetrations;
}
