// The eyes, optics and radars of "sensors.dat" (docs/formats/ground-forces.md), and what they can make out.
#pragma once

#include <string>

#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/ObjectTable.h"

// A row of the table.
using SensorType = i32;
constexpr SensorType NO_SENSOR = -1;

struct sSensorType {
    std::string name;
    float range;                    // metres
    float near_chance, far_chance;  // that one look finds a target beside it, and one at the end of its range
};

// Problems are reported; false without the file.
bool sensors_read();
void sensors_free();

SensorType sensor_find_type(std::string_view name);
// The same, but an unknown name is reported.
SensorType sensor_match_name(std::string_view name);
// Null for what is no sensor.
const sSensorType* sensor_get_type(SensorType type);

// A target that is already `tracked` is much harder to miss.
bool sensor_detect_roll(SensorType type, float distance, bool tracked);

enum class Sight { ThroughGround, NeedsClearLine };

// Whether the target hides from that observer, whatever it sees; `Grunit` fills it in.
inline bool (*sensor_hidden_hook)(Handle target, Handle observer) = nullptr;

// One look, which draws a random number.
bool sensor_can_detect(Handle observer, Handle target, SensorType type, bool tracked, Sight sight);
bool sensor_can_detect_from_point(const Vec3& point, Handle target, SensorType type, bool tracked, Sight sight);

// Whether a long look would find it: it is in range, and no ground lies between. This draws no random number.
bool sensor_has_in_view(Handle observer, Handle target, SensorType type);
