// Reading the score file: the objective count, the four levels, the experience threshold, the campaign's symbols
// and each objective with its two sides. A fault is reported and the reading goes on where it can.
#include <algorithm>

#include "Platform/Text.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/ObjectiveOperands.h"
#include "Source/Mission/Objectives.h"
#include "Source/Mission/ScoreReader.h"
#include "Source/World/WorldSymbols.h"

namespace {

constexpr std::string_view LEVEL_LABELS[RATING_LEVELS] = {"Disaster Score", "Failure Score", "Success Score",
                                                          "Victory Score"};
constexpr std::string_view SIDE_TYPE_LABELS[] = {"Succ Objective type:", "Fail Objective type:"};
constexpr std::string_view SIDE_CRITERIA_LABELS[] = {"Mission Succ End Criteria", "Mission Fail End Criteria"};
constexpr std::string_view SIDE_SYMBOL_LABELS[] = {"Succ", "Fail"};

// By side, then by criterion.
using CriterionSymbols = std::array<std::array<std::string, END_CRITERIA + 1>, 2>;

void reset_score()
{
    mission_score = {};
    mission_score.status = MissionStatus::Running;
}

std::optional<i32> read_objective_count(ScoreReader& reader)
{
    if (!reader.skip_to("NUM OBJECTIVES")) {
        app_error_box("score file {} never found \"NUM OBJECTIVES\" ", reader.path());
        return std::nullopt;
    }
    const std::optional<i32> count = reader.number();
    if (!count || *count < 0 || *count > static_cast<i32>(MAX_OBJECTIVES)) {
        app_error_box("score file {} bad num mission objectives {} ", reader.path(), count.value_or(0));
        return 0;  // no objectives, but the levels are still read
    }
    return count;
}

void read_levels(ScoreReader& reader)
{
    for (size_t level = 0; level < RATING_LEVELS; ++level) {
        sRatingLevel& entry = mission_score.levels[level];
        const bool labelled = reader.take_label(LEVEL_LABELS[level]);
        const std::optional<i32> threshold = labelled ? reader.number() : std::nullopt;
        const std::optional<i32> rating = threshold ? reader.number() : std::nullopt;
        if (!rating) {
            app_error_box("Score file {}: Failed to read score for level {}", reader.path(), LEVEL_LABELS[level]);
            continue;
        }
        entry = {.read = true, .threshold = *threshold, .rating = *rating};
    }
}

void read_experience(ScoreReader& reader)
{
    const std::optional<i32> threshold = reader.take_label("Experience Threshold") ? reader.number() : std::nullopt;
    if (threshold)
        mission_score.experience_threshold = *threshold;
    else
        app_error_box("Score file {}: Failed to read experience threshold", reader.path());
}

void read_symbol_side(ScoreReader& reader, size_t side, CriterionSymbols& symbols)
{
    if (!reader.take_label(SIDE_SYMBOL_LABELS[side]))
        return;
    for (i32 left = reader.number().value_or(0); left > 0; --left) {
        const std::optional<i32> criterion = reader.number();
        const std::optional<std::string> is = criterion ? reader.next() : std::nullopt;
        if (!is)
            return;
        if (!equal_nocase(*is, "is")) {
            app_error_box("score_file {} expecting \"is\" got {}", reader.path(), *is);
            return;
        }
        const std::optional<std::string> name = reader.next();
        if (!name || *criterion < 1 || *criterion > END_CRITERIA)
            continue;
        const std::string symbol = name->substr(0, SCORE_SYMBOL_LENGTH);
        if (game_state.campaign_active && !world_symbol_find(symbol)) {
            app_error_box("score_file {} no tml symbol {} exists", reader.path(), symbol);
            continue;
        }
        symbols[side][static_cast<size_t>(*criterion)] = symbol;
    }
}

CriterionSymbols read_symbols(ScoreReader& reader)
{
    CriterionSymbols symbols;
    if (reader.take_label("TML Criteria Symbols")) {
        read_symbol_side(reader, 0, symbols);
        read_symbol_side(reader, 1, symbols);
    }
    return symbols;
}

ObjectiveKind read_kind(ScoreReader& reader)
{
    const std::optional<std::string> name = reader.next();
    const ObjectiveKind kind = name ? objective_kind_from_name(*name) : ObjectiveKind::Unknown;
    if (kind == ObjectiveKind::Unknown)
        app_error_box("score file {} bad string {} should be one of the recognised mission objective types ",
                      reader.path(), or_unknown(name));
    return kind;
}

// The end text, the score and the optional criterion.
void read_side_ending(ScoreReader& reader, sObjectiveCondition& condition, size_t side, size_t number,
                      const CriterionSymbols& symbols)
{
    if (const std::optional<std::string> label = reader.next(); !label || !equal_nocase(*label, "End string:")) {
        app_error_box("score file {} is incorrect or out of step: expected \"End string:\" found {}", reader.path(),
                      or_unknown(label));
        return;
    }
    if (const std::optional<std::string> text = reader.next())
        condition.end_text = upper_case(*text);
    else
        app_error_box("Score file {}: Could not read end string for {}", reader.path(), SIDE_CRITERIA_LABELS[side]);

    const std::optional<i32> score = reader.take_label("Score") ? reader.number() : std::nullopt;
    if (!score)
        app_error_box("Score file {}: Could not read Kill score for objective {}", reader.path(), number);
    condition.score = score.value_or(0);

    if (!reader.take_label(SIDE_CRITERIA_LABELS[side]))
        return;
    const i32 criterion = reader.number().value_or(0);
    if (criterion < 1 || criterion > END_CRITERIA) {
        app_error_box("score file {} {} {} invalid!", reader.path(), SIDE_CRITERIA_LABELS[side], criterion);
        return;
    }
    condition.criterion = criterion;
    const std::string& symbol = symbols[side][static_cast<size_t>(criterion)];
    condition.has_symbol = !symbol.empty();
    condition.symbol = symbol;
    if (condition.has_symbol && game_state.campaign_active)
        world_symbol_set_value(symbol, SymbolKind::Objective, static_cast<i32>(ObjectiveState::Open));
}

// False when the file ended first.
bool read_side(ScoreReader& reader, sObjective& objective, size_t side, size_t number, const CriterionSymbols& symbols)
{
    if (!reader.skip_to(SIDE_TYPE_LABELS[side])) {
        app_error_box("score file {} never found \"{}\" ", reader.path(), SIDE_TYPE_LABELS[side]);
        return false;
    }
    sObjectiveCondition& condition = objective.sides[side];
    condition.kind = read_kind(reader);
    read_operands(reader, objective, static_cast<ObjectiveSide>(side));
    read_side_ending(reader, condition, side, number, symbols);
    return true;
}

enum class ObjectiveRead { Whole, Cut, Missing };

ObjectiveRead read_objective(ScoreReader& reader, sObjective& objective, size_t number, const CriterionSymbols& symbols)
{
    objective.state = ObjectiveState::Open;
    if (!reader.skip_to("DESCRIPTION")) {
        app_error_box("Could not read description for objective {}", number);
        return ObjectiveRead::Missing;
    }
    if (const std::optional<std::string> text = reader.next())
        objective.description = upper_case(*text);
    const bool whole =
        read_side(reader, objective, 0, number, symbols) && read_side(reader, objective, 1, number, symbols);
    return whole ? ObjectiveRead::Whole : ObjectiveRead::Cut;
}

void read_objectives(ScoreReader& reader, i32 count, const CriterionSymbols& symbols)
{
    mission_score.objectives.resize(static_cast<size_t>(count));
    for (size_t index = 0; index < mission_score.objectives.size(); ++index) {
        switch (read_objective(reader, mission_score.objectives[index], index + 1, symbols)) {
        case ObjectiveRead::Whole: break;
        case ObjectiveRead::Cut: return mission_score.objectives.resize(index + 1);
        case ObjectiveRead::Missing: return mission_score.objectives.resize(index);  // an objective that never ends
        }
    }
}

}  // namespace

void score_file_read(std::string_view path)
{
    reset_score();
    const TokenFilePtr file = stoken_open(path);
    if (!file) {
        app_error_box("no file {} ", path);
        return;
    }
    ScoreReader reader(*file, path);
    const std::optional<i32> count = read_objective_count(reader);
    if (!count)
        return;
    read_levels(reader);
    read_experience(reader);
    const CriterionSymbols symbols = read_symbols(reader);
    read_objectives(reader, *count, symbols);
}
