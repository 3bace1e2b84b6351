// The reader of tutorial action files: a small keyword grammar, driven by the table of symbols below. A statement is
// a symbol whose parts each name the symbols that may come next; keywords match in any letter case, and must stand
// apart from what follows them by a blank or the line's end.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <utility>

#include "SDK/GEN/Base/Errors.h"
#include "SDK/GEN/Objects/Form.h"
#include "SDK/GEN/Streams/Stream.h"
#include "Source/Core/Reports.h"
#include "Source/Core/TextLines.h"
#include "Source/Tutorial/Actions.h"
#include "Source/World/WorldSymbols.h"

namespace {

constexpr size_t LINE_BUFFER = 512;
constexpr size_t PATH_MOST = 260;

constexpr u32 TUTPARSE_WAIT = 0x1;
constexpr u32 TUTPARSE_NOT = 0x2;
constexpr u32 TUTPARSE_CHILD = 0x4;

enum Symbol : u32 {
    SYM_STATEMENT,
    SYM_AT,
    SYM_PLAY,
    SYM_ENABLE,
    SYM_DISABLE,
    SYM_WAIT,
    SYM_HEIGHT,
    SYM_WAYPOINT,
    SYM_SECS,
    SYM_SPEED,
    SYM_DIRECTION,
    SYM_KEY,
    SYM_WAVE,
    SYM_ACTION,
    SYM_METHOD,
    SYM_NOT,
    SYM_AND,
    SYM_COMMENT,
    SYM_TEXT,
    SYM_THEN,
    SYM_END,
    SYM_BREAK,
    SYMBOL_COUNT
};

using Alternatives = std::vector<Symbol>;

struct sTutProduction {
    bool attach_to_first;  // the parts after the first go under what the first made
    std::vector<Alternatives> parts;
};

struct sTutSymbol {
    std::string_view keyword;
    sTutProduction production;
    bool has_handler;
};

const Alternatives CONDITIONS = {SYM_HEIGHT,    SYM_WAYPOINT, SYM_SECS,   SYM_SPEED,
                                 SYM_DIRECTION, SYM_KEY,      SYM_METHOD, SYM_NOT};
const Alternatives CHAIN_STEPS = {SYM_PLAY, SYM_ENABLE, SYM_DISABLE, SYM_TEXT, SYM_BREAK};
const Alternatives CHAIN_END = {SYM_THEN, SYM_END};

const std::array<sTutSymbol, SYMBOL_COUNT>& symbols()
{
    static const std::array<sTutSymbol, SYMBOL_COUNT> table = {{
        {"", {false, {{SYM_AT, SYM_PLAY, SYM_ENABLE, SYM_DISABLE, SYM_WAIT, SYM_AND, SYM_COMMENT, SYM_TEXT}}}, false},
        {"AT",
         {true, {CONDITIONS, {SYM_AT, SYM_PLAY, SYM_ENABLE, SYM_DISABLE, SYM_TEXT, SYM_BREAK}, CHAIN_END}},
         false},
        {"PLAY", {false, {{SYM_WAVE, SYM_ACTION, SYM_METHOD}}}, false},
        {"ENABLE", {}, true},
        {"DISABLE", {}, true},
        {"WAIT", {false, {CONDITIONS}}, true},
        {"HEIGHT", {}, true},
        {"WAYPOINT", {}, true},
        {"SECS", {}, true},
        {"SPEED", {}, true},
        {"DIRECTION", {}, true},
        {"KEY", {}, true},
        {"WAVE", {}, true},
        {"ACTION", {}, true},
        {"METHOD", {}, true},
        {"NOT", {false, {{SYM_HEIGHT, SYM_WAYPOINT, SYM_SPEED, SYM_DIRECTION, SYM_KEY, SYM_METHOD, SYM_NOT}}}, true},
        {"AND", {false, {{SYM_AT}}}, true},
        {"#", {}, true},
        {"TEXT", {}, true},
        {"THEN", {false, {CHAIN_STEPS, CHAIN_END}}, false},
        {"END", {}, false},
        {"BREAK", {}, true},
    }};
    return table;
}

// Sorted by name.
constexpr sTutMethodName METHOD_NAMES[] = {
    {"Ammo", 248},
    {"Auto_Pilot", 243},
    {"Check_Damage", 237},
    {"Check_Targets", 236},
    {"Cockpit_Hud_Mode", 104},
    {"Cockpit_Set_Mode", 103},
    {"Cockpit_WSO_Mode", 105},
    {"Current_Weapon", 246},
    {"Friendly_Fire", 239},
    {"Get_Direction", 232},
    {"Get_Height", 231},
    {"Get_Speed", 233},
    {"Get_Wpt_Info", 234},
    {"Highlight", 79},
    {"Landing_Gear", 262},
    {"Master_Arm", 247},
    {"Mission_Complete", 235},
    {"Player_Killed", 242},
    {"Playing_Sound", 241},
    {"Radio", 238},
    {"Score_Range", 240},
    {"Set_Engines", 50},
    {"Set_Leader_Id", 25},
    {"Set_Mode", 54},
    {"Set_Waypoint", 36},
    {"View_Move", 56},
    {"Weapon_Enable", 245},
};

bool is_blank(char character)
{
    return character == ' ' || (character >= 0x09 && character <= 0x0D);
}

int compare_letters(std::string_view a, std::string_view b)
{
    for (size_t index = 0; index < std::min(a.size(), b.size()); ++index) {
        const int difference =
            std::tolower(static_cast<unsigned char>(a[index])) - std::tolower(static_cast<unsigned char>(b[index]));
        if (difference)
            return difference;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Where the next action goes: after the action at `index` in `list`, or under it. -1 is before the first.
struct sSlot {
    ActionList* list;
    std::ptrdiff_t index;

    sTutAction* action() const { return index >= 0 ? (*list)[static_cast<size_t>(index)].get() : nullptr; }
    sSlot last_of_list() const { return {list, static_cast<std::ptrdiff_t>(list->size()) - 1}; }
};

struct sTutParseCtx {
    sStream& stream;
    std::string_view path;
    u32 line = 0;
    Symbol symbol = SYM_STATEMENT;
    size_t column = 0;  // in the line, from 0
    u32 flags = 0;
    u32 depth = 0;
    std::array<char, LINE_BUFFER> buffer{};
    size_t length = 0;
    bool deep_reported = false;

    const char* rest() const { return buffer.data() + column; }
    bool read_line()
    {
        const int read = stream_read_line(stream, buffer);
        if (read < 0)
            return false;
        ++line;
        column = 0;
        length = static_cast<size_t>(read);
        return true;
    }
};

bool tutact_parse_symbol(sSlot& slot, sTutParseCtx& ctx);

// The report names the script's own line; the mission that loads the script names itself after it.
template <class... Args>
bool refused(const sTutParseCtx& ctx, fmt::format_string<Args...> format, Args&&... args)
{
    note_failed_file(fmt::format("{}, line {}", ctx.path, ctx.line));
    return report_failure(format, std::forward<Args>(args)...);
}

bool add_action(sSlot& slot, sTutParseCtx& ctx, ActionType type, const sTutParams& params)
{
    std::unique_ptr<sTutAction> action =
        tutact_create(type, params, ctx.flags & TUTPARSE_NOT, ctx.flags & TUTPARSE_WAIT);
    if (!action)
        return false;
    if (ctx.flags & TUTPARSE_CHILD) {
        sTutAction* parent = slot.action();
        if (!parent || !parent->has(TUTACT_CONDITION))
            return false;
        parent->children.push_back(std::move(action));
        slot = {&parent->children, static_cast<std::ptrdiff_t>(parent->children.size()) - 1};
        return true;
    }
    slot.list->insert(slot.list->begin() + (slot.index + 1), std::move(action));
    ++slot.index;
    return true;
}

// Scans from the column and moves past what was taken. The format ends in %n.
template <class... Outputs>
bool scan(sTutParseCtx& ctx, const char* format, Outputs*... outputs)
{
    int taken = -1;
    if (std::sscanf(ctx.rest(), format, outputs..., &taken) != static_cast<int>(sizeof...(Outputs)) || taken < 0)
        return false;
    ctx.column += static_cast<size_t>(taken);
    return true;
}

bool scan_name(sTutParseCtx& ctx, std::string& name)
{
    char word[TUTACT_NAME_MOST + 1] = {};
    if (!scan(ctx, "%31s%n", word))
        return false;
    name = word;
    return true;
}

bool scan_band(sTutParseCtx& ctx, sTutParams& params)
{
    return scan(ctx, "%f %f %f%n", &params.target, &params.tolerance, &params.hold);
}

bool scan_text(sTutParseCtx& ctx, sTutParams& params)
{
    while (ctx.column < ctx.length && is_blank(ctx.buffer[ctx.column]))
        ++ctx.column;
    if (ctx.column >= ctx.length || ctx.buffer[ctx.column] != '"')
        return false;
    const std::string_view rest(ctx.rest() + 1, ctx.length - ctx.column - 1);
    const size_t end = rest.find('"');
    if (end == std::string_view::npos || end > TUTACT_TEXT_MOST)
        return false;
    params.text = rest.substr(0, end);
    ctx.column += end + 2;
    return scan(ctx, "%f%n", &params.seconds);
}

// The numbers that the method takes, up to the first that is not one.
void scan_arguments(sTutParseCtx& ctx, sTutParams& params)
{
    for (u32 index = 0; index < std::min<u32>(params.argument_count, MAX_METHOD_ARGUMENTS); ++index) {
        unsigned long value = 0;
        if (!scan(ctx, "%lu%n", &value))
            break;
        params.arguments[index] = static_cast<Word>(value);
    }
}

// "TO" and the name of an object that the world holds already.
bool scan_object(sTutParseCtx& ctx, sTutParams& params)
{
    char word[TUTACT_NAME_MOST + 1] = {};
    if (!scan(ctx, " TO %31s%n", word))
        return false;
    const sWorldSymbol* symbol = world_symbol_find(word);
    if (!symbol || symbol->kind != SymbolKind::Object)
        return refused(ctx, "Could not find object {} for tutorial\n", word);
    params.object = symbol->object;
    return true;
}

bool scan_method(sTutParseCtx& ctx, sTutParams& params)
{
    std::string name, object;
    u32 count = 0;
    if (!scan_name(ctx, name))
        return false;
    const sTutMethodName* method = tutact_find_method(name);
    if (!method)
        return refused(ctx, "Could not find method {} for tutorial\n", name);
    if (!scan(ctx, "%u%n", &count))
        return false;
    const u32 arity = method_arity_table[method->method];
    if (arity != count + 1)
        return refused(ctx, "Incorrect arity ({}) for method {} ({})\n", count + 1, name, arity);
    params.method = method->method;
    params.argument_count = count;
    scan_arguments(ctx, params);
    return scan_object(ctx, params);
}

// The handler of every symbol that reads arguments or changes the flags.
bool tutact_parse_keyword(sSlot& slot, sTutParseCtx& ctx)
{
    sTutParams params;
    switch (ctx.symbol) {
    case SYM_ENABLE:
    case SYM_DISABLE:
        return scan_name(ctx, params.name)
               && add_action(slot, ctx, ctx.symbol == SYM_ENABLE ? ActionType::Enable : ActionType::Disable, params);
    case SYM_WAIT: ctx.flags |= TUTPARSE_WAIT; return true;
    case SYM_HEIGHT: return scan_band(ctx, params) && add_action(slot, ctx, ActionType::Height, params);
    case SYM_SPEED: return scan_band(ctx, params) && add_action(slot, ctx, ActionType::Speed, params);
    case SYM_DIRECTION: return scan_band(ctx, params) && add_action(slot, ctx, ActionType::Direction, params);
    case SYM_WAYPOINT:
        return scan(ctx, "%d %f %f%n", &params.waypoint, &params.distance, &params.hold)
               && add_action(slot, ctx, ActionType::Waypoint, params);
    case SYM_SECS: return scan(ctx, "%f%n", &params.seconds) && add_action(slot, ctx, ActionType::Secs, params);
    case SYM_KEY: return scan_name(ctx, params.name) && add_action(slot, ctx, ActionType::Key, params);
    case SYM_WAVE:
        if (!scan_name(ctx, params.name))
            return false;
        if (params.name.find('.') == std::string::npos)
            params.name += ".wav";
        return add_action(slot, ctx, ActionType::Wave, params);
    case SYM_METHOD: return scan_method(ctx, params) && add_action(slot, ctx, ActionType::Method, params);
    case SYM_NOT: ctx.flags ^= TUTPARSE_NOT; return true;
    case SYM_AND: ctx.flags |= TUTPARSE_CHILD; return true;
    case SYM_COMMENT: ctx.column = ctx.length; return true;
    case SYM_TEXT: return scan_text(ctx, params) && add_action(slot, ctx, ActionType::Text, params);
    case SYM_BREAK: return add_action(slot, ctx, ActionType::Break, params);
    default: return false;  // ACTION: no script may play another
    }
}

// The keyword at the column, perhaps on a later line.
bool match_keyword(sTutParseCtx& ctx, std::string_view keyword)
{
    if (keyword.empty())
        return true;
    for (;;) {
        while (ctx.column < ctx.length && is_blank(ctx.buffer[ctx.column]))
            ++ctx.column;
        if (ctx.column < ctx.length)
            break;
        if (!ctx.read_line())
            return false;
    }
    const std::string_view rest(ctx.rest(), ctx.length - ctx.column);
    if (rest.size() < keyword.size() || compare_letters(rest.substr(0, keyword.size()), keyword) != 0)
        return false;
    if (rest.size() > keyword.size() && !is_blank(rest[keyword.size()]))
        return false;
    ctx.column += keyword.size();
    return true;
}

std::optional<Symbol> find_alternative(sTutParseCtx& ctx, const Alternatives& alternatives, Symbol owner, u32 flags)
{
    for (const Symbol alternative : alternatives) {
        if (match_keyword(ctx, symbols()[alternative].keyword))
            return alternative;
        ctx.symbol = owner;
        ctx.flags = flags;
    }
    return std::nullopt;
}

bool parse_parts(sSlot& slot, sTutParseCtx& ctx, const sTutProduction& production)
{
    const Symbol owner = ctx.symbol;
    const u32 entry_flags = ctx.flags;
    const sSlot entry_slot = slot;
    u32 first_flags = entry_flags;
    sSlot first_slot = entry_slot;
    for (size_t part = 0; part < production.parts.size(); ++part) {
        if (part > 0) {
            const bool attach = production.attach_to_first;
            ctx.flags = (attach ? first_flags : entry_flags) | TUTPARSE_CHILD;
            slot = (attach ? first_slot : entry_slot).last_of_list();
        }
        const u32 part_flags = ctx.flags;
        const std::optional<Symbol> found = find_alternative(ctx, production.parts[part], owner, part_flags);
        if (!found)
            return false;
        ctx.symbol = *found;
        if (!tutact_parse_symbol(slot, ctx))
            return false;  // any failed part fails the statement
        if (part == 0) {
            first_flags = ctx.flags;
            first_slot = slot;
        }
    }
    if (ctx.flags & TUTPARSE_NOT) {
        ctx.flags &= ~TUTPARSE_NOT;
        return true;
    }
    ctx.symbol = SYM_STATEMENT;
    ctx.flags = 0;
    slot = entry_slot.last_of_list();
    return true;
}

bool tutact_parse_symbol(sSlot& slot, sTutParseCtx& ctx)
{
    const sTutSymbol& symbol = symbols()[ctx.symbol];
    if (symbol.has_handler && !tutact_parse_keyword(slot, ctx))
        return false;
    if (symbol.production.parts.empty())
        return true;
    if (ctx.depth >= TUTACT_DEEPEST) {
        if (!std::exchange(ctx.deep_reported, true))
            app_error_box("Tutorial statement nested more than {} deep\n", TUTACT_DEEPEST);
        return false;
    }
    ++ctx.depth;
    const bool parsed = parse_parts(slot, ctx, symbol.production);
    --ctx.depth;
    return parsed;
}

bool only_blanks(const sTutParseCtx& ctx)
{
    return std::all_of(ctx.buffer.begin(), ctx.buffer.begin() + static_cast<std::ptrdiff_t>(ctx.length), is_blank);
}

}  // namespace

const sTutMethodName* tutact_find_method(std::string_view name)
{
    const auto found = std::lower_bound(
        std::begin(METHOD_NAMES), std::end(METHOD_NAMES), name,
        [](const sTutMethodName& entry, std::string_view wanted) { return compare_letters(entry.name, wanted) < 0; });
    return found != std::end(METHOD_NAMES) && compare_letters(found->name, name) == 0 ? found : nullptr;
}

std::unique_ptr<ActionList> tutact_file_read(std::string_view folder, std::string_view file_name)
{
    const std::string path = (std::string(folder) + std::string(file_name)).substr(0, PATH_MOST);
    const Ref<sStream> stream = stream_open(path, STREAM_READ);
    if (!stream)
        return nullptr;
    auto list = std::make_unique<ActionList>();
    sTutParseCtx ctx{.stream = *stream, .path = path};
    sSlot slot = {list.get(), -1};
    while (ctx.read_line()) {
        if (only_blanks(ctx))
            continue;
        ctx.symbol = SYM_STATEMENT;
        ctx.flags = 0;
        if (!tutact_parse_symbol(slot, ctx)) {
            app_error_box("Tutorial Action Parse Error\nFile: {}, Line: {}, Col: {}. Failed to parse action file!\n",
                          file_name, ctx.line, ctx.column + 1);
            tutor_actions_free(list);
            return nullptr;
        }
    }
    return list;
}
