// The eyes, optics and radars of "sensors.dat" (docs/formats/ground-forces.md), and what they can make out.
#include "Source/Object/Gunnery/Sensors.h"

#include <cmath>

#include "Source/Core/Folders.h"
#include "Source/World/Ground.h"
#include "Source/World/Loading.h"
#include "Source/World/Random.h"
#include "Source/World/World.h"

namespace {

constexpr float TRACKED_MISS_SHARE = 0.1f;
constexpr Vec3 TARGET_RAISE = {0.0f, 2.0f, 0.0f};

std::vector<sSensorType> types;

bool is_chance(float value)
{
    return value >= 0.0f && value <= 1.0f;
}

void read_sensor(sTokenFile& file)
{
    FixedText<9> name{};
    sSensorType type{};
    if (!read_values(file, name, type.range, type.near_chance, type.far_chance) || !(type.range > 0.0f)
        || !is_chance(type.near_chance) || !is_chance(type.far_chance)) {
        report_at(file, "A sensor needs a name, a range and two chances from 0 to 1");
        return;
    }
    type.name = name.view();
    types.push_back(type);
}

// A ground unit's position is on the ground itself, from where the slightest rise would blind it.
Vec3 eye_of(sWorld& observer)
{
    return obj_send(observer, MSG_IS_GRUNIT) ? observer.position + TARGET_RAISE : observer.position;
}

bool detects(const Vec3& eye, const Vec3& point, SensorType type, bool tracked, Sight sight)
{
    return sensor_detect_roll(type, vec3_length(point - eye), tracked)
           && (sight == Sight::ThroughGround || !ground_blocks_line(eye, point - eye));
}

}  // namespace

bool sensors_read()
{
    types.clear();
    return read_game_file(data_path("sensors.dat"), [](sTokenFile& file, TokenId id) {
        if (id == KR_Sensor)
            read_sensor(file);
    });
}

void sensors_free()
{
    types = {};
}

SensorType sensor_find_type(std::string_view name)
{
    const auto found =
        std::find_if(types.begin(), types.end(), [&](const sSensorType& type) { return type.name == name; });
    return found == types.end() ? NO_SENSOR : static_cast<SensorType>(found - types.begin());
}

SensorType sensor_match_name(std::string_view name)
{
    const SensorType type = sensor_find_type(name);
    if (type == NO_SENSOR)
        app_error_box("COULDN't match sensor name <{}>", name);
    return type;
}

const sSensorType* sensor_get_type(SensorType type)
{
    return static_cast<size_t>(type) < types.size() ? &types[static_cast<size_t>(type)] : nullptr;
}

bool sensor_detect_roll(SensorType type, float distance, bool tracked)
{
    const sSensorType* sensor = sensor_get_type(type);
    if (!sensor || distance > sensor->range)
        return false;
    const float miss = 1.0f - std::lerp(sensor->near_chance, sensor->far_chance, distance / sensor->range);
    return random_lcg_unit() >= (tracked ? miss * TRACKED_MISS_SHARE : miss);
}

bool sensor_can_detect(Handle observer_handle, Handle target_handle, SensorType type, bool tracked, Sight sight)
{
    sWorld *observer = world_object(observer_handle), *target = world_object(target_handle);
    return observer && target && !(sensor_hidden_hook && sensor_hidden_hook(target_handle, observer_handle))
           && detects(eye_of(*observer), target->position + TARGET_RAISE, type, tracked, sight);
}

bool sensor_can_detect_from_point(const Vec3& point, Handle target_handle, SensorType type, bool tracked, Sight sight)
{
    const sWorld* target = world_object(target_handle);
    return target && detects(point, target->position, type, tracked, sight);
}

bool sensor_has_in_view(Handle observer_handle, Handle target_handle, SensorType type)
{
    sWorld *observer = world_object(observer_handle), *target = world_object(target_handle);
    const sSensorType* sensor = sensor_get_type(type);
    if (!observer || !target || !sensor)
        return false;
    const Vec3 eye = eye_of(*observer), line = target->position + TARGET_RAISE - eye;
    return vec3_length(line) <= sensor->range && !ground_blocks_line(eye, line);
}
