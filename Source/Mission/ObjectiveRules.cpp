// What the kill bookkeeping and the reports share: how a side's condition ends its objective.
#include "Source/Mission/ObjectiveRules.h"

#include <algorithm>

namespace {

bool apply_to(sObjective& objective, ConditionTest test, Handle subject, Handle other)
{
    for (const ObjectiveSide side : {ObjectiveSide::Success, ObjectiveSide::Fail}) {
        if (objective.state != ObjectiveState::Open)
            break;
        if (const std::optional<ObjectiveState> state =
                test(objective.sides[static_cast<size_t>(side)], side, subject, other)) {
            objective.state = *state;
        }
    }
    return objective.state != ObjectiveState::Open;
}

}  // namespace

bool objectives_apply(ConditionTest test, Handle subject, Handle other, bool first_change_only)
{
    bool changed = false;
    for (sObjective& objective : mission_score.objectives) {
        if (objective.state != ObjectiveState::Open)
            continue;
        if (apply_to(objective, test, subject, other)) {
            changed = true;
            if (first_change_only)
                break;
        }
    }
    return changed;
}

bool objective_member_dies(sObjectiveCondition& condition, Handle member)
{
    const auto entry = std::ranges::find_if(condition.members,
                                            [&](const sObjectiveMember& m) { return m.alive && m.member == member; });
    if (entry == condition.members.end())
        return false;
    entry->alive = false;
    --condition.living_count;
    return true;
}
