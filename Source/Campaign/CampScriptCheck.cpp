// The structure check that a campaign mission's script passes before it may run.
#include <fmt/core.h>

#include "Source/Campaign/CampScript.h"
#include "Source/Core/Reports.h"

namespace {

using enum TmlKind;

bool is_heading(TmlKind kind)
{
    return kind >= PreConds && kind <= OnCompletion;
}

i32 check_statement(const sCampMission& mission, const sScriptLine& line)
{
    const std::string_view name = mission.name.view();
    if (line.back().kind != LineEnd) {
        app_error_box("Mission {}:{} has unterminated line", mission.id, name);
        return TML_BAD_STATEMENT;
    }
    if (line[0].value != static_cast<i32>(line.size() - 1)) {
        app_error_box("Mission {}:{} has invalid script", mission.id, name);
        return TML_BAD_STATEMENT;
    }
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

}  // namespace

i32 tml_check_sections(const sCampMission& mission)
{
    const std::string_view name = mission.name.view();
    if (mission.script.empty())
        return TML_NO_SCRIPT;
    std::string_view section = "UNDEFINED";
    i32 open = 0;
    bool after_if = false;
    for (const sScriptLine& line : mission.script) {
        if (line.size() < 3 || line[0].kind != Length) {
            app_error_box("Mission {}:{} has invalid script!", mission.id, name);
            return TML_INVALID_LINE;
        }
        const TmlKind first = line[1].kind;
        const bool extra = line.size() > 3;
        if (after_if && first != Do && first != OpenBrace) {
            app_error_box("Mission {}:{} has an IF without a following DO or {{ in {} section", mission.id, name,
                          section);
            app_error_box("    Script elem was {}", tml_token_name(line[1]));
            return TML_IF_WITHOUT_DO;
        }
        after_if = first == If;
        if (is_heading(first)) {
            if (open > 0)
                app_error_box("Mission {}:{} has unmatched {{ in {} section", mission.id, name, section);
            section = tml_token_name(line[1]);
            if (extra) {
                app_error_box("Mission {}:{} has TML on same line as {} section heading", mission.id, name, section);
                return TML_TEXT_ON_HEADING;
            }
        } else if (first == OpenBrace || first == CloseBrace) {
            open += first == OpenBrace ? 1 : -1;
            if (open < 0) {
                app_error_box("Mission {}:{} too many }} in {} section", mission.id, name, section);
                return TML_TOO_MANY_CLOSES;
            }
            if (extra) {
                app_error_box("Mission {}:{} has TML on same line as {{ in {} section", mission.id, name, section);
                return TML_TEXT_ON_BRACE;
            }
        } else if (first == DoIf || first == If || first == Do) {
            if (const i32 error = check_statement(mission, line))
                return error;
        } else {
            app_error_box("Mission {}:{} has a normal line that is not IF,DO, or DOIF", mission.id, name);
            return TML_NOT_A_STATEMENT;
        }
    }
    if (after_if) {
        app_error_box("Mission {}:{} script ended with an IF!", mission.id, name);
        return TML_ENDS_WITH_IF;
    }
    return 0;
}
