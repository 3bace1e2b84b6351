// The end of a mission: the end criteria each frame, then the rating and the status that the screens show.
#include <fmt/core.h>

#include "Source/Audio/Radio.h"
#include "Source/Core/GameState.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Mission/ObjectiveRules.h"
#include "Source/View/MessageLine.h"
#include "Source/World/WorldSymbols.h"

namespace {

constexpr i32 FIRST_UNIT_CLASS_STRING = 427;  // of the GUI's strings

std::optional<ObjectiveState> after_score(sObjectiveCondition& condition, ObjectiveSide side, Handle, Handle)
{
    if (condition.kind == ObjectiveKind::KillTotal && condition.kill_total <= mission_score.combat_score)
        return winning_state(side);
    return std::nullopt;
}

struct sCriterion {
    i32 named, reached;
    const sObjectiveCondition* last;  // the last that names it
};

std::array<sCriterion, END_CRITERIA + 1> count_criteria(ObjectiveSide side)
{
    std::array<sCriterion, END_CRITERIA + 1> criteria{};
    for (const sObjective& objective : mission_score.objectives) {
        const sObjectiveCondition& condition = objective.sides[static_cast<size_t>(side)];
        if (condition.criterion < 1 || condition.criterion > END_CRITERIA)
            continue;
        sCriterion& criterion = criteria[static_cast<size_t>(condition.criterion)];
        ++criterion.named;
        criterion.reached += objective.state == winning_state(side) ? 1 : 0;
        criterion.last = &condition;
    }
    return criteria;
}

void announce_end(ObjectiveSide side, const sObjectiveCondition& last)
{
    const bool won = side == ObjectiveSide::Success;
    const std::string text = (won ? "MISSION ACCOMPLISHED" : "MISSION FAILED")
                             + (last.end_text.empty() ? std::string() : ": " + std::string(last.end_text.view()));
    debug_text_set_line(text, 0, END_MESSAGE_SECONDS);
    if (won)
        radio_say(PilotCall::MissionAccomplished);
}

// The criteria of the side, from the lowest: one whose every objective is in the side's winning state ends it. In a
// campaign, the symbol of its last objective takes the end, for the scripts' OBJECTIVE terms.
void check_side(ObjectiveSide side)
{
    for (const sCriterion& criterion : count_criteria(side)) {
        if (criterion.named == 0 || criterion.reached != criterion.named)
            continue;
        if (game_state.campaign_active && criterion.last->has_symbol)
            world_symbol_set_value(criterion.last->symbol, SymbolKind::Objective,
                                   static_cast<i32>(winning_state(side)));
        if (mission_score.status == MissionStatus::Running) {
            mission_score.status = side == ObjectiveSide::Success ? MissionStatus::Succeeded : MissionStatus::Failed;
            announce_end(side, *criterion.last);
        }
    }
}

std::string status_description(const sObjective& objective, bool with_counts)
{
    std::string text(objective.description.view());
    const sObjectiveCondition& success = objective.sides[0];
    if (with_counts && success.kind == ObjectiveKind::PickUpMiaGroup)
        text += fmt::format(" ({} / {})", success.done_count, success.member_total);
    return text;
}

std::string status_result(const sObjective& objective)
{
    switch (objective.state) {
    case ObjectiveState::Achieved: return std::string(objective.sides[0].end_text.view());
    case ObjectiveState::Failed: return std::string(objective.sides[1].end_text.view());
    default: return {};
    }
}

}  // namespace

void mission_end_check()
{
    if (mission_score.objectives.empty() || mission_score.status != MissionStatus::Running)
        return;
    objectives_apply(after_score, 0, 0, false);
    check_side(ObjectiveSide::Success);
    check_side(ObjectiveSide::Fail);
}

sMissionRating mission_rating_get()
{
    sMissionRating rating{.level = 0, .objective_score = 0, .combat_score = mission_score.combat_score};
    for (const sObjective& objective : mission_score.objectives) {
        if (objective.state == ObjectiveState::Achieved)
            rating.objective_score += objective.sides[0].score;
        else if (objective.state == ObjectiveState::Failed)
            rating.objective_score += objective.sides[1].score;
    }
    for (size_t level = 0; level < RATING_LEVELS; ++level) {
        const sRatingLevel& entry = mission_score.levels[level];
        if (entry.read && entry.threshold <= rating.objective_score)
            rating.level = static_cast<i32>(level + 1);
    }
    return rating;
}

sObjectivesStatus objectives_status_text(bool with_counts)
{
    sObjectivesStatus status{.status = mission_score.status};
    for (const sObjective& objective : mission_score.objectives) {
        status.states.push_back(objective.state);
        status.descriptions.push_back(status_description(objective, with_counts));
        status.results.push_back(status_result(objective));
    }
    return status;
}

void mission_score_free()
{
    mission_score = {};
}

i32 combat_score_get()
{
    return mission_score.combat_score;
}

std::string_view score_text_by_index(size_t index)
{
    const char* text =
        index < UNIT_CLASS_COUNT ? get_gui_string(FIRST_UNIT_CLASS_STRING + static_cast<i32>(index)) : nullptr;
    return text ? text : "";
}
