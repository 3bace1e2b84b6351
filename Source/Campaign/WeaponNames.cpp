// The names under which the screens show the weapons: "WpnNames.dat" in the GUI folder (docs/formats/weapon-names.md).
#include "Source/Campaign/WeaponNames.h"

#include <algorithm>

#include "Platform/Text.h"
#include "Source/Core/Folders.h"
#include "Source/World/Loading.h"

namespace {

bool read_pair(sTokenFile& file, std::vector<sWeaponName>& names)
{
    std::string display, internal;
    if (!read_values(file, display, internal))
        return report_at(file, "Cannot read a weapon's names");
    if (names.size() < WEAPON_NAMES_MOST)
        names.push_back({display.substr(0, WEAPON_NAME_LENGTH), internal.substr(0, WEAPON_NAME_LENGTH)});
    return true;
}

}  // namespace

bool load_weapon_names()
{
    weapon_name_table.clear();
    const std::string path = game_folders.gui + std::string(WEAPON_NAMES_FILE);
    const TokenFilePtr file = stoken_open(path);
    if (!file)
        return report_failure("Unable to open file {}", path);
    std::vector<sWeaponName> names;
    const bool whole = read_blocks(*file, [&](TokenId id) { return id != KR_Name || read_pair(*file, names); });
    if (!whole)
        return report_failure("Cannot read end of block in {}", path);
    weapon_name_table = std::move(names);
    return true;
}

void free_weapon_names()
{
    weapon_name_table.clear();
}

std::optional<std::string_view> get_weapon_display_name(std::string_view internal)
{
    const auto found = std::ranges::find_if(
        weapon_name_table, [&](const sWeaponName& name) { return equal_nocase(name.internal, internal); });
    if (found == weapon_name_table.end())
        return std::nullopt;
    return found->display;
}
