// The operands of each kind of objective in a score file, and the objects that they name.
#pragma once

#include "Source/Mission/Objectives.h"
#include "Source/Mission/ScoreReader.h"

// Unknown for a name that is none of the kinds.
ObjectiveKind objective_kind_from_name(std::string_view name);

// Reads the operands of the side's kind into it. Faults are reported; what was read is kept.
void read_operands(ScoreReader& reader, sObjective& objective, ObjectiveSide side);
