// The operands of each kind of objective in a score file, and the objects that they name.
#include "Source/Mission/ObjectiveOperands.h"

#include "Platform/Text.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/ObjectiveTargets.h"
#include "Source/World/World.h"

namespace {

struct sKindName {
    std::string_view name;
    ObjectiveKind kind;
};

constexpr sKindName KIND_NAMES[] = {
    {"Destroy Unit", ObjectiveKind::DestroyUnit},
    {"Destroy Group", ObjectiveKind::DestroyGroup},
    {"Reach Dest Unit", ObjectiveKind::ReachDestUnit},
    {"Reach Dest Group", ObjectiveKind::ReachDestGroup},
    {"Reach Dest Heli Group", ObjectiveKind::ReachDestHeliGroup},
    {"PickUp Unit", ObjectiveKind::PickUpUnit},
    {"PickUp Group", ObjectiveKind::PickUpGroup},
    {"PickUp Mia Group", ObjectiveKind::PickUpMiaGroup},
    {"DropOff Unit", ObjectiveKind::DropOffUnit},
    {"DropOff Group", ObjectiveKind::DropOffGroup},
    {"Kill Total", ObjectiveKind::KillTotal},
    {"Unconditional", ObjectiveKind::Unconditional},
    {"No Condition", ObjectiveKind::NoCondition},
};

// One pass through the operands of a condition.
struct sOperands {
    ScoreReader& reader;
    sObjectiveCondition& condition;
};

// A named object, flagged as a target. 0 when the name names none.
Handle named_object(const std::optional<std::string>& name)
{
    const Handle object = name ? world_find_object(*name) : 0;
    return objective_mark_target(object) ? object : 0;
}

bool expect_word(sOperands& operands, std::string_view word, std::string_view complaint)
{
    const std::optional<std::string> text = operands.reader.next();
    if (text && equal_nocase(*text, word))
        return true;
    app_error_box(fmt::runtime(complaint), operands.reader.path(), or_unknown(text));
    return false;
}

// Every member is flagged; the living ones count as living.
bool take_members(sOperands& operands, const std::string& name)
{
    sObjectiveCondition& condition = operands.condition;
    const std::optional<std::vector<Handle>> members = objective_group_members(condition.target);
    for (const Handle member : members.value_or(std::vector<Handle>{})) {
        const sWorld* object = world_object(member);
        if (!object) {
            app_error_box("score file {} sarge {} rubbish", operands.reader.path(), name);
            continue;
        }
        objective_mark_target(member);
        condition.members.push_back({object->is_alive(), member});
        ++condition.member_total;
        condition.living_count += object->is_alive() ? 1 : 0;
    }
    if (condition.living_count < condition.needed_count)
        app_error_box("score file {} group {} not enough living members: asked for {} actual {}",
                      operands.reader.path(), name, condition.needed_count, condition.living_count);
    return members.has_value();
}

// The group of "count of group".
bool read_counted_group(sOperands& operands, std::string_view of_complaint)
{
    operands.condition.needed_count = operands.reader.number().value_or(0);
    if (!expect_word(operands, "of", of_complaint))
        return false;
    const std::optional<std::string> name = operands.reader.next();
    operands.condition.target = named_object(name);
    if (!operands.condition.target || !take_members(operands, or_unknown(name))) {
        app_error_box("score file {} group {} not found", operands.reader.path(), or_unknown(name));
        return false;
    }
    return true;
}

bool read_unit(sOperands& operands)
{
    const std::optional<std::string> name = operands.reader.next();
    operands.condition.target = named_object(name);
    if (!operands.condition.target)
        app_error_box("score file {} object {} not found", operands.reader.path(), or_unknown(name));
    return operands.condition.target != 0;
}

// A ground unit that marches with a squad.
bool read_marching_unit(sOperands& operands)
{
    const std::optional<std::string> name = operands.reader.next();
    const Handle unit = name ? world_find_object(*name) : 0;
    if (!handle_send(unit, MSG_IS_GRUNIT))
        return report_failure("score file {}: object {} does not inherit from grunit", operands.reader.path(),
                              or_unknown(name));
    const Handle squad = objective_unit_squad(unit);
    if (!objective_mark_target(squad))
        return report_failure("score file {}: object {} does not have a valid sarge", operands.reader.path(),
                              or_unknown(name));
    objective_mark_target(unit);
    operands.condition.target = unit;
    return true;
}

void read_squad_waypoint(sOperands& operands)
{
    if (!expect_word(operands, "to", "score file {} out of step or wrong: wanted \"to\" got {}"))
        return;
    const std::optional<std::string> name = operands.reader.next();
    operands.condition.second = name ? world_find_object(*name) : 0;
    if (!operands.condition.second)
        app_error_box("score file {} sarge wpt {} not found", operands.reader.path(), or_unknown(name));
}

// "by carrier": a helicopter group, flagged as a target.
bool read_carrier(sOperands& operands)
{
    const std::optional<std::string> by = operands.reader.next();
    const std::optional<std::string> name = by && equal_nocase(*by, "by") ? operands.reader.next() : std::nullopt;
    operands.condition.second = named_object(name);
    return operands.condition.second != 0;
}

void read_transport(sOperands& operands, bool group, std::string_view complaint)
{
    const bool target = group ? read_counted_group(operands, "score file {} out of step or wrong wanted \"of\" got {}")
                              : read_unit(operands);
    if (!target || !read_carrier(operands))
        app_error_box(fmt::runtime(complaint), operands.reader.path(),
                      operands.condition.target ? world_object(operands.condition.target)->name() : "<unknown>");
}

void read_mia_group(sOperands& operands)
{
    operands.condition.needed_count = 1;
    const std::optional<std::string> name = operands.reader.next();
    operands.condition.target = named_object(name);
    const bool found = operands.condition.target && take_members(operands, or_unknown(name));
    if (!found || !read_carrier(operands)) {
        app_error_box("Score file {}: Invalid pick-up objective for group {}", operands.reader.path(),
                      or_unknown(name));
        return;
    }
    objective_mark_target(objective_group_leader(operands.condition.second));
}

void read_heli_group_arrival(sOperands& operands)
{
    const std::optional<std::string> name = operands.reader.next();
    operands.condition.target = named_object(name);
    if (!operands.condition.target || !objective_group_members(operands.condition.target)) {
        app_error_box("score file {} group {} not found", operands.reader.path(), or_unknown(name));
        return;
    }
    if (expect_word(operands, "to", "score file {} out of step or wrong: wanted \"to\" got {}"))
        operands.condition.waypoint_name = operands.reader.next().value_or("");
}

void read_kill_total(sOperands& operands)
{
    const std::optional<i32> total = operands.reader.number();
    if (!total)
        app_error_box("Score file {}: Failed to read mission score objective", operands.reader.path());
    operands.condition.kill_total = total.value_or(0);
}

}  // namespace

