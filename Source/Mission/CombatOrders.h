// What the engage and patrol orders share. Private to this folder.
#pragma once

#include "Source/Mission/OrderCommon.h"

// Away from the worst threat that it sees, or a low hover.
void engage_evade(sHelis& heli);
