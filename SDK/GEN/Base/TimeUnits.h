// The clock's units, in seconds, for every clock and time of day that the game keeps or shows.
#pragma once

#include "Platform/Types.h"

constexpr i32 SECONDS_PER_MINUTE = 60;
constexpr i32 MINUTES_PER_HOUR = 60;
constexpr i32 SECONDS_PER_HOUR = SECONDS_PER_MINUTE * MINUTES_PER_HOUR;
constexpr i32 HOURS_PER_DAY = 24;
constexpr i32 SECONDS_PER_DAY = SECONDS_PER_HOUR * HOURS_PER_DAY;
