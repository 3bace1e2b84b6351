// Running a campaign mission's script: its sections, statements, expressions and actions. Values are 32-bit and
// wrap; a division by 0, and INT_MIN / -1, give 0.
#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Files.h"
#include "Platform/Text.h"
#include "SDK/GEN/Base/Fatal.h"
#include "Source/Campaign/CampGroups.h"
#include "Source/Campaign/CampScript.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/CombatRecord.h"
#include "Source/World/WorldSymbols.h"

namespace {

using enum TmlKind;
using Elements = std::span<const sScriptElement>;

struct {
    std::vector<i32> values;
    std::vector<bool> blocks;
    sCampMission* mission;
} tml;

// A term or an action that cannot be read is reported and gives 0; the script goes on after the elements used.
size_t refused(std::string_view problem, size_t used)
{
    app_error_box("{}", problem);
    tml_push(0);
    return used;
}

i32 wrap(i64 value)
{
    return static_cast<i32>(static_cast<u32>(static_cast<u64>(value)));
}

i32 seconds(double time)
{
    return std::isfinite(time) ? static_cast<i32>(std::clamp(std::floor(time), -2147483648.0, 2147483647.0)) : 0;
}

i32 apply(TmlKind op, i32 left, i32 right)
{
    switch (op) {
    case Greater: return left > right;
    case Equal: return left == right;
    case Less: return left < right;
    case NotEqual: return left != right;
    case And: return left != 0 && right != 0;
    case Or: return left != 0 || right != 0;
    case Plus: return wrap(static_cast<i64>(left) + right);
    case Minus: return wrap(static_cast<i64>(left) - right);
    case Times: return wrap(static_cast<i64>(left) * right);
    case Divide:
        if (right == 0 || (left == std::numeric_limits<i32>::min() && right == -1))
            return 0;
        return left / right;
    default: return 0;
    }
}

bool captured(std::string_view name)
{
    return std::any_of(camp_captured.begin(), camp_captured.end(),
                       [&](const std::string& held) { return equal_nocase(held, name); });
}

void set_captured(const std::string& name, bool on)
{
    std::erase_if(camp_captured, [&](const std::string& held) { return equal_nocase(held, name); });
    if (on)
        camp_captured.push_back(name);
}

i32 mission_value(TmlKind kind)
{
    const sCampMission* mission = tml.mission;
    switch (kind) {
    case Time: return seconds(campaign.clock);
    case MissStart: return mission ? seconds(mission->mission_start) : 0;
    case MissDur: return mission ? seconds(mission->mission_duration) : 0;
    case MissAvail: return mission ? seconds(mission->available_since) : 0;
    case LastResult: return combat_record.last_rating;
    case LastMission: return combat_record.last_mission;
    case CampScore: return combat_record.rating_total;
    default: return 0;
    }
}

// The value of a GROUP or UNIT term with its evaluator; none for VISIBLE.
std::optional<i32> evaluate_symbol(const sScriptElement& symbol, const sScriptElement& evaluator)
{
    const i32 id = tml.mission ? tml.mission->id : 0;
    if (symbol.kind == GroupSym) {
        const u32 result = script_group_get_result(symbol.symbol);
        switch (evaluator.kind) {
        case Living: return result == 0;
        case Wormfood: return static_cast<i32>(result);
        case KilledTm: return result == static_cast<u32>(id);
        case Captured: return captured(symbol.symbol);
        case Damage: return static_cast<i32>(script_group_percent(symbol.symbol));
        case AltState: return script_group_get_variant(symbol.symbol);
        case Visible: return std::nullopt;
        default: app_error_box("Symbol operator not understood for group"); return 0;
        }
    }
    const bool dead = group_name_is_listed(symbol.symbol);
    switch (evaluator.kind) {
    case Living: return !dead;
    case Wormfood:
    case KilledTm: return dead;
    case Captured: return captured(symbol.symbol);
    case Damage: app_error_box("Damage operator not allowed for units"); return 0;
    case AltState: app_error_box("ALSTATE operator not allowed for units"); return 0;
    default: app_error_box("Symbol operator not understood for unit"); return 0;
    }
}

size_t evaluate_symbol_term(Elements elements)
{
    const sScriptElement& symbol = elements[0];
    const sWorldSymbol* entry = world_symbol_find(symbol.symbol);
    switch (symbol.kind) {
    case CounterSym: tml_push(get_counter(symbol.symbol)); return 1;
    case Objective: tml_push(entry && entry->kind == SymbolKind::Objective ? entry->value : 0); return 1;
    case GroupSym:
    case UnitSym:
        if (elements.size() < 2 || elements[1].cls != TmlClass::Evaluator) {
            return refused(symbol.kind == GroupSym ? "Group not followed by symbol evaluator"
                                                   : "UNIT not followed by symbol evaluator",
                           1);
        }
        if (const auto value = evaluate_symbol(symbol, elements[1]))
            tml_push(*value);
        return 2;
    default: app_error_box("Unknown symbol type"); return 1;
    }
}

// A counter's action.
void counter_action(TmlKind action, const std::string& name, i32 value)
{
    const sWorldSymbol* symbol = world_symbol_find(name);
    const i32 old = symbol && symbol->kind == SymbolKind::Counter ? symbol->value : 0;
    switch (action) {
    case AddTo: set_counter(name, wrap(static_cast<i64>(old) + value)); break;
    case SubtractFrom: set_counter(name, wrap(static_cast<i64>(old) - value)); break;
    case SetCounter: set_counter(name, value); break;
    default: app_error_box("Bad action on counter"); break;
    }
}

void group_action(TmlKind action, const std::string& name, i32 value)
{
    switch (action) {
    case SetAltState: script_group_set_variant(name, value); break;
    case Cull: script_group_set_result(name, static_cast<u32>(value)); break;
    case SetVisible: break;
    case SetCapture: set_captured(name, value != 0); break;
    default: app_error_box("Bad action on group"); break;
    }
}

void unit_action(TmlKind action, const std::string& name, i32 value)
{
    switch (action) {
    case Cull: group_list_add_name(name); break;
    case SetCapture: set_captured(name, value != 0); break;
    default: app_error_box("Bad action on unit"); break;
    }
}

size_t do_set(Elements elements)
{
    if (elements.size() < 2 || elements[1].cls != TmlClass::Setting) {
        return refused("SET not followed by something settable", 1);
    }
    const TmlKind setting = elements[1].kind;
    if (setting != Weather && setting != Wind && setting != Gusts && setting != GustTimes) {
        return refused("SET not followed known settable element", 2);
    }
    size_t used = 2;
    for (int i = 0; i < (setting == Weather ? 1 : 2); ++i) {
        used += evaluate_numeric(elements.subspan(used));
        tml_pop();
    }
    tml_push(0);
    return used;
}

void run_statement(const sScriptLine& line, sCampMission& mission, bool& if_value);

}  // namespace

