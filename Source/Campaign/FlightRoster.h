// The flight roster: the stable of six helicopters, each with a pilot and a gunner of the loaded team, put into the
// mission's flights by the names that the mission file gives, and bound to the helicopters when they load.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "SDK/GEN/Base/FixedText.h"
#include "SDK/GEN/Objects/ObjectTable.h"

struct sCrewRecord;
struct sGuiPlayerHeli;

constexpr size_t STABLE_SIZE = 6;
constexpr size_t STABLE_TEXT_LENGTH = 63;
constexpr u32 FLIGHT_LABEL_FIRST = 125;  // the GUI string of the first flight's label

// Fitness of a stable helicopter. A helicopter not mission capable flies no mission.
enum class HeliFitness : i32 { Full, Partial, NotCapable };
// What the campaign's repairs say of a stable helicopter.
enum class StableState : i32 { Available, Recovering, Lost };

using StableText = FixedText<STABLE_TEXT_LENGTH>;

struct sFlightMember {
    StableText name;
    HeliFitness damage_score;
    sCrewRecord* pilot;
    sCrewRecord* gunner;
    bool crewed;  // from a loaded team
    Handle heli;  // bound to it in the running mission
    const sGuiPlayerHeli* entry;
    StableText loadout;
    StableText heli_name;
    bool is_player;
    bool eligible;  // its loadout can be armed
    StableState state;
};

struct sFlight {
    std::vector<sFlightMember*> members;
    std::vector<std::string> squads;  // the names of the squads carried from the start
    std::string name;                 // the mission's helicopter group
    std::string label;                // "FLIGHT 1", ...
};

// A squad that a helicopter group of the mission carries from the start.
struct sTransitSquad {
    std::string squad;
    std::string group_name;
};

struct sFlightRosterState {
    std::array<sFlightMember, STABLE_SIZE> stable;
    std::optional<std::vector<sFlight>> flights;  // none until built
    std::vector<Handle> removals;                 // helicopters to take out of the world
    std::vector<sTransitSquad> transit_squads;    // of the mission
};

inline sFlightRosterState flight_roster{};

void flight_roster_assign_helis();
void flight_roster_build();
// True when every member of every flight has a pilot and a gunner; it then makes the first member the player's.
bool flight_roster_set_player();
bool flight_roster_is_empty(size_t flight);
void flight_roster_free();
// Over a mission's set-up.
void flight_roster_reset_links();
// A helicopter of the mission takes its place by its name: the member that it flies as, or none when the roster has no
// place for it, and it is taken out of the world once the mission has loaded.
sFlightMember* flight_roster_bind_heli(Handle heli, std::string_view name);
void flight_roster_remove_listed();
// At the end of the game.
void flight_roster_tidy();

// A crew place and the flight member that carries him point at each other: the member's seat and the crew's
// `flight`. These three alone change the link, and always both of its sides. A crew place linked elsewhere, and one
// that held the seat, leave their flights first.
enum class CrewSeat { Pilot, Gunner };
void flight_member_link(sFlightMember& member, CrewSeat seat, sCrewRecord& crew);
// Off the flight member that he flies in, if any. Harmless for a copy of a record: only a seat that holds this very
// record is emptied.
void flight_member_unlink(sCrewRecord& crew);
// Both of the member's seats emptied.
void flight_member_unseat(sFlightMember& member);

// "heli.dat": folder + name.
bool heli_roster_read(std::string_view name, std::string_view folder);
bool heli_roster_write(std::string_view name, std::string_view folder);
