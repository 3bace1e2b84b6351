// The helicopters' weapon loadouts and categories as their files give them, and their pylons laid out.
#include "SDK/GEN/Base/Fatal.h"
#include "Source/Core/Folders.h"
#include "Source/Object/Weapons/Loadouts.h"
#include "Source/World/Loading.h"

namespace {

struct sListedPylon {
    Vec3 position;
    bool mirrored;
};

std::vector<sHeliWeaponCategory> categories;

bool read_text(sTokenFile& file, std::string& text)
{
    FixedText<32> read{};
    const bool found = read_value(file, read);
    text = read.view();
    return found;
}

bool read_yes(sTokenFile& file)
{
    std::string answer;
    return read_text(file, answer) && (answer == "y" || answer == "Y");
}

bool read_angles(sTokenFile& file, sAngleRange& range)
{
    const bool found = read_values(file, range.lowest, range.highest);
    range = {radians(range.lowest), radians(range.highest)};
    return found;
}

bool read_station_type(sTokenFile& file, sHeliWeaponData& station)
{
    std::string name;
    read_text(file, name);
    station.type = weapon_type_named(name);
    station.mirrored = read_yes(file);
    station.keep_shape = read_yes(file);
    return true;
}

bool read_station_item(sTokenFile& file, TokenId id, sHeliWeaponData& station)
{
    switch (id) {
    case KR_Weapon_Type: return read_station_type(file, station);
    case KR_Num_Carried: return read_value(file, station.shots) && station.shots >= 0 && station.shots <= MAX_SHOTS;
    case KR_Yaw: return read_angles(file, station.yaw);
    case KR_Pitch: return read_angles(file, station.pitch);
    case KR_Fire_Offset: return read_value(file, station.fire_offset);
    case KR_Muzzle_Offset: return read_value(file, station.muzzle_offset);
    case KR_Shape: return read_text(file, station.shape);
    case KR_BurstLimit: return read_value(file, station.burst_limits.emplace_back()) && station.burst_limits.back() > 0;
    default: return true;
    }
}

bool read_station(sTokenFile& file, sHeliWeaponData& station)
{
    bool sound = true;
    return read_game_blocks(file, [&](TokenId id) { sound &= read_station_item(file, id, station); }) && sound
           && weapon_type_get(station.type);
}

void read_loadout(sTokenFile& file, sHeliWeaponCategory& category)
{
    sHeliLoadout loadout;
    bool sound = true, first = true;
    read_game_blocks(file, [&](TokenId id) {
        if (std::exchange(first, false))
            sound = id == KR_Name && read_text(file, loadout.name);
        else if (id == KR_Weapon_data)
            sound &= read_station(file, loadout.stations.emplace_back());
    });
    if (sound && !first)
        category.loadouts.push_back(std::move(loadout));
    else
        app_error_box("Error reading heliwpns.dat Line <{}>", file.line());
}

// False unless the gun comes first and alone, the rest come in pairs, and every loadout fits them.
bool lay_out_pylons(sHeliWeaponCategory& category, const std::vector<sListedPylon>& listed)
{
    const size_t count = listed.empty() ? 0 : 2 * listed.size() - 1;
    category.pylons.resize(count);
    for (size_t pylon = 0; pylon < listed.size(); ++pylon) {
        const auto& [position, mirrored] = listed[pylon];
        if (mirrored != (pylon != GUN_SLOT))
            return false;
        category.pylons[pylon] = position;
        if (mirrored)
            category.pylons[count - pylon] = {-position.x, position.y, position.z};
    }
    return count <= MAX_WEAPON_SLOTS && std::ranges::all_of(category.loadouts, [&](const sHeliLoadout& loadout) {
               return loadout.stations.size() <= listed.size()
                      && (loadout.stations.empty() || !loadout.stations[GUN_SLOT].mirrored);
           });
}

void read_category(sTokenFile& file)
{
    std::string name;
    if (!read_text(file, name))
        app_error_box("Couldn't read name after LOAD_COMMON_CATEGORY in heliwpns.dat LINE<{}>", file.line());
    sHeliWeaponCategory category = {classes_find_type(name), {}, {}};
    std::vector<sListedPylon> listed;
    read_game_blocks(file, [&](TokenId id) {
        Vec3 position = {};
        if (id == KR_Pylon && read_value(file, position))
            listed.push_back({position, read_yes(file)});
        else if (id == KR_WeaponLoadOut)
            read_loadout(file, category);
        else
            app_error_box("Expecting KR_PYLON or KR_WEAPON_LOADOUT heliwpns.dat LINE<{}>", file.line());
    });
    if (lay_out_pylons(category, listed))
        categories.push_back(std::move(category));
    else
        report_at(file, fmt::format("The pylons and loadouts of <{}> do not fit", name));
}

}  // namespace

const sHeliLoadout* sHeliWeaponCategory::find_loadout(std::string_view name) const
{
    const auto found = std::ranges::find(loadouts, name, &sHeliLoadout::name);
    return found == loadouts.end() ? nullptr : &*found;
}

bool read_heli_weapons()
{
    heli_weapons_tidyup();
    const TokenFilePtr file = stoken_open(data_path("heliwpns.dat"));
    world_log("Reading Comments");
    TokenId first;
    if (!file || !file->read_blockid(first) || (first != TK_comment && first != TK_UNKNOWN) || !file->read_end_block())
        fatal_error("ERROR READING HELIWPNS.DAT");
    read_game_blocks(*file, [&](TokenId id) {
        if (id != KR_Common_Category)
            app_error_box("Expecting KR_Common_Category in helwpns.dat LINE<{}>", file->line());
        read_category(*file);
    });
    return true;
}

void heli_weapons_tidyup()
{
    categories = {};
}

const sHeliWeaponCategory* heli_weapon_category(CommonType type)
{
    const auto found = std::ranges::find(categories, type, &sHeliWeaponCategory::common_type);
    return found == categories.end() ? nullptr : &*found;
}
