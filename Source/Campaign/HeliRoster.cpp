// "heli.dat": the stable's six helicopters, their fitness and, when written, their crews (docs/formats/teams.md).
#include <algorithm>

#include "Shared/Token/Blocks.h"
#include "Source/Campaign/Crew.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Core/Reports.h"

namespace {

constexpr std::string_view NO_CREW = "empty";

// What the file keeps of a helicopter: the crews and the two words that it writes are dropped.
struct sReadMember {
    StableText name;
    HeliFitness damage_score;
};

bool read_member(sTokenFile& file, sReadMember& member)
{
    i32 score;
    i32 crewed;
    u32 heli;
    FixedText<CREW_TEXT_LENGTH - 1> pilot{}, gunner{};
    if (!read_values(file, member.name, score, pilot, gunner, crewed, heli))
        return false;
    if (score < 0 || score > static_cast<i32>(HeliFitness::NotCapable))
        app_error_box("illegal damage score {} for heli {} ", score, member.name.view());
    member.damage_score = static_cast<HeliFitness>(score);
    return true;
}

// The helicopter as the file has it, with no crew.
void take_read(sFlightMember& member, const sReadMember& read)
{
    flight_member_unseat(member);
    member.name = read.name;
    member.damage_score = read.damage_score;
    member.crewed = false;
    member.heli = 0;
}

std::string_view crew_name(const sCrewRecord* crew)
{
    return crew ? crew->name.view() : NO_CREW;
}

bool write_member(sTokenFile& file, const sFlightMember& member)
{
    return write_values(file, member.name.view(), static_cast<i32>(member.damage_score), crew_name(member.pilot),
                        crew_name(member.gunner), static_cast<i32>(member.crewed), static_cast<i32>(member.heli));
}

}  // namespace

bool heli_roster_read(std::string_view name, std::string_view folder)
{
    const std::string path = std::string(folder) + std::string(name);
    const TokenFilePtr file = stoken_open(path);
    if (!file)
        return report_failure("Unable to open file {} for reading", path);
    std::array<sReadMember, STABLE_SIZE> read{};
    if (!std::ranges::all_of(read, [&](sReadMember& member) { return read_member(*file, member); }))
        return report_failure("Error in file {}", file->where());
    for (size_t index = 0; index < STABLE_SIZE; ++index)
        take_read(flight_roster.stable[index], read[index]);
    return true;
}

bool heli_roster_write(std::string_view name, std::string_view folder)
{
    const std::string path = std::string(folder) + std::string(name);
    const bool written = write_token_file(path, SFT_WRITE_TEXT, 0, 0, [](sTokenFile& file) {
        return std::ranges::all_of(flight_roster.stable,
                                   [&](const sFlightMember& member) { return write_member(file, member); });
    });
    return written || report_failure("Unable to open file {} for writing", path);
}
