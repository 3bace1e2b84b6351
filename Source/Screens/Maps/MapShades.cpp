// The maps' colours: each of the five group colours in three shades, the text on them, and the pulse of the selected
// group's colour.
#include "Source/Screens/Maps/MapShades.h"

#include <algorithm>

#include "Source/Core/Reports.h"
#include "Source/Gui/FrameTime.h"

namespace {

struct sGroupShades {
    Colour bright, middle, dark;
};

constexpr sGroupShades SHADES[MAP_GROUPS] = {{0xFF0000E1, 0xFF000096, 0xFF000064},
                                             {0xFF00E100, 0xFF009600, 0xFF006400},
                                             {0xFF696969, 0xFF323232, 0xFF010101},
                                             {0xFF00E1E1, 0xFF009696, 0xFF006464},
                                             {0xFFE100E1, 0xFF960096, 0xFF640064}};
constexpr Colour PLANNING_DARK[MAP_GROUPS] = {0xFF000096, 0xFF009600, 0xFF010101, 0xFF009696, 0xFF960096};
constexpr size_t GREY_GROUP = 2;
constexpr float PULSE_RATE = 150.0f;  // colour units a second
constexpr float BRIGHT_LOW = 150.0f, BRIGHT_HIGH = 255.0f, GREY_LOW = 1.0f, GREY_HIGH = 105.0f;
constexpr i32 RISING = 1, FALLING = 2;

u32 channel(Colour colour, i32 shift)
{
    return (colour >> shift) & 0xFF;
}

}  // namespace

Colour map_shade(MapKind kind, size_t group, MapShade shade)
{
    const sGroupShades& shades = SHADES[group % MAP_GROUPS];
    if (kind == MapKind::Mission)
        return PLANNING_DARK[group % MAP_GROUPS];
    return shade == MapShade::Passed ? shades.dark : shades.middle;
}

Colour map_text_colour(size_t group)
{
    return group == 1 || group == 3 ? 0xFF000000 : 0xFFFFFFFF;
}

void map_pulse_start(sMapState& state, size_t group)
{
    const Colour start = map_shade(state.kind, group, MapShade::Route);
    state.pulse.channels = {static_cast<float>(channel(start, 16)), static_cast<float>(channel(start, 8)),
                            static_cast<float>(channel(start, 0))};
    state.pulse.colour = start;
}

// The channels that the group's colour has move between their bounds; at a bound the direction turns.
void map_pulse_step(sMapState& state)
{
    sMapPulse& pulse = state.pulse;
    if (pulse.state != RISING && pulse.state != FALLING) {
        app_error_box("wrong fade state in {}", state.kind == MapKind::Flight ? "flightmap_draw" : "missmap_draw");
        return;
    }
    const bool grey = state.selected_group == GREY_GROUP;
    const float low = grey ? GREY_LOW : BRIGHT_LOW, high = grey ? GREY_HIGH : BRIGHT_HIGH;
    const float change = PULSE_RATE * gui_frame_elapsed * (pulse.state == RISING ? 1.0f : -1.0f);
    bool bound = false;
    Colour colour = 0xFF000000;
    for (size_t k = 0; k < pulse.channels.size(); ++k) {
        float& value = pulse.channels[k];
        if (value > 0.0f) {
            value = std::clamp(value + change, low, high);
            bound = bound || value == low || value == high;
        }
        colour |= static_cast<Colour>(value) << (16 - 8 * k);
    }
    if (bound)
        pulse.state = pulse.state == RISING ? FALLING : RISING;
    pulse.colour = colour;
}
