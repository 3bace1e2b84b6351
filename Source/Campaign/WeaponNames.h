// The names under which the screens show the weapons: "WpnNames.dat" in the GUI folder (docs/formats/weapon-names.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view WEAPON_NAMES_FILE = "WpnNames.dat";
constexpr size_t WEAPON_NAMES_MOST = 130;
constexpr size_t WEAPON_NAME_LENGTH = 64;

struct sWeaponName {
    std::string display;
    std::string internal;
};

inline std::vector<sWeaponName> weapon_name_table;

// A file that cannot be read leaves the table empty.
bool load_weapon_names();
void free_weapon_names();
// By the internal name, in any letter case; none when the table lacks it.
std::optional<std::string_view> get_weapon_display_name(std::string_view internal);
