// The pilots' commentary, "pilotstr.dat" in the GUI folder (docs/formats/campaign-team.md): short comments on a crew
// member's morale, alertness and partner that the personnel screen shows, chosen once a mission.
#include "Source/Campaign/PilotStrings.h"

#include <cmath>

#include "Shared/Token/Values.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"
#include "Source/World/Random.h"

namespace {

constexpr u32 ROLL_SHIFT = 4;  // the generator's low bits are the least random
constexpr i32 PERCENT = 100;

struct sReader {
    sTokenFile& file;
    bool ended;  // the file ran out: nothing more is read

    bool text(std::string& value, size_t longest)
    {
        if (ended || !read_value(file, value))
            return ended = true, value.clear(), false;
        value.resize(std::min(value.size(), longest));
        return true;
    }

    bool number(i32& value)
    {
        if (ended || !read_value(file, value))
            return ended = true, value = 0, false;
        return true;
    }

    void word(std::string_view expected, const std::string& header)
    {
        std::string read;
        if (text(read, PILOT_STRING_LONGEST + 1) && read != expected)
            app_error_box("read {}, was expecting {}, in pilotstr.dat, header {}", read, expected, header);
    }

    void chance(i32& value, const std::string& header)
    {
        if (number(value) && (value < 0 || value > PERCENT))
            app_error_box("illegal percentage {}! pilotstr.dat, header {}", value, header);
    }

    // Over-long ones are reported and left out; at most PILOT_STRINGS_MOST are kept.
    void strings(std::vector<std::string>& kept, const std::string& header)
    {
        i32 count;
        if (!number(count))
            return;
        if (count < 0 || count > static_cast<i32>(PILOT_STRINGS_MOST))
            app_error_box("illegal no of strings {}! pilotstr.dat, header {}", count, header);
        for (i32 index = 0; index < count && !ended; ++index) {
            std::string one;
            if (!text(one, PILOT_STRING_LONGEST + 1))
                return;
            if (one.size() > PILOT_STRING_LONGEST)
                app_error_box("string too big! number {} in {}", index + 1, header);
            else if (kept.size() < PILOT_STRINGS_MOST)
                kept.push_back(std::move(one));
        }
    }
};

void read_ranged(sReader& reader, sPilotCommentSet& entry)
{
    i32 upper;
    reader.text(entry.header, PILOT_HEADER_LENGTH);
    reader.word("Range", entry.header);
    reader.number(entry.lower);
    reader.word("to", entry.header);
    reader.number(upper);  // read and not used
    reader.word("Percent_Chance", entry.header);
    reader.chance(entry.chance, entry.header);
    reader.strings(entry.strings, entry.header);
}

void read_relation(sReader& reader, sPilotRelationSet& entry)
{
    reader.text(entry.header, PILOT_HEADER_LENGTH);
    reader.word("Percent_Chance", entry.header);
    reader.chance(entry.chance, entry.header);
    if (reader.text(entry.master, PILOT_STRING_LONGEST + 1) && entry.master.size() > PILOT_STRING_LONGEST) {
        app_error_box("string too big! master string in {}", entry.header);
        entry.master.clear();
    }
    reader.strings(entry.strings, entry.header);
}

i32 roll()
{
    return static_cast<i32>((random_next() >> ROLL_SHIFT) % PERCENT);
}

i32 pick(size_t count)
{
    return static_cast<i32>((random_next() >> ROLL_SHIFT) % count);
}

// The first entry of the group whose bound lies below the value.
sCrewComment choose_ranged(size_t first, float value)
{
    const float rounded = std::nearbyint(value);
    for (size_t entry = first; entry < PILOT_GROUP_SIZE * (first / PILOT_GROUP_SIZE + 1); ++entry) {
        const sPilotCommentSet& set = pilot_strings.ranged[entry];
        if (static_cast<float>(set.lower) >= rounded)
            continue;
        if (roll() >= set.chance || set.strings.empty())
            return {};
        return {true, static_cast<i32>(entry), pick(set.strings.size())};
    }
    return {};
}

sCrewRelationComment choose_relation(i32 relation)
{
    if (relation == 0)
        return {-1, 0};
    const i32 entry = relation > 0 ? 0 : 1;
    const sPilotRelationSet& set = pilot_strings.relations[static_cast<size_t>(entry)];
    if (roll() >= set.chance || set.strings.empty() || set.master.empty())
        return {-1, 0};
    return {entry, pick(set.strings.size())};
}

const std::string* ranged_string(const sCrewComment& comment)
{
    if (!comment.present || comment.entry < 0 || static_cast<size_t>(comment.entry) >= PILOT_RANGED_ENTRIES)
        return nullptr;
    const auto& strings = pilot_strings.ranged[static_cast<size_t>(comment.entry)].strings;
    return comment.string >= 0 && static_cast<size_t>(comment.string) < strings.size()
               ? &strings[static_cast<size_t>(comment.string)]
               : nullptr;
}

}  // namespace

bool load_pilot_strings()
{
    const TokenFilePtr file = stoken_open(game_folders.gui + std::string(PILOT_STRINGS_FILE));
    if (!file)
        return report_failure("couldnt open pilotstr.dat.");
    pilot_strings = {};
    sReader reader{*file, false};
    for (size_t entry = 0; entry < PILOT_RANGED_ENTRIES; ++entry) {
        if (entry != PILOT_GROUP_SIZE)
            read_ranged(reader, pilot_strings.ranged[entry]);
    }
    for (sPilotRelationSet& relation : pilot_strings.relations)
        read_relation(reader, relation);
    if (reader.ended)
        app_error_box("pilotstr.dat ends too soon");
    pilot_strings.loaded = true;
    return true;
}

void free_pilot_strings()
{
    pilot_strings = {};
}

std::string pilot_format(std::string_view format, std::initializer_list<std::string_view> names)
{
    std::string text;
    auto name = names.begin();
    for (size_t at = 0; at < format.size(); ++at) {
        if (format.substr(at, 2) == "%s" && name != names.end()) {
            text += *name++;
            ++at;
        } else {
            text += format[at];
        }
    }
    return text;
}

void crew_choose_commentary(sCrewRecord& crew)
{
    crew.comments_chosen = 1;
    crew.morale_comment = crew.alertness_comment = {};
    crew.relation_comment = {-1, 0};
    crew.morale_comment = choose_ranged(PILOT_MORALE_FIRST, crew.spirit);
    if (std::nearbyint(crew.fitness) < PILOT_ALERTNESS_COMMENT_BELOW)
        crew.alertness_comment = choose_ranged(PILOT_ALERTNESS_FIRST, crew.fitness);
    crew.relation_comment = choose_relation(crew.pairing_bonus);
}

std::string crew_commentary_text(sCrewRecord& crew)
{
    if (!crew.comments_chosen)
        crew_choose_commentary(crew);
    std::string text;
    const std::string_view name = crew.name.view();
    for (const sCrewComment* comment : {&crew.morale_comment, &crew.alertness_comment}) {
        if (const std::string* format = ranged_string(*comment))
            text += pilot_format(*format, {name}) + "\n";
    }
    const sCrewRelationComment& relation = crew.relation_comment;
    if (relation.entry == 0 || relation.entry == 1) {
        const sPilotRelationSet& set = pilot_strings.relations[static_cast<size_t>(relation.entry)];
        if (relation.string >= 0 && static_cast<size_t>(relation.string) < set.strings.size())
            text += pilot_format(set.master, {name, crew.partner.view()}) + " "
                    + set.strings[static_cast<size_t>(relation.string)] + "\n";
    }
    return text.empty() ? text : "\n\n" + text;
}