void tml_push(i32 value)
{
    tml.values.push_back(value);
}

i32 tml_pop()
{
    if (tml.values.empty()) {
        app_error_box("TML stack underflow");
        return 0;
    }
    const i32 value = tml.values.back();
    tml.values.pop_back();
    return value;
}

size_t tml_stack_depth()
{
    return tml.values.size();
}

void tml_reset_stacks()
{
    tml.values.clear();
    tml.blocks.clear();
}

size_t evaluate_numeric(Elements elements)
{
    if (elements.empty() || elements[0].kind == LineEnd || elements[0].kind == CloseParen) {
        return refused("Expected operand was not present", 0);
    }
    const sScriptElement& term = elements[0];
    size_t used = 1;
    if (term.kind == OpenParen) {
        used += evaluate_numeric(elements.subspan(1));
        if (used < elements.size() && elements[used].kind == CloseParen)
            ++used;
        else
            app_error_box("Unable to find closing bracket");
    } else if (term.cls == TmlClass::Literal) {
        tml_push(term.value);
    } else if (term.cls == TmlClass::MissionValue) {
        tml_push(mission_value(term.kind));
    } else if (term.cls == TmlClass::Symbol) {
        used = evaluate_symbol_term(elements);
    } else if (term.cls == TmlClass::Action) {
        used = tml_do_action(elements);
    } else if (term.cls == TmlClass::MissionAction) {
        used = tml_do_mission_action(elements);
    } else {
        app_error_box("Unexpected token in evaluate_numeric");
        tml_push(0);
    }
    while (used < elements.size() && elements[used].cls == TmlClass::Operator) {
        const TmlKind op = elements[used].kind;
        used += 1 + evaluate_numeric(elements.subspan(used + 1));
        const i32 right = tml_pop(), left = tml_pop();
        tml_push(apply(op, left, right));
    }
    return used;
}

size_t tml_do_action(Elements elements)
{
    if (elements.empty() || elements[0].cls != TmlClass::Action) {
        return refused("Expected ACTION was not present", elements.empty() ? 0 : 1);
    }
    const TmlKind action = elements[0].kind;
    if (action == Set)
        return do_set(elements);
    if (elements.size() < 2 || elements[1].cls != TmlClass::Symbol) {
        return refused("ACTION not followed by symbol", 1);
    }
    const sScriptElement& symbol = elements[1];
    size_t used = 2;
    i32 value = tml.mission ? tml.mission->id : 0;
    if (action != Cull) {
        used += evaluate_numeric(elements.subspan(2));
        value = tml_pop();
    }
    switch (symbol.kind) {
    case CounterSym: counter_action(action, symbol.symbol, value); break;
    case GroupSym: group_action(action, symbol.symbol, value); break;
    case UnitSym: unit_action(action, symbol.symbol, value); break;
    default: app_error_box("Unknown symbol with action type"); break;
    }
    tml_push(0);
    return used;
}

