// A joystick that pushes back.
#pragma once

#include <memory>
#include <optional>

#include "Platform/Types.h"

constexpr i32 HAPTIC_FULL_STRENGTH = 10000;

// The spring pulls the stick to the centre and the damper resists its movement. A jolt is a falling sawtooth that ends
// by itself; the others last.
enum class HapticKind { Spring, Damper, Push, Jolt };

struct sHapticEffect {
    HapticKind kind;
    i32 strength = 0;
    i32 direction = 0;  // that a push or a jolt comes from, in hundredths of a degree clockwise from forward

    // Of a jolt; the times are milliseconds.
    i32 offset = 0;
    u16 period = 0, duration = 0;

    bool operator==(const sHapticEffect&) const = default;
};

using HapticId = int;

// While it is open the stick does not centre itself. Its effects end with it.
class HapticDevice {
public:
    virtual ~HapticDevice() = default;

    // Once it has been unplugged it stays lost.
    virtual bool attached() const = 0;

    virtual std::optional<HapticId> create(const sHapticEffect& effect) = 0;
    virtual bool change(HapticId id, const sHapticEffect& effect) = 0;
    // From its beginning, also when it is running.
    virtual bool start(HapticId id) = 0;
};

// The first such joystick, or null.
std::unique_ptr<HapticDevice> haptic_open();
