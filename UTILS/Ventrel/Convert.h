// Turns the source of an input map into the map that the game loads (docs/formats/input-map-source.md).
#pragma once

#include "Shared/Token/TokenFile.h"

// On a failure it prints the source's line, and traces the step.
bool convert_iom_file(sTokenFile& source, sTokenFile& output);

// Names a failed step on standard error, for whoever debugs the converter. Always answers false.
bool trace_failure(std::string_view step, std::string_view file = __builtin_FILE(), int line = __builtin_LINE());
