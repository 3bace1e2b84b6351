// The ground and the water push back like springs, wherever the helicopter's contact points and floats dip into them.
#include <algorithm>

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

// The wheels' springs reach this far below the wheels, so that on level ground they bear the weight just where the
// wheels touch it: in the stance that a loaded mission gives.
constexpr float GEAR_SAG = 0.036f;  // metres
// Within these of its stance it has come to rest on its wheels.
constexpr float REST_SINK = 0.1f, REST_TURN = 0.05f;  // metres and radians a second
constexpr float REST_DEPTH = 0.02f;                   // metres
constexpr float REST_TILT = 0.9998f;                  // the cosine of about a degree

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

bool is_gear_wheel(const sContactPoint& point)
{
    const bool wheel = point.part == VorlakPart::NoseWheel || point.part == VorlakPart::LeftWheel
                       || point.part == VorlakPart::RightWheel;
    return wheel && point.state == PartState::Intact;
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
        const float sag = !work.over_water && is_gear_wheel(CONTACT_POINTS[point]) ? GEAR_SAG : 0.0f;
        if (work.model.active_points >> point & 1)
            contacts.add({point, offset, ground_penetration(offset * body, work.over_water) + sag});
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

// Nearly still on its wheels alone, near its stance, and not lifted by the rotor.
bool comes_to_rest(const sFlightWork& work, const sContacts& contacts, const Mat34& stance)
{
    const sEasyFlightModel& model = work.model;
    const auto on_wheels = [](const sContact& contact) {
        return contact.point != NO_POINT && is_gear_wheel(CONTACT_POINTS[contact.point]);
    };
    const bool still = std::abs(model.velocity.y) <= REST_SINK && std::abs(model.rates.pitch) <= REST_TURN
                       && std::abs(model.rates.roll) <= REST_TURN;
    const bool in_stance = std::abs(work.position().y - stance.position.y) <= REST_DEPTH
                           && vec3_dotf(work.rotation().up, stance.rotation.up) >= REST_TILT;
    return !work.over_water && !work.lifted && contacts.count > 0
           && std::all_of(contacts.all().begin(), contacts.all().end(), on_wheels) && still && in_stance;
}

// The ground holds it exactly there, so that a parked helicopter neither sinks nor rocks on its springs, whatever
// the frame rate. It may still slide and turn on its wheels.
void rest(sFlightWork& work, Mat34 stance)
{
    // It turns back into its stance about the middle of its wheels, which stays where it is.
    Mat34& matrix = work.heli.matrix;
    const Vec3& pivot = work.model.pivot;
    stance.position = matrix.position + pivot * matrix.rotation - pivot * stance.rotation;
    easyheli_stand(stance, work.heli.landing_offset);
    matrix = stance;
    work.model.velocity.y = 0.0f;
    work.model.rates.pitch = work.model.rates.roll = 0.0f;
}

}  // namespace

void easyheli_stand(Mat34& matrix, const sLandingOffset& stance)
{
    Vec3 normal;
    matrix.position.y = ground_height_at_2(matrix.position.x, matrix.position.z, &normal) - stance.height;
    Vec3 local = vec3_mul_mat3_transposed(normal, matrix.rotation);
    mat3_rotate_z(matrix.rotation, -std::atan2(local.x, local.y));
    local = vec3_mul_mat3_transposed(normal, matrix.rotation);
    mat3_rotate_x(matrix.rotation, std::atan2(local.z, local.y) + stance.pitch);
}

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

    Mat34 stance = work.heli.matrix;
    easyheli_stand(stance, work.heli.landing_offset);
    const bool resting = comes_to_rest(work, contacts, stance);

    decltype(model.penetrations) penetrations{};
    model.contact_count = static_cast<u32>(contacts.count);
    model.pivot = {};
    for (const sContact& contact : contacts.all()) {
        model.pivot += contact.offset / static_cast<float>(contacts.count);
        if (contact.point != NO_POINT)
            penetrations[contact.point] = contact.penetration;
        if (resting)
            continue;
        const Vec3 impulse = (AXIS_Y - friction) * spring_force(work, contact);
        push(work, contact.offset, impulse * work.share());
        if (contact.point != NO_POINT)
            strain(work.heli, CONTACT_POINTS[contact.point], impulse);
    }
    model.penetrations = penetrations;
    if (resting)
        rest(work, stance);
}
