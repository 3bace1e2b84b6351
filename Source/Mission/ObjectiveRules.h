// What the kill bookkeeping and the reports share: how a side's condition ends its objective.
#pragma once

#include <optional>

#include "Source/Mission/Objectives.h"

// The state that a condition gives its objective when it comes true ("wins"), and when it can no longer ("loses").
constexpr ObjectiveState winning_state(ObjectiveSide side)
{
    return side == ObjectiveSide::Success ? ObjectiveState::Achieved : ObjectiveState::Failed;
}

constexpr ObjectiveState losing_state(ObjectiveSide side)
{
    return side == ObjectiveSide::Success ? ObjectiveState::Failed : ObjectiveState::Achieved;
}

// A test of one side's condition: the state it gives the objective, or none.
using ConditionTest = std::optional<ObjectiveState> (*)(sObjectiveCondition& condition, ObjectiveSide side,
                                                        Handle subject, Handle other);

// Runs the test on every open objective, the success side first and the fail side only while the objective is open.
// With `first_change_only` it stops at the first objective whose state changes. Answers whether any did.
bool objectives_apply(ConditionTest test, Handle subject, Handle other, bool first_change_only);

// Clears the member's entry if it was living. Answers whether it was.
bool objective_member_dies(sObjectiveCondition& condition, Handle member);
