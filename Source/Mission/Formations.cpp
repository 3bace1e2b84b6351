// The named formations of helicopter groups, from "formatn.dat" (docs/formats/helicopters.md).
#include "Source/Mission/Formations.h"

#include "Platform/Text.h"
#include "SDK/GEN/Maths/Scalar.h"
#include "Source/World/Loading.h"

namespace {

std::vector<sFormationOffsets> formations;

void read_places(sTokenFile& file, sFormationOffsets& formation)
{
    world_log("Reading formation offsets");
    for (sFormationPlace& place : formation.places) {
        const bool has_distance = read_value(file, place.distance);
        if (!has_distance || !read_value(file, place.bearing)) {
            app_error_box("init_formation_data: bad {} in <{}>", has_distance ? "angle" : "distance",
                          formation.name.view());
            return;
        }
        place.bearing = radians(place.bearing);
    }
    world_log("Formation offsets for <{}> read OK", formation.name.view());
}

sFormationOffsets read_formation(sTokenFile& file)
{
    sFormationOffsets formation{};
    world_log("Reading formation name");
    if (!read_value(file, formation.name))
        app_error_box("Formation load error - cannot read name");
    else if (formation_offsets_find(formation.name))
        app_error_box("name {} already used", formation.name.view());
    else
        world_log("Read formation name <{}>", formation.name.view());
    read_places(file, formation);
    return formation;
}

std::optional<u32> read_formation_count(sTokenFile& file, TokenId id, std::string_view path)
{
    u32 count;
    if (id != KR_Number) {
        app_error_box("formation data file <{}> - cannot find number of formations", path);
        return std::nullopt;
    }
    world_log("Reading number of formations");
    if (!read_value(file, count)) {
        app_error_box("formation data file <{}> - cannot read number of formations", path);
        return std::nullopt;
    }
    if (count == 0)
        app_error_box("Need at least one formation!");
    world_log("Number of formations is <{}>", count);
    return count;
}

}  // namespace

void init_formation_data(std::string_view path)
{
    if (!formations.empty())
        return;
    world_log("Attempting to open formation file <{}>", path);
    const TokenFilePtr file = stoken_open(path);
    if (!file) {
        app_error_box("Cannot open formation offset data file <{}>", path);
        return;
    }
    world_log("<{}> opened OK", path);

    std::optional<u32> declared;
    u32 found = 0;
    const bool whole = read_blocks(*file, [&](TokenId id) {
        if (!declared)
            declared = read_formation_count(*file, id, path);
        else if (found++ < *declared)
            formations.push_back(read_formation(*file));
        return true;
    });
    if (!whole)
        app_error_box("formation data file <{}> - cannot read end of block", path);
    if (found == declared.value_or(0))
        world_log("Finished reading formation file <{}> \n", path);
    else
        app_error_box("init_formation_data : mismatch between expected and actual number of formations");
}

void formation_offsets_tidyup()
{
    formations.clear();
}

const sFormationOffsets* formation_offsets_get(u32 index)
{
    return index < formations.size() ? &formations[index] : nullptr;
}

std::optional<u32> formation_offsets_find(std::string_view name)
{
    for (u32 index = 0; index < formations.size(); ++index) {
        if (equal_nocase(formations[index].name, name))
            return index;
    }
    return std::nullopt;
}
