// One crew member of a team: a pilot or a gunner with ratings, experience, rank, kills and state, and the layout in
// which team files store one (docs/formats/teams.md).
#include "Source/Campaign/Crew.h"

#include <algorithm>

#include "Shared/Token/Values.h"
#include "Source/Core/GuiStrings.h"

namespace {

constexpr float EXPERIENCE_WEIGHT = 0.1f;
constexpr float STATE_WEIGHT = 0.2f;  // of fitness and spirit, each from 50
constexpr float STATE_MIDDLE = 50.0f;
constexpr i32 RANK_STRINGS = 51, MORALE_STRINGS = 58;  // GUI strings before the first of each
constexpr i32 HIGHEST_RANK = 7, HIGHEST_LEVEL = 3;

std::optional<std::string_view> gui_text(i32 first, i32 number, i32 highest)
{
    const char* text = number >= 1 && number <= highest ? get_gui_string(first + number) : nullptr;
    return text ? std::optional<std::string_view>(text) : std::nullopt;
}

// A negative factor takes that many percent off; a positive one moves that many percent of the way to 100.
float derive(float base, float factor)
{
    const float derived = factor < 0.0f ? base + base * 0.01f * factor : base + (1.0f - base * 0.01f) * factor;
    return std::clamp(derived, 0.0f, CREW_RATING_MAX);
}

bool read_texts(sTokenFile& file, sCrewRecord& crew)
{
    return read_values(file, crew.name, crew.face, crew.call_sign);
}

bool read_state(sTokenFile& file, sCrewRecord& crew)
{
    auto& [r1, r2, r3] = crew.ratings;
    float fitness_time = 0.0f;
    const bool read =
        read_values(file, crew.rank, crew.award_grade, crew.spare_numbers, r1.base, r2.base, r3.base, crew.spirit,
                    crew.stored_fitness, crew.fitness, fitness_time, crew.temperament, crew.experience);
    crew.fitness_time = fitness_time;
    return read;
}

bool read_record(sTokenFile& file, sCrewRecord& crew)
{
    return read_values(file, crew.missions_flown, crew.last_score, crew.previous_score, crew.missing, crew.killed,
                       crew.kills, crew.asleep_since, crew.rest_until, crew.talked_to, crew.pairing_bonus,
                       crew.partner);
}

}  // namespace

void crew_derive_ratings(sCrewRecord& crew, float factor)
{
    for (sCrewRating& rating : crew.ratings)
        rating.derived = derive(rating.base, factor);
}

void crew_recalc_ratings(sCrewRecord& crew)
{
    crew_derive_ratings(crew, crew.experience * EXPERIENCE_WEIGHT + (crew.fitness - STATE_MIDDLE) * STATE_WEIGHT
                                  + (crew.spirit - STATE_MIDDLE) * STATE_WEIGHT);
}

bool crew_record_read(sCrewRecord& crew, sTokenFile& file)
{
    if (!read_texts(file, crew) || !read_state(file, crew) || !read_record(file, crew))
        return false;
    crew_recalc_ratings(crew);
    return true;
}

bool crew_record_write(const sCrewRecord& crew, sTokenFile& file)
{
    const auto& [r1, r2, r3] = crew.ratings;
    return write_values(file, crew.name.view(), crew.face.view(), crew.call_sign.view(), crew.rank, crew.award_grade,
                        crew.spare_numbers, r1.base, r2.base, r3.base, crew.spirit, crew.stored_fitness, crew.fitness,
                        static_cast<float>(crew.fitness_time), crew.temperament, crew.experience)
           && write_values(file, crew.missions_flown, crew.last_score, crew.previous_score, crew.missing, crew.killed,
                           crew.kills, crew.asleep_since, crew.rest_until, crew.talked_to, crew.pairing_bonus,
                           crew.partner.view());
}

bool crew_file_record_read(sTokenFile& file, sCrewRecord& crew)
{
    crew = crew_empty_place();
    crew.name = "";
    auto& [r1, r2, r3] = crew.ratings;
    return read_texts(file, crew)
           && read_values(file, crew.rank, crew.award_grade, r1.base, r2.base, r3.base, crew.temperament,
                          crew.experience);
}

std::optional<std::string_view> crew_rank_text(i32 rank)
{
    return gui_text(RANK_STRINGS, rank, HIGHEST_RANK);
}

std::optional<std::string_view> crew_morale_text(i32 level)
{
    return gui_text(MORALE_STRINGS, level, HIGHEST_LEVEL);
}

sCrewRecord crew_empty_place()
{
    sCrewRecord crew{};
    crew.name = CREW_EMPTY_NAME;
    crew.partner = CREW_EMPTY_NAME;
    crew.spirit = CREW_DEFAULT_SPIRIT;
    crew.fitness = crew.stored_fitness = CREW_DEFAULT_FITNESS;
    return crew;
}

bool crew_is_empty_place(const sCrewRecord& crew)
{
    return crew.name.view() == CREW_EMPTY_NAME;
}

bool crew_place_vacant(const sCrewRecord& crew)
{
    return crew_is_empty_place(crew) || crew.killed != 0;
}

bool crew_is_at_hand(const sCrewRecord& crew)
{
    return !crew_is_empty_place(crew) && !crew.missing && !crew.killed;
}

bool crew_is_asleep(const sCrewRecord& crew)
{
    return crew.asleep_since != 0;
}

bool crew_is_free(const sCrewRecord& crew)
{
    return crew_is_at_hand(crew) && !crew_is_asleep(crew) && !crew.flight;
}