size_t tml_do_mission_action(Elements elements)
{
    if (elements.empty() || elements[0].cls != TmlClass::MissionAction) {
        return refused("Expected MISSION_ACTION was not present", elements.empty() ? 0 : 1);
    }
    sCampMission* mission = tml.mission;
    size_t used = 1;
    switch (elements[0].kind) {
    case SetAvailTm: {
        used += evaluate_numeric(elements.subspan(1));
        const i32 value = tml_pop();
        if (mission && value != 0 && !mission->available())
            mission->available_since = std::max(campaign.clock, 1.0);
        else if (mission && value == 0)
            mission->available_since = 0.0;
        break;
    }
    case KillTm:
        if (mission)
            mission->end_time = 0.0;
        break;
    case SetChunk: {
        const i32 chunk = elements.size() > 1 && elements[1].kind == Numeric ? elements[1].value : -1;
        used += elements.size() > 1 ? 1 : 0;
        used += evaluate_numeric(elements.subspan(used));
        const i32 value = tml_pop();
        if (chunk < 0 || chunk >= CAMP_TEXT_CHUNKS)
            app_error_box("Text chunk number is invalid");
        else if (mission && value != 0)
            mission->text_chunks |= 1u << chunk;
        else if (mission)
            mission->text_chunks &= ~(1u << chunk);
        break;
    }
    default: app_error_box("Unknown mission action"); break;
    }
    tml_push(0);
    return used;
}

namespace {

// The statement's value, or none when it is malformed.
std::optional<i32> statement_value(const sScriptLine& line)
{
    const Elements elements(line);
    if (elements.size() < 3 || elements[1].cls != TmlClass::Statement) {
        app_error_box("Expecting DOIF IF, or DO");
        return std::nullopt;
    }
    if (elements[2].cls != TmlClass::Delimiter) {
        app_error_box("No delimiter found");
        return std::nullopt;
    }
    if (elements[2].kind != OpenParen) {
        app_error_box("Non ( delimiter");
        return std::nullopt;
    }
    const size_t used = 2 + evaluate_numeric(elements.subspan(2));
    const i32 value = tml_pop();
    if (tml_stack_depth() != 0)
        app_error_box("stack not empty after evaluating tokens");
    if (used >= elements.size() || elements[used].kind != LineEnd)
        app_error_box("after evaluating tokens EOL not reached.");
    tml.values.clear();
    return value;
}

void run_statement(const sScriptLine& line, sCampMission& mission, bool& if_value)
{
    tml.mission = &mission;
    const std::optional<i32> value = statement_value(line);
    if (!value)
        return;
    if (line[1].kind == DoIf && *value != 0 && !mission.available())
        mission.available_since = std::max(campaign.clock, 1.0);
    if_value = *value != 0;
}

// A "{" keeps the flag of the lines around it; its "}" brings that flag back.
void run_brace(TmlKind brace, bool& active)
{
    if (brace == OpenBrace) {
        tml.blocks.push_back(active);
    } else if (tml.blocks.empty()) {
        app_error_box("TML stack underflow");
        active = false;
    } else {
        active = tml.blocks.back();
        tml.blocks.pop_back();
    }
}

// The line after an IF: a DO that runs when the IF held, or a "{" whose lines run only then. The index of the last
// line taken; past the end when the IF was the last.
size_t run_after_if(const std::vector<sScriptLine>& lines, size_t at, sCampMission& mission, bool held, bool& active)
{
    if (at + 1 >= lines.size()) {
        app_error_box("Last line of script was an IF(...)");
        return lines.size();
    }
    const TmlKind next = lines[at + 1][1].kind;
    if (next == Do) {
        bool value = false;
        if (held)
            run_statement(lines[at + 1], mission, value);
        return at + 1;
    }
    if (next == OpenBrace) {
        tml.blocks.push_back(active);
        active = held;
        return at + 1;
    }
    app_error_box("IF(...) was not followed by a DO, or {{");
    return at;
}

}  // namespace

void tml_run_section(sCampMission& mission, CampSection wanted)
{
    tml.blocks.clear();
    tml.values.clear();
    CampSection section = CampSection::None;
    bool active = true;
    const auto& lines = mission.script;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TmlKind first = lines[i][1].kind;
        if (first >= PreConds && first <= OnCompletion)
            section = static_cast<CampSection>(first);
        else if (first == OpenBrace || first == CloseBrace)
            run_brace(first, active);
        else if (section == wanted && active) {
            bool value = false;
            run_statement(lines[i], mission, value);
            if (first == If)
                i = run_after_if(lines, i, mission, value, active);
        }
    }
    tml.values.clear();
    tml.mission = nullptr;
}

void mission_script_load(sCampMission& mission, CampSection section)
{
    if (!mission.script_loaded) {
        mission.script_loaded = true;
        const std::string path = campaign.start_dir + std::string(mission.name.view()) + ".msf";
        const std::optional<std::string> text = files_read_all(path);
        std::string fault;
        if (!text) {
            app_error_box("Unable to open file {}", path);
            mission.script_failed = true;
        } else if (!tml_parse(*text, path, mission.script, &fault)) {
            fatal_error(fault);
        } else if (const i32 error = tml_check_sections(mission)) {
            app_error_box("Scripting error {} in {}", error, path);
            mission.script_failed = true;
        }
    }
    if (!mission.script_failed)
        tml_run_section(mission, section);
}
