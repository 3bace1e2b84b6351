// The structure check that a campaign mission's script passes before it may run.
#include <fmt/core.h>

#include "Source/Campaign/CampScript.h"
#include "Source/Core/Reports.h"

namespace {

using enum TmlKind;

// Reports a fault of the mission's script, after "Mission <id>:<name> ", and answers the fault's number.
template <class... Args>
i32 script_fault(const sCampMission& mission, i32 fault, fmt::format_string<Args...> text, Args&&... args)
{
    app_error_box("Mission {}:{} {}", mission.id, mission.name.view(), fmt::format(text, std::forward<Args>(args)...));
    return fault;
}

bool is_heading(TmlKind kind)
{
    return kind >= PreConds && kind <= OnCompletion;
}

i32 check_statement(const sCampMission& mission, const sScriptLine& line)
{
    if (line.back().kind != LineEnd)
        return script_fault(mission, TML_BAD_STATEMENT, "has unterminated line");
    if (line[0].value != static_cast<i32>(line.size() - 1))
        return script_fault(mission, TML_BAD_STATEMENT, "has invalid script");
    i32 depth = 0;
    for (const sScriptElement& element : line) {
        depth += element.kind == OpenParen;
        depth -= element.kind == CloseParen;
        if (depth < 0) {
            app_error_box("Bracket mismatch: too few '(' in a line");
            return TML_BAD_STATEMENT;
        }
        if (line[1].kind != Do && (element.cls == TmlClass::Action || element.cls == TmlClass::MissionAction)) {
            app_error_box("Action not allowed in conditional");
            return TML_BAD_STATEMENT;
        }
    }
    if (depth > 0) {
        app_error_box("Bracket mismatch: too many '(' in a line");
        return TML_BAD_STATEMENT;
    }
    return 0;
}

// Where the check stands in the script: the section for the messages, the open braces, and an IF waiting for its DO.
struct sCheck {
    const sCampMission& mission;
    std::string_view section = "UNDEFINED";
    i32 open = 0;
    bool after_if = false;
};

i32 check_heading(sCheck& check, const sScriptLine& line)
{
    const sCampMission& mission = check.mission;
    if (check.open > 0)
        script_fault(mission, 0, "has unmatched {{ in {} section", check.section);
    check.section = tml_token_name(line[1]);
    if (line.size() > 3)
        return script_fault(mission, TML_TEXT_ON_HEADING, "has TML on same line as {} section heading", check.section);
    return 0;
}

i32 check_brace(sCheck& check, const sScriptLine& line)
{
    const sCampMission& mission = check.mission;
    check.open += line[1].kind == OpenBrace ? 1 : -1;
    if (check.open < 0)
        return script_fault(mission, TML_TOO_MANY_CLOSES, "too many }} in {} section", check.section);
    if (line.size() > 3)
        return script_fault(mission, TML_TEXT_ON_BRACE, "has TML on same line as {{ in {} section", check.section);
    return 0;
}

// 0, or the number of the line's fault.
i32 check_line(sCheck& check, const sScriptLine& line)
{
    const sCampMission& mission = check.mission;
    if (line.size() < 3 || line[0].kind != Length)
        return script_fault(mission, TML_INVALID_LINE, "has invalid script!");
    const TmlKind first = line[1].kind;
    if (check.after_if && first != Do && first != OpenBrace) {
        script_fault(mission, 0, "has an IF without a following DO or {{ in {} section", check.section);
        app_error_box("    Script elem was {}", tml_token_name(line[1]));
        return TML_IF_WITHOUT_DO;
    }
    check.after_if = first == If;
    if (is_heading(first))
        return check_heading(check, line);
    if (first == OpenBrace || first == CloseBrace)
        return check_brace(check, line);
    if (first == DoIf || first == If || first == Do)
        return check_statement(mission, line);
    return script_fault(mission, TML_NOT_A_STATEMENT, "has a normal line that is not IF,DO, or DOIF");
}

}  // namespace

i32 tml_check_sections(const sCampMission& mission)
{
    if (mission.script.empty())
        return TML_NO_SCRIPT;
    sCheck check = {mission};
    for (const sScriptLine& line : mission.script) {
        if (const i32 error = check_line(check, line))
            return error;
    }
    if (check.after_if)
        return script_fault(mission, TML_ENDS_WITH_IF, "script ended with an IF!");
    return 0;
}
