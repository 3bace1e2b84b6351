// Helicopters in world and mission files (docs/formats/helicopters.md), and their set-up once those have loaded.
#include "Source/Object/Heli/HeliFile.h"

#include "Source/Audio/Radio.h"
#include "Source/Mission/GroupMethods.h"
#include "Source/Network/Session.h"
#include "Source/Object/Effects/NavigationLight.h"
#include "Source/Object/Heli/EngineSound.h"
#include "Source/Object/Weapons/Loadouts.h"
#include "Source/World/Ground.h"
#include "Source/World/Loading.h"
#include "Source/World/Random.h"
#include "Source/World/WorldFile.h"

namespace {

constexpr std::string_view DEFAULT_LOADOUT = "Anti-Armor";
constexpr std::string_view COOP_PLAYER_PREFIX = "PlayerGroup", COOP_GROUP = "Group1";
constexpr float LONGEST_START_DELAY = 10.0f;

sDefaultNames default_names = {"heli", 1000};

bool heli_bind_type(sHelis& heli)
{
    heli.type = heli_type_find(heli.common.type);
    if (!heli.type)
        return false;
    heli.flier.limits = heli.type->limits;
    heli.landing_offset = heli.gear_up ? heli.type->gear_up : heli.type->gear_down;
    heli.fuel = heli.type->full_fuel;
    heli_load_engine_sounds(heli);
    return true;
}

}  // namespace

void heli_stand_on_ground(sHelis& heli)
{
    heli.ground_height = ground_height_at(heli.position.x, heli.position.z);
    heli.position.y = heli.ground_height - heli.landing_offset.height;
    heli.start_position = heli.matrix.position = heli.position;
    world_place_shape(heli, heli.matrix);
}

namespace {

void give_weapon_system(sHelis& heli)
{
    if (!heli.weapon_system && !loading_reference_objects)
        heli.weapon_system = handle_send(form_Weapon_System, MSG_CREATE_INSTANCE);
}

void read_heli_item(sHelis& heli, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Weapon_System:
        give_weapon_system(heli);
        if (!read_value(file, heli.loadout_name))
            heli.loadout_name = DEFAULT_LOADOUT;
        break;
    case KR_GroupName:
        world_log("Reading heli group name");
        read_value(file, heli.group_name);
        if (net_is_coop_game() && heli.name().starts_with(COOP_PLAYER_PREFIX))
            heli.group_name = COOP_GROUP;
        world_log("Read heli group name <{}>", heli.group_name.view());
        break;
    case KR_Sensor:
        if (FixedText<32> name{}; read_value(file, name))
            heli.sensor = sensor_match_name(name);
        break;
    default: app_error_box("CAUTION:<{}> is invalid at this class level ", stoken_id_to_name(id)); break;
    }
}

void heli_default_name(sHelis& heli)
{
    world_give_default_name(heli, default_names);
}

bool join_group(sHelis& heli)
{
    const Handle group = heli.group_name.view() == NO_GROUP_NAME ? 0 : world_find_object(heli.group_name);
    return handle_send(group, MSG_IS_GROUP_AI) && handle_send(group, MSG_GROUP_ADD_HELI, heli.handle);
}

void create_nav_lights(sHelis& heli)
{
    constexpr Colour COLOURS[NAV_LIGHT_COUNT] = {0xFF9B0000, 0xFF009B00, 0xFFC8C89B};
    const sHeliType& type = *heli.type;
    for (size_t i = 0; i < NAV_LIGHT_COUNT; ++i) {
        obj_delete(heli.nav_lights[i]);
        heli.nav_lights[i] = nav_light_create(heli.handle, type.nav_light_positions[i], COLOURS[i],
                                              type.nav_lights_flash, type.nav_light_period);
    }
}

}  // namespace

bool heli_load(sHelis& heli, sTokenFile& file)
{
    world_log("Loading heli data");
    bool own_item_read = false;
    const bool whole = read_game_blocks(file, [&](TokenId id) {
        if (!is_form_token(id)) {
            own_item_read = true;
            return read_heli_item(heli, file, id);
        }
        if (own_item_read)
            app_error_box("CAUTION: Should have already read <{}> information.", stoken_id_to_name(id));
        if (!load_form_part(heli, file, id))
            app_error_box("Heli is not a subclass of {}", stoken_id_to_name(id));
    });

    if (heli_bind_type(heli))
        heli_stand_on_ground(heli);
    else if (!loading_reference_objects)
        report_at(file, fmt::format("<{}> is no type of helicopter", classes_get_type_name(heli.common.type)));
    return whole;
}

bool heli_save(sHelis& heli, sTokenFile& file)
{
    const sSensorType* sensor = sensor_get_type(heli.sensor);
    return write_form_block(heli, file, form_Helis, [&] {
        return (!heli.group || write_item(file, KR_GroupName, heli.group_name.view()))
               && (heli.loadout_name.empty() || write_item(file, KR_Weapon_System, heli.loadout_name.view()))
               && (!sensor || write_item(file, KR_Sensor, std::string_view(sensor->name)));
    });
}

bool heli_copy_from(sHelis& heli, const sBase& base_source)
{
    const auto& source = static_cast<const sHelis&>(base_source);
    const bool copied = form_send(heli, form_Mobile, MSG_COPY_FROM, source);
    if (heli.damage && source.damage && heli.damage_form == form_Helis && source.damage_form == form_Helis)
        *static_cast<sHeliDamage*>(heli.damage) = *static_cast<const sHeliDamage*>(source.damage);
    heli.loadout_name = source.loadout_name;
    if (!heli.loadout_name.empty())
        give_weapon_system(heli);
    const bool typed = heli_bind_type(heli);
    if (!world_is_copying_reference()) {
        heli_default_name(heli);
        if (typed)
            heli_stand_on_ground(heli);  // on its gear, as a loaded one stands
    }
    return copied;
}

void heli_resolve_refs(sHelis& heli)
{
    form_send(heli, form_Mobile, MSG_RESOLVE_REFS);
    if (!heli.type)
        return;
    if (!join_group(heli))
        world_log("No group setup for heli <{}>", heli.name());

    create_nav_lights(heli);
    heli_weapons_apply_loadout(heli.weapon_system, heli.handle, heli.loadout_name);
    heli.automatic_countermeasures = !heli.is_player();
    if (!heli.is_player())
        heli.engines.start_delay = std::max(random_float(LONGEST_START_DELAY), std::numeric_limits<float>::min());
    heli.sensor = sensor_find_type(heli.type->sensor);
    heli.countermeasures = heli.type->countermeasures;
    if (!heli.is_player() && heli.common.side == Side::Friendly)
        heli.radio_voice = radio_next_heli_voice();
}
