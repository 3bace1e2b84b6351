// The weapon table, from "weapons.dat" and "blast.dat" (docs/formats/weapons.md).
#include "Source/Object/Weapons/WeaponTypes.h"

#include "Source/Core/Folders.h"
#include "Source/Network/Session.h"
#include "Source/World/Loading.h"
#include "Source/World/Random.h"
#include "Source/World/World.h"

namespace {

constexpr std::string_view BOMB_CATEGORY = "BMB";
constexpr std::string_view SEEKER_NAMES[] = {"BEAM", "INFRARED", "RADAR"};

struct {
    std::vector<sWeaponCategory> categories;
    std::vector<sWeaponType> types;
} table;

std::string read_name(sTokenFile& file)
{
    FixedText<33> name{};
    read_value(file, name);
    return std::string(name.view());
}

template <class Row>
u32 row_named(const std::vector<Row>& rows, std::string_view name)
{
    return static_cast<u32>(std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.name == name; })
                            - rows.begin());
}

// A row that is there already keeps its number.
template <class Row>
void store_row(std::vector<Row>& rows, const Row& row)
{
    const u32 number = row_named(rows, row.name);
    rows.resize(std::max<size_t>(rows.size(), number + 1));
    rows[number] = row;
}

// No quantity of a weapon is negative.
template <class... Floats>
bool read_amounts(sTokenFile& file, Floats&... amounts)
{
    constexpr float LARGEST = 1.0e6f;
    if (read_values(file, amounts...) && ((amounts >= 0.0f && amounts <= LARGEST) && ...))
        return true;
    return report_at(file, "Bad weapon value");
}

void read_category(sTokenFile& file)
{
    sWeaponCategory category;
    category.name = read_name(file);
    u32 guidance = 0;
    bool sound = (read_value(file, guidance) && guidance <= static_cast<u32>(Guidance::Guided))
                 || report_at(file, "Bad guidance kind");
    category.guidance = static_cast<Guidance>(guidance);
    read_game_blocks(file, [&](TokenId id) {
        if (id == KR_Armour)
            sound &=
                std::apply([&](auto&... factors) { return read_amounts(file, factors...); }, category.against_armour);
    });
    if (sound)
        store_row(table.categories, category);
}

bool read_seeker(sTokenFile& file, sWeaponType& type)
{
    const auto found = std::find(std::begin(SEEKER_NAMES), std::end(SEEKER_NAMES), read_name(file));
    type.seeker = static_cast<Seeker>(found - SEEKER_NAMES);
    return found != std::end(SEEKER_NAMES) || report_at(file, "Unknown seeker");
}

bool read_effective_classes(sTokenFile& file, sWeaponType& type)
{
    type.effective_classes.clear();
    for (std::string name; !(name = read_name(file)).empty();) {
        type.effective_classes.push_back(classes_find_type(name));
        if (type.effective_classes.back() >= classes_count())
            return report_at(file, fmt::format("Unknown class <{}>", name));
    }
    return true;
}

bool read_type_item(sTokenFile& file, TokenId id, sWeaponType& type)
{
    switch (id) {
    case KR_Common_Category: type.category = row_named(table.categories, read_name(file)); return true;
    case KR_Speed: return read_amounts(file, type.start_speed, type.speed, type.boost_time);
    case KR_Range: return read_amounts(file, type.min_range, type.max_range);
    case KR_Target_Radius: return read_amounts(file, type.dispersion);
    case KR_Wait_For_Period: return read_amounts(file, type.release_interval);
    case KR_Damage: return read_amounts(file, type.damage, type.min_penetration, type.max_penetration);
    case KR_Turn_Rate: return read_amounts(file, type.turn_rate);
    case KR_Sensor: return read_seeker(file, type);
    case KR_Shape: type.shape = read_name(file); return true;
    case KR_Explode: type.explosion = read_name(file); return read_amounts(file, type.explosion_scale);
    case KR_Target_Class: return read_effective_classes(file, type);
    default: return true;
    }
}