ObjectiveKind objective_kind_from_name(std::string_view name)
{
    for (const sKindName& entry : KIND_NAMES) {
        if (equal_nocase(entry.name, name))
            return entry.kind;
    }
    return ObjectiveKind::Unknown;
}

void read_operands(ScoreReader& reader, sObjective& objective, ObjectiveSide side)
{
    sOperands operands{reader, objective.sides[static_cast<size_t>(side)]};
    constexpr std::string_view OF_COMPLAINT = "score file {} out of step or wrong wanted \"of\" got {}";
    switch (operands.condition.kind) {
    case ObjectiveKind::DestroyUnit: read_unit(operands); return;
    case ObjectiveKind::DestroyGroup: read_counted_group(operands, OF_COMPLAINT); return;
    case ObjectiveKind::ReachDestUnit:
        if (read_marching_unit(operands))
            read_squad_waypoint(operands);
        return;
    case ObjectiveKind::ReachDestGroup:
        if (read_counted_group(operands, "score file {} out of step or wrong: wanted \"of\" got {}"))
            read_squad_waypoint(operands);
        return;
    case ObjectiveKind::PickUpUnit:
        return read_transport(operands, false, "Score file {}: Invalid pickup unit objective for unit {}");
    case ObjectiveKind::PickUpGroup:
        return read_transport(operands, true, "Score file {}: Invalid pick-up objective for group {}");
    case ObjectiveKind::DropOffUnit:
        return read_transport(operands, false, "Score file {}: Invalid drop-off unit objective for unit {}");
    case ObjectiveKind::DropOffGroup:
        return read_transport(operands, true, "Score file {}: Invalid drop-off objective for group {}");
    case ObjectiveKind::KillTotal: return read_kill_total(operands);
    case ObjectiveKind::Unconditional:
        if (objective.state == ObjectiveState::Open)
            objective.state = side == ObjectiveSide::Success ? ObjectiveState::Achieved : ObjectiveState::Failed;
        return;
    case ObjectiveKind::PickUpMiaGroup: return read_mia_group(operands);
    case ObjectiveKind::ReachDestHeliGroup: return read_heli_group_arrival(operands);
    case ObjectiveKind::NoCondition:
    case ObjectiveKind::Unknown: return;
    }
}
