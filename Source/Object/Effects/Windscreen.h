// Rain and snow on the windscreen, which the wipers sweep away, and the sound of the rain.
#pragma once

#include <array>
#include <optional>

#include "SDK/GEN/Maths/Vector.h"

constexpr size_t WIPERS = 2;

// Where the wipers' blades lie on the screen, near end and far end, left first.
struct sBladesSeen {
    std::array<Vec2, WIPERS> near, far;
};

// Nothing while the cabin is not seen or both blades rest. The cockpit, which lies above the effects, answers it: its
// form fills this in when it is defined.
inline std::optional<sBladesSeen> (*windscreen_blades_seen)() = nullptr;

// Once a frame, with the other effects: the wipers clear the splashes that their blades passed over since the last
// frame, as the pilot saw them, and the rain is heard while it falls.
void precipitation_update();
// For each mission: no sweep goes on from the last one.
void precipitation_tidy();
