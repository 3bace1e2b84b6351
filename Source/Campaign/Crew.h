// One crew member of a team: a pilot or a gunner with ratings, experience, rank, kills and state, and the layout in
// which team files store one (docs/formats/teams.md).
#pragma once

#include <array>
#include <optional>

#include "SDK/GEN/Base/FixedText.h"
#include "Shared/Token/TokenFile.h"

struct sFlightMember;

constexpr std::string_view CREW_EMPTY_NAME = "dummy";  // an empty crew place, and no partner
constexpr size_t CREW_TEXT_LENGTH = 32;
constexpr size_t CREW_KILL_CLASSES = 11;
constexpr size_t CREW_RATINGS = 3;  // flying, reactions, gunnery
constexpr size_t CREW_PILOT_RATING = 0, CREW_REACTIONS_RATING = 1, CREW_GUNNER_RATING = 2;
constexpr float CREW_RATING_MAX = 100.0f;
constexpr float CREW_DEFAULT_SPIRIT = 50.0f;
constexpr float CREW_DEFAULT_FITNESS = 100.0f;

using CrewText = FixedText<CREW_TEXT_LENGTH - 1>;

struct sCrewRating {
    float derived;  // 0 to 100, from the base and the member's state
    float base;
};

// A comment of the personnel screen, chosen once a mission from the pilots' commentary (PilotStrings.h).
struct sCrewComment {
    bool present;
    i32 entry;   // of the commentary's ranged entries
    i32 string;  // of that entry's strings
};

struct sCrewRelationComment {
    i32 entry;  // -1 none, 0 the positive relation, 1 the negative
    i32 string;
};

struct sCrewRecord {
    CrewText name;
    CrewText face;                     // the portrait: a picture file of the game's folder
    CrewText call_sign;                // the name that the team's screens list him by
    i32 rank;                          // 1 to 7
    i32 award_grade;                   // 1 to 3
    std::array<i32, 2> spare_numbers;  // kept as the team file gives them; nothing reads them
    std::array<sCrewRating, CREW_RATINGS> ratings;
    float spirit;                  // 0 to 100
    float fitness;                 // 0 to 100
    float stored_fitness;          // 0 to 100
    double fitness_time;           // campaign clock seconds when the stored fitness was set; a float in the file
    i32 temperament;               // 1 to 4, for the pairing
    float experience;              // 0 to 100
    i32 asleep_since, rest_until;  // whole campaign seconds, 0 for none
    i32 missions_flown;
    i32 last_score;  // -10, -5, 0, 5 or 10
    i32 previous_score;
    i32 mission_score;  // credited by the kill bookkeeping during a mission
    std::array<u32, CREW_KILL_CLASSES> kills;
    i32 missing;
    i32 killed;
    sFlightMember* flight;  // the helicopter that carries him in the mission: flight_member_link (FlightRoster.h)
    i32 talked_to;          // encouraged or disciplined; cleared after each campaign mission
    i32 comments_chosen;    // cleared at mission start and when a campaign team is read
    sCrewComment morale_comment, alertness_comment;  // not saved
    sCrewRelationComment relation_comment;
    i32 lost_with_heli;  // this mission
    i32 second_penalty;  // this mission
    i32 pairing_bonus;   // of the last pair, -10 to 10: by its sign, how he gets on with the partner
    CrewText partner;
};

// From the base ratings, experience, fitness and spirit; each 0 to 100.
void crew_recalc_ratings(sCrewRecord& crew);
// The same with a further term added to the factor.
void crew_derive_ratings(sCrewRecord& crew, float factor);

// The layout of team files. A read that fails leaves the record partly filled: read into a copy.
bool crew_record_read(sCrewRecord& crew, sTokenFile& file);
bool crew_record_write(const sCrewRecord& crew, sTokenFile& file);
// The shorter layout of the crew roster "team\crew.crw", over the roster's defaults.
bool crew_file_record_read(sTokenFile& file, sCrewRecord& crew);

// The GUI's name of a rank (1 to 7) or a level (1 to 3); none for another number.
std::optional<std::string_view> crew_rank_text(i32 rank);
std::optional<std::string_view> crew_morale_text(i32 level);

// An empty crew place.
sCrewRecord crew_empty_place();
bool crew_is_empty_place(const sCrewRecord& crew);
// A place of the team that holds no member: never filled, or its member was killed. A recruit may take it.
bool crew_place_vacant(const sCrewRecord& crew);
// A member in a place, neither missing nor killed: one whose condition the campaign's clock carries on.
bool crew_is_at_hand(const sCrewRecord& crew);
// A member who sleeps: since a time of the campaign's clock.
bool crew_is_asleep(const sCrewRecord& crew);
// A member who could take a seat: at hand, awake, and on no flight.
bool crew_is_free(const sCrewRecord& crew);
