// "threat.dat": how much each type of object cares about each other type.
#pragma once

#include <optional>

#include "Source/World/Classes.h"

struct sThreat {
    i32 priority;  // of the target, to the attacker
    i32 second_value;
};

// Problems are reported, and leave the table as far as it was read.
void threat_read_file();
void threat_free();

// A type without an entry of its own takes its nearest ancestor's.
std::optional<sThreat> threat_lookup(CommonType attacker, CommonType target);
