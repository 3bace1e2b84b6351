// The flight assignment screen's details: of a helicopter, its fitness, its loadout and its crew; of a crew member,
// his face, his condition and his ratings.
#include <cmath>
#include <string>

#include <fmt/core.h>

#include "Source/Campaign/LoadoutList.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Team/TeamFlights.h"
#include "Source/Screens/Team/TeamScreens.h"

namespace {

constexpr i32 STRING_RATING_ACCURACY = 47, STRING_RATING_REACTIONS = 46, STRING_RATING_FLYING = 45;
constexpr i32 STRING_MORALE = 48, STRING_FATIGUE = 49, STRING_EXPERIENCE = 50;
constexpr i32 STRING_PILOT = 152, STRING_NONE = 154, STRING_GUNNER = 166;
constexpr i32 STRING_READY = 213, STRING_PARTLY_FIT = 164, STRING_UNFIT = 168;
constexpr i32 STRING_HELI_TITLE = 370, STRING_CREW_TITLE = 371, STRING_NAME = 377, STRING_LOADOUT = 378;
constexpr i32 STRING_CALLSIGN = 379;

std::string ratings_text(sCrewRecord& crew)
{
    crew_recalc_ratings(crew);
    const auto line = [](i32 string, float value) {
        return fmt::format("{} {}\n", screens_string(string), std::lrint(value));
    };
    return line(STRING_RATING_ACCURACY, crew.ratings[CREW_GUNNER_RATING].derived)
           + line(STRING_RATING_REACTIONS, crew.ratings[CREW_REACTIONS_RATING].derived)
           + line(STRING_RATING_FLYING, crew.ratings[CREW_PILOT_RATING].derived)
           + line(STRING_EXPERIENCE, crew.experience);
}

// How fit it is to fly.
std::string_view state_text(const sFlightMember& member)
{
    switch (member.damage_score) {
    case HeliFitness::Full: return screens_string(STRING_READY);
    case HeliFitness::Partial: return screens_string(STRING_PARTLY_FIT);
    default: return screens_string(STRING_UNFIT);
    }
}

std::string seat_details(i32 title, sCrewRecord* crew)
{
    if (!crew)
        return fmt::format("{}\n{}\n", screens_string(title), team_screens_empty_seat());
    return fmt::format("{}\n{}\n{}", screens_string(title), crew->call_sign.view(), ratings_text(*crew));
}

}  // namespace

void teamflights_show_heli_details(const sFlightMember& member)
{
    screens_set_text(teamflights_named("gentxtlab"), screens_string(STRING_HELI_TITLE));
    screens_show(teamflights_named("tfcrwface"), false);
    const sLoadout* loadout = member.loadout.empty() ? nullptr : find_heli_loadout(member.loadout.view());
    const std::string loadout_text = loadout ? loadout->display_name : std::string(screens_string(STRING_NONE));
    screens_set_text(get_mode_region_name(DETAILS),
                     fmt::format("{} {}\n[{}]\n\n{}\n  {}\n\n{}\n{}", screens_string(STRING_NAME), member.name.view(),
                                 state_text(member), screens_string(STRING_LOADOUT), loadout_text,
                                 seat_details(STRING_PILOT, member.pilot), seat_details(STRING_GUNNER, member.gunner)));
}

void teamflights_show_crew_details(sCrewRecord& crew)
{
    screens_set_text(teamflights_named("gentxtlab"), screens_string(STRING_CREW_TITLE));
    screens_show(teamflights_named("tfcrwface"), true);
    screens_show_picture_at(teamflights_named("tfcrwface"), crew.face.view());
    crew_recalc_ratings(crew);
    screens_set_text(get_mode_region_name(DETAILS),
                     fmt::format("{} {}\n{} {}\n\n{} {}\n{} {}\n{}", screens_string(STRING_NAME), crew.name.view(),
                                 screens_string(STRING_CALLSIGN), crew.call_sign.view(), screens_string(STRING_MORALE),
                                 std::lrint(crew.spirit), screens_string(STRING_FATIGUE),
                                 std::lrint(CREW_DEFAULT_FITNESS - crew.fitness), ratings_text(crew)));
}
