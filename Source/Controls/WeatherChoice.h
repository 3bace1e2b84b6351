// The weather that the developers' keys choose for the flight in progress.
#pragma once

#include "SDK/GEN/Base/Word.h"

// In the order of the keys' data words.
enum class Weather : u32 { Clear, Snow, Rain };

// Rain or snow starts to fall at once, or stops. An environment without that kind of precipitation borrows it from
// the area's environment of that weather. The next mission brings its own environment's weather again.
void set_weather_selection(Weather weather);
