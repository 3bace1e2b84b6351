// The maps' colours: each of the five group colours in three shades, the text on them, and the pulse of the
// selected group's colour.
#pragma once

#include "SDK/GEN/Base/Colour.h"
#include "Source/Screens/Maps/MapWidget.h"

// A route and its coming waypoints; passed waypoints. The planning map does not tell them apart.
enum class MapShade { Route, Passed };

Colour map_shade(MapKind kind, size_t group, MapShade shade);
// Black on the two light groups, white on the others.
Colour map_text_colour(size_t group);

// From the selected group's shade.
void map_pulse_start(sMapState& state, size_t group);
void map_pulse_step(sMapState& state);
