// What a helicopter carries against missiles.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "Platform/Types.h"

enum class CountermeasureKind : i32 { None, Chaff, Flares, InfraredJammer, RadarJammer, Dazzler, Smoke };

constexpr i32 UNLIMITED_COUNTERMEASURES = -1;

struct sCountermeasureEntry {
    CountermeasureKind kind;
    float chance;  // that it diverts a missile
    i32 count;
};

struct sCountermeasures {
    std::array<sCountermeasureEntry, 8> slots;
    u32 count;

    std::span<sCountermeasureEntry> entries() { return {slots.data(), count}; }
};

// As files spell them. An unknown name is `None`.
constexpr CountermeasureKind countermeasure_kind_from_name(std::string_view name)
{
    constexpr std::string_view NAMES[] = {"NONE", "CHAFF", "FLARES", "IRJAM", "RADARJAM", "SHTORA", "SMOKE"};
    for (size_t kind = 0; kind < std::size(NAMES); ++kind) {
        if (name == NAMES[kind])
            return static_cast<CountermeasureKind>(kind);
    }
    return CountermeasureKind::None;
}