// A type with a bad value is left out, or stays as it was.
void read_type_values(sTokenFile& file, sWeaponType type)
{
    bool sound = true;
    read_game_blocks(file, [&](TokenId id) { sound &= read_type_item(file, id, type); });
    if (type.category >= table.categories.size())
        report_at(file, "Unknown weapon category");
    else if (type.speed == 0.0f && !type.is_bomb())
        report_at(file, "A weapon needs a speed");
    else if (weapon_type_named(type.name) >= MAX_WEAPON_TYPES)
        report_at(file, "Too many weapon types");
    else if (sound)
        store_row(table.types, type);
}

void read_definition(sTokenFile& file, TokenId id)
{
    if (id == KR_Common_Category) {
        read_category(file);
    } else if (id == KR_Weapon_Type) {
        sWeaponType type;
        type.name = read_name(file);
        read_type_values(file, type);
    }
}

sWeaponType* read_known_type(sTokenFile& file, TokenId id)
{
    const WeaponType type = id == KR_Weapon_Type ? find_weapon_type(read_name(file)) : NO_WEAPON;
    return type < table.types.size() ? &table.types[type] : nullptr;
}

void read_override(sTokenFile& file, TokenId id)
{
    if (const sWeaponType* type = read_known_type(file, id))
        read_type_values(file, *type);
}

void read_blast(sTokenFile& file, TokenId id)
{
    sWeaponType* type = read_known_type(file, id);
    if (!type)
        return;
    sBlastType blast = {};
    bool sound = read_amounts(file, blast.radius, blast.damage, blast.penetration, blast.push);
    read_game_blocks(file, [&](TokenId item) { blast.crater |= item == KR_Crater; });
    if (sound)
        type->blast = blast;
}

bool read_file(std::string_view name, void (*read)(sTokenFile&, TokenId))
{
    const TokenFilePtr file = stoken_open(data_path(name));
    if (file)
        read_game_blocks(*file, [&](TokenId id) { read(*file, id); });
    return file != nullptr;
}

bool read_needed_file(std::string_view name, void (*read)(sTokenFile&, TokenId))
{
    return read_file(name, read) || report_failure("Couldn't open file <{}>", data_path(name));
}

// The game's type is not yet known while its world loads, but its settings are.
bool is_head_to_head()
{
    const auto settings = net_get_game_settings();
    return settings && settings->type == NetGameType::HeadToHead;
}

}  // namespace

Guidance sWeaponType::guidance() const
{
    return weapon_category_of(*this).guidance;
}

bool sWeaponType::is_bomb() const
{
    return weapon_category_of(*this).name == BOMB_CATEGORY;
}

bool read_weapon_data()
{
    if (!read_needed_file("weapons.dat", read_definition))
        return false;
    if (is_head_to_head())
        read_file("h2hwpns.dat", read_override);
    return read_needed_file("blast.dat", read_blast);
}

void free_weapon_data()
{
    table = {};
}

u32 weapon_type_count()
{
    return static_cast<u32>(table.types.size());
}

const sWeaponType* weapon_type_get(WeaponType type)
{
    return type < table.types.size() ? &table.types[type] : nullptr;
}

const sWeaponCategory& weapon_category_of(const sWeaponType& type)
{
    return table.categories[type.category];
}

WeaponType weapon_type_named(std::string_view name)
{
    return row_named(table.types, name);
}

WeaponType find_weapon_type(std::string_view name)
{
    const WeaponType type = weapon_type_named(name);
    if (type == weapon_type_count())
        app_error_box("Unknown weapon type <{}>", name);
    return type;
}

bool weapon_effective_against(WeaponType type, CommonType target)
{
    const sWeaponType* weapon = weapon_type_get(type);
    return weapon
           && std::any_of(weapon->effective_classes.begin(), weapon->effective_classes.end(),
                          [&](CommonType effective) { return classes_type_is_a(target, effective); });
}

std::optional<float> weapon_draw_penetration(WeaponType type, ArmourType armour)
{
    const sWeaponType* weapon = weapon_type_get(type);
    if (!weapon || armour > ArmourType::Mild)
        return std::nullopt;
    const float drawn = weapon->min_penetration + random_float(weapon->max_penetration - weapon->min_penetration);
    return drawn * weapon_category_of(*weapon).against_armour[static_cast<size_t>(armour)];
}

float weapon_penetration_of_hit(WeaponType type, const sWorld& victim)
{
    const sArmour& armour = victim.armour_all_round();
    return weapon_draw_penetration(type, armour.present ? armour.type : ArmourType::None).value_or(0.0f);
}
