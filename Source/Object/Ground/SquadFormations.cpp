// The squads' named formations, from "formatn.saf" (docs/formats/ground-forces.md).
#include "Source/Object/Ground/SquadFormations.h"

#include <functional>

#include "Source/Core/Folders.h"
#include "Source/World/Geometry.h"
#include "Source/World/Loading.h"

namespace {

constexpr Vec2 COLUMN_STEP = {0.0f, -20.0f};

std::vector<sSquadFormation> formations;

bool read_formation(sTokenFile& file, sSquadFormation& formation)
{
    FixedText<32> name{};
    if (!read_or_report(file, "Cannot read formation name", name))
        return false;
    formation.name = name.view();
    read_game_blocks(file, [&](TokenId id) {
        Vec2 place;
        if (id != KR_Position)
            report_at(file, fmt::format("<{}> is no item of a formation", stoken_id_to_name(id)));
        else if (formation.places.size() >= MOST_FORMATION_PLACES)
            report_at(file, fmt::format("Formation <{}> has more than {} places", name.view(), MOST_FORMATION_PLACES));
        else if (read_or_report(file, "Cannot read formation place", place))
            formation.places.push_back(place);
    });
    return !formation.places.empty() || report_at(file, fmt::format("Formation <{}> has no places", name.view()));
}

bool read_file(std::string_view path, const std::function<void(sSquadFormation&)>& take)
{
    return read_game_file(path, [&](sTokenFile& file, TokenId id) {
        if (sSquadFormation formation; id == KR_Formation && read_formation(file, formation))
            take(formation);
    });
}

Vec2 place_of(const sSquadFormation* formation, size_t slot)
{
    if (!formation)
        return COLUMN_STEP * static_cast<float>(slot);
    const std::vector<Vec2>& places = formation->places;
    if (slot < places.size())
        return places[slot];
    const Vec2 last = places.back();
    const Vec2 step = places.size() > 1 ? last - places[places.size() - 2] : COLUMN_STEP;
    return last + step * static_cast<float>(slot + 1 - places.size());
}

}  // namespace

bool squad_formations_read()
{
    formations.clear();
    return read_file(data_path("formatn.saf"), [](sSquadFormation& formation) {
        if (squad_formation_find(formation.name))
            app_error_box("Formation <{}> is named twice", formation.name);
        else
            formations.push_back(std::move(formation));
    });
}

void squad_formations_free()
{
    formations = {};
}

const sSquadFormation* squad_formation_find(std::string_view name)
{
    for (const sSquadFormation& formation : formations) {
        if (formation.name == name)
            return &formation;
    }
    return nullptr;
}

Vec3 squad_formation_place(const sSquadFormation* formation, size_t slot, const Vec3& leader, float heading)
{
    const Vec2 place = place_of(formation, slot);
    const Vec3 ahead = heading_vector(heading), right = {ahead.z, 0.0f, -ahead.x};
    return leader + right * place.x + ahead * place.y;
}

bool read_formation_file_named(std::string_view path, std::vector<std::string>& names)
{
    return read_file(path, [&](sSquadFormation& formation) { names.push_back(formation.name); });
}
