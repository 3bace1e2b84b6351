// The loadouts that the screens offer for the player's helicopters: those of the "VORLAK" category of "heliwpns.dat",
// with the names that the screens show and their pictures.
#include "Source/Campaign/LoadoutList.h"

#include <algorithm>

#include "Platform/Text.h"
#include "Source/Campaign/WeaponNames.h"
#include "Source/Core/Folders.h"
#include "Source/World/Loading.h"

namespace {

constexpr size_t CATEGORY_NAME_LENGTH = 31;
constexpr std::string_view PICTURE_EXTENSION = ".ace";

bool read_text(sTokenFile& file, std::string& text, size_t most)
{
    std::string read;
    if (!read_value(file, read))
        return false;
    text = read.substr(0, most);
    return true;
}

void read_weapon(sTokenFile& file, sLoadoutWeapon& slot)
{
    read_game_blocks(file, [&](TokenId id) {
        if (id == KR_Weapon_Type && read_text(file, slot.weapon, LOADOUT_TEXT_LENGTH)) {
            std::ranges::transform(slot.weapon, slot.weapon.begin(),
                                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
            slot.display = get_weapon_display_name(slot.weapon).value_or(slot.weapon);
        } else if (id == KR_Num_Carried) {
            read_value(file, slot.count);
        }
    });
}

void read_loadout(sTokenFile& file)
{
    sLoadout loadout{};
    size_t slots = 0;
    read_game_blocks(file, [&](TokenId id) {
        switch (id) {
        case KR_Name: read_text(file, loadout.name, LOADOUT_TEXT_LENGTH); break;
        case KR_DisplayName: read_text(file, loadout.display_name, LOADOUT_TEXT_LENGTH); break;
        case KR_Graphic_File:
            if (read_text(file, loadout.picture, LOADOUT_PICTURE_LENGTH))
                loadout.picture += PICTURE_EXTENSION;
            break;
        case KR_Weapon_data:
            if (slots < LOADOUT_STATIONS)
                read_weapon(file, loadout.weapons[slots++]);
            break;
        default: break;
        }
    });
    heli_loadouts.push_back(std::move(loadout));
}

void read_category(sTokenFile& file)
{
    std::string name;
    if (!read_text(file, name, CATEGORY_NAME_LENGTH) || name != LOADOUT_CATEGORY)
        return;
    read_game_blocks(file, [&](TokenId id) {
        if (id == KR_WeaponLoadOut)
            read_loadout(file);
    });
}

}  // namespace

void load_heli_weapons()
{
    const TokenFilePtr file = stoken_open(data_path("heliwpns.dat"));
    if (!file)
        return;
    read_game_blocks(*file, [&](TokenId id) {
        if (id == KR_Common_Category)
            read_category(*file);
    });
}

void free_heli_weapons()
{
    heli_loadouts.clear();
}

const sLoadout* heli_loadout_named(std::string_view name)
{
    const auto found =
        std::ranges::find_if(heli_loadouts, [&](const sLoadout& loadout) { return equal_nocase(loadout.name, name); });
    return found == heli_loadouts.end() ? nullptr : &*found;
}

const sLoadout* find_heli_loadout(std::string_view name)
{
    if (heli_loadouts.empty())
        return nullptr;
    const sLoadout* found = heli_loadout_named(name);
    return found ? found : &heli_loadouts.front();
}
