// A cell of the view database.
#pragma once

#include "Platform/Types.h"

// row << 16 | column
using ViewCell = u32;
constexpr ViewCell NO_VIEW_CELL = 0xFFFFFFFF;
