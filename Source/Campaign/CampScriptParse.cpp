// Reading a campaign mission's script into lines of elements.
#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include <fmt/core.h>

#include "Platform/Text.h"
#include "Source/Campaign/CampGroups.h"
#include "Source/Campaign/CampScript.h"
#include "Source/Campaign/CampText.h"
#include "Source/Campaign/CampaignFiles.h"
#include "Source/Core/Reports.h"
#include "Source/World/WorldSymbols.h"

namespace {

using enum TmlKind;
using C = TmlClass;

struct sKeyword {
    std::string_view word;
    TmlClass cls;
    TmlKind kind;
    i32 value;
};

constexpr i32 TRUE_VALUE = 1;

// clang-format off
constexpr sKeyword KEYWORDS[] = {
    {"WHILE_NOT_AVAILABLE", C::Section, PreConds, 0}, {"ON_AVAILABLE", C::Section, OnAvail, 0},
    {"WHILE_AVAILABLE", C::Section, WhileAvail, 0}, {"ON_START", C::Section, OnStart, 0},
    {"ON_COMPLETION", C::Section, OnCompletion, 0}, {"{", C::Section, OpenBrace, 0}, {"}", C::Section, CloseBrace, 0},
    {"DOIF", C::Statement, DoIf, 0}, {"IF", C::Statement, If, 0}, {"DO", C::Statement, Do, 0},
    {"(", C::Delimiter, OpenParen, 0}, {")", C::Delimiter, CloseParen, 0},
    {"ALWAYS", C::Literal, Always, TRUE_VALUE}, {"TRUE", C::Literal, Always, TRUE_VALUE},
    {"YES", C::Literal, Always, TRUE_VALUE}, {"NEVER", C::Literal, Never, 0}, {"NO", C::Literal, Never, 0},
    {"FALSE", C::Literal, Never, 0}, {"DISASTER", C::Literal, Disaster, 1}, {"FAILURE", C::Literal, Failure, 2},
    {"SUCCESS", C::Literal, Success, 3}, {"DEC_VICTORY", C::Literal, DecVictory, 4},
    {"DAYS", C::Literal, TimeUnit, 86400}, {"HOURS", C::Literal, TimeUnit, 3600}, {"MINS", C::Literal, TimeUnit, 60},
    {"SECS", C::Literal, TimeUnit, 1}, {"MISSION_NAME", C::Literal, MissionName, 0},
    {"TIME", C::MissionValue, Time, 0}, {"MISS_START", C::MissionValue, MissStart, 0},
    {"MISS_DUR", C::MissionValue, MissDur, 0}, {"MISS_AVAIL", C::MissionValue, MissAvail, 0},
    {"LAST_RESULT", C::MissionValue, LastResult, 0}, {"LAST_MISSION", C::MissionValue, LastMission, 0},
    {"CAMP_SCORE", C::MissionValue, CampScore, 0},
    {"GROUP", C::Symbol, GroupSym, 0}, {"UNIT", C::Symbol, UnitSym, 0}, {"COUNTER", C::Symbol, CounterSym, 0},
    {"OBJECTIVE", C::Symbol, Objective, 0},
    {"LIVING", C::Evaluator, Living, 0}, {"WORMFOOD", C::Evaluator, Wormfood, 0},
    {"KILLED_TM", C::Evaluator, KilledTm, 0}, {"DAMAGE", C::Evaluator, Damage, 0},
    {"ALTSTATE", C::Evaluator, AltState, 0}, {"VISIBLE", C::Evaluator, Visible, 0},
    {"CAPTURED", C::Evaluator, Captured, 0},
    {">", C::Operator, Greater, 0}, {"==", C::Operator, Equal, 0}, {"<", C::Operator, Less, 0},
    {"!=", C::Operator, NotEqual, 0}, {"AND", C::Operator, And, 0}, {"OR", C::Operator, Or, 0},
    {"+", C::Operator, Plus, 0}, {"-", C::Operator, Minus, 0}, {"*", C::Operator, Times, 0},
    {"/", C::Operator, Divide, 0},
    {"SETALTSTATE", C::Action, SetAltState, 0}, {"CULL", C::Action, Cull, 0}, {"ADDTO", C::Action, AddTo, 0},
    {"SETCOUNTER", C::Action, SetCounter, 0}, {"SETVISIBLE", C::Action, SetVisible, 0},
    {"SETCAPTURE", C::Action, SetCapture, 0}, {"SET", C::Action, Set, 0},
    {"SUBTRACTFROM", C::Action, SubtractFrom, 0},
    {"KILL_TM", C::MissionAction, KillTm, 0}, {"SETAVAIL_TM", C::MissionAction, SetAvailTm, 0},
    {"SET_CHUNK", C::MissionAction, SetChunk, 0},
    {"WEATHER", C::Setting, Weather, 0}, {"WIND", C::Setting, Wind, 0}, {"GUSTS", C::Setting, Gusts, 0},
    {"GUST_TIMES", C::Setting, GustTimes, 0},
};

constexpr std::array<std::string_view, TML_KINDS> KIND_NAMES = {
    "LANG_INTERNAL ", "EMPTY_IND ", "LENGTH_IND ", "ERROR_IND ", "LINE_END ", "SECTION_MARKER ", "PRE_CONDS ",
    "ON_AVAIL ", "WHILE_AVAIL ", "ON_START ", "ON_COMPLETION ", "??? ", "{ ", "} ", "CONDITIONAL ", "DOIF ", "IF ",
    "DO ", "DELIMITER ", "( ", ") ", "LITERAL ", "NUMERIC_VAL ", "ALWAYS ", "??? ", "??? ", "DISASTER ", "FAILURE ",
    "SUCCESS ", "DEC_VICTORY ", "??? ", "??? ", "TIME ", "MISS_START ", "MISS_DUR ", "MISS_AVAIL ", "LAST_RESULT ",
    "LAST_MISSION ", "CAMP_SCORE ", "SYMBOL ", "GROUP_SYM ", "UNIT_SYM ", "COUNTER_SYM ", "OBJECTIVE ",
    "SYM_EVALUATOR ", "LIVING ", "WORMFOOD ", "KILLED_TM ", "CAPTURED ", "DAMAGE ", "ALTSTATE ", "VISIBLE ",
    "OPERATOR ", "GREATER_THAN ", "EQUAL ", "LESS_THAN ", "NOT_EQUAL ", "AND ", "OR ", "+ ", "- ", "* ", "/ ",
    "ACTION ", "SETALTSTATE ", "CULL ", "ADDTO ", "SETCOUNTER ", "SETVISIBLE ", "SETCAPTURE ", "??? ",
    "SUBTRACTFROM ", "MISSION_ACTION ", "SETAVAIL_TM ", "KILL_TM ", "SET_CHUNK ", "SIM_SETTING", "WEATHER", "WIND",
    "GUSTS", "GUST_TIMES",
};
// clang-format on

bool single(char c)
{
    return std::string_view("{}()+-/*").find(c) != std::string_view::npos;
}

bool relational(char c)
{
    return std::string_view("<>=!").find(c) != std::string_view::npos;
}

bool blank(char c)
{
    return c == ' ' || c == '\t';
}

std::vector<std::string> cut_tokens(std::string_view line)
{
    std::vector<std::string> tokens;
    size_t at = 0;
    while (true) {
        while (at < line.size() && blank(line[at]))
            ++at;
        if (at >= line.size())
            return tokens;
        size_t end = at + 1;
        if (relational(line[at])) {
            while (end < line.size() && relational(line[end]))
                ++end;
        } else if (!single(line[at])) {
            while (end < line.size() && !blank(line[end]) && !single(line[end]) && !relational(line[end]))
                ++end;
        }
        tokens.emplace_back(line.substr(at, std::min(end - at, TML_WORD_LENGTH)));
        at = end;
    }
}

const sKeyword* keyword(std::string_view word)
{
    for (const sKeyword& entry : KEYWORDS) {
        if (equal_nocase(entry.word, word))
            return &entry;
    }
    return nullptr;
}

sScriptElement error_element()
{
    return {C::Internal, Error, 0, {}};
}

i32 saturated_product(i32 a, i32 b)
{
    const i64 product = static_cast<i64>(a) * b;
    return static_cast<i32>(std::clamp<i64>(product, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
}

// A name that the world does not hold is an error; so is a group term on something that is no group, which the group
// code could not answer. A counter term on another kind of symbol reads 0.
bool symbol_known(const sScriptElement& element)
{
    const sWorldSymbol* symbol = world_symbol_find(element.symbol);
    return symbol && (element.kind != GroupSym || symbol->kind == SymbolKind::Group);
}

// The element of the token at `index`, which may take the next token too.
sScriptElement element_of(const std::vector<std::string>& tokens, size_t& index)
{
    const std::string& token = tokens[index];
    if (std::isdigit(static_cast<unsigned char>(token[0])))
        return {C::Literal, Numeric, camp_saturated_int(token), {}};
    const sKeyword* found = keyword(token);
    if (!found)
        return error_element();
    sScriptElement element = {found->cls, found->kind, found->value, {}};
    if (found->kind == TimeUnit) {
        // Only a number is taken: "DAYS ( 2 )" leaves its bracket, and counts 0 days.
        const bool number = index + 1 < tokens.size() && std::isdigit(static_cast<unsigned char>(tokens[index + 1][0]));
        element.value = number ? saturated_product(camp_saturated_int(tokens[++index]), found->value) : 0;
        return element;
    }
    if (found->kind != MissionName && found->cls != C::Symbol)
        return element;
    if (index + 1 >= tokens.size())
        return error_element();
    const std::string& next = tokens[++index];
    if (found->kind == MissionName)
        element.value = camp_mission_name_flags(next);
    else {
        element.symbol = next;
        if (found->kind == Objective && !world_symbol_find(next))
            camp_objective_set(next, 1);
        if (!symbol_known(element))
            return error_element();
    }
    return element;
}

}  // namespace

std::string_view tml_token_name(const sScriptElement& element)
{
    const auto kind = static_cast<size_t>(element.kind);
    return kind < KIND_NAMES.size() ? KIND_NAMES[kind] : "??? ";
}

bool tml_parse(std::string_view text, std::string_view file_name, std::vector<sScriptLine>& lines, std::string* fault)
{
    lines.clear();
    i32 number = 0;
    for (std::string_view line : camp_split_lines(text)) {
        ++number;
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos || line[start] == '#' || line[start] == END_OF_FILE_MARK)
            continue;
        const std::vector<std::string> tokens = cut_tokens(line);
        sScriptLine elements = {{C::Internal, Length, 0, {}}};
        bool error = false;
        for (size_t i = 0; i < tokens.size(); ++i) {
            elements.push_back(element_of(tokens, i));
            error = error || elements.back().kind == Error;
        }
        if (elements.size() - 1 > TML_MOST_TOKENS) {
            app_error_box("Line {} too long in {}", number, file_name);
            elements.resize(TML_MOST_TOKENS + 1);
        }
        if (error) {
            std::string message = fmt::format("Error in {} at line {}", file_name, number);
            if (fault)
                *fault = std::move(message);
            else
                app_error_box("{}", message);
            return false;
        }
        elements[0].value = static_cast<i32>(elements.size());
        elements.push_back({C::Internal, LineEnd, 0, {}});
        lines.push_back(std::move(elements));
    }
    return true;
}
