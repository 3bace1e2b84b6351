// The registration of `Helis` (its record and methods: Source/Object/HeliRecords/Heli.h).
#include "Source/Object/Heli/Heli.h"

#include "Source/Core/Folders.h"
#include "Source/Mission/GroupMethods.h"
#include "Source/Object/Effects/Smoke.h"
#include "Source/Object/Ground/TransportMethods.h"
#include "Source/Object/Gunnery/Gunner.h"
#include "Source/Object/Gunnery/WeaponsOfficer.h"
#include "Source/Object/Heli/AirflowSound.h"
#include "Source/Object/Heli/Avoidance.h"
#include "Source/Object/Heli/Death.h"
#include "Source/Object/Heli/Defences.h"
#include "Source/Object/Heli/EngineSound.h"
#include "Source/Object/Heli/Engines.h"
#include "Source/Object/Heli/HeliFile.h"
#include "Source/Object/Heli/HeliUpdate.h"
#include "Source/Object/Heli/MovingParts.h"
#include "Source/Object/Heli/WaypointInfo.h"
#include "Source/Object/Heli/Winch.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/View/Camera.h"
#include "Source/World/Random.h"

namespace {

constexpr i32 RESUPPLIED_COUNTERMEASURES = 20;

void heli_construct(sHelis& heli)
{
    form_send(heli, form_Mobile, MSG_CONSTRUCT);
    give_heli_to_avoidance_handler(heli);
    heli.flags |= OBJECT_MIRRORED;
    heli.group_name = NO_GROUP_NAME;
    heli.gunner = gunner_create(heli);
    heli.sensor = NO_SENSOR;
    heli.performance = INTACT_PERFORMANCE;
    heli.undercarriage.move = GearMove::Idle;
    heli.rotors_blurred = true;  // so that the first frame switches to the still ones
    heli.nav_lights_on = true;
    heli.flare_count = FULL_FLARE_LOAD;
    heli.radio_voice = NO_RADIO_VOICE;
    heli.last_scan_time = game_state.sim_time + random_float(TARGET_SCAN_INTERVAL);
}

void heli_destroy(sHelis& heli)
{
    handle_send(heli.group, MSG_GROUP_REMOVE_HELI, heli.handle);
    remove_obj_from_avoidance(heli);
    heli_remove_cables(heli);
    heli_free_engine_sounds(heli);
    heli_free_airflow(heli);
    obj_delete(std::exchange(heli.gunner, 0));
    obj_delete(std::exchange(heli.weapon_system, 0));
    for (Handle& smoke : heli.smoke)
        smoke_detach(std::exchange(smoke, 0));
    for (Handle& light : heli.nav_lights)
        obj_delete(std::exchange(light, 0));
    obj_send(heli.flier, MSG_DESTROY);
    form_send(heli, form_Mobile, MSG_DESTROY);
}

// One without a type is left out of the world.
bool heli_db_add(sHelis& heli, sObjectDb& db)
{
    return (heli.type || loading_reference_objects) && form_send(heli, form_Mobile, MSG_DB_ADD, db);
}

void heli_set_group_slot(sHelis& heli, u32 slot)
{
    if (slot < MAX_GROUP_MEMBERS)
        heli.group_slot = slot;
}

void heli_squad_done(sHelis& heli)
{
    heli.load.waiting_for_squad = false;
}

u32 heli_cycle_weapon(sHelis& heli)
{
    if (!heli.weapon_system)
        return 0;
    heli.last_scan_time = game_state.sim_time - TARGET_SCAN_INTERVAL;
    return static_cast<u32>(weapons_select_previous(heli.weapon_system));
}

void heli_resupply(sHelis& heli)
{
    if (!heli.loadout_name.empty())
        handle_send(heli.weapon_system, MSG_VORLAK_49, heli.handle, heli.loadout_name.c_str());
    if (heli.type)
        heli.fuel = heli.type->full_fuel;
    heli.flare_count = FULL_FLARE_LOAD;
    for (sCountermeasureEntry& entry : heli.countermeasures.entries())
        entry.count = RESUPPLIED_COUNTERMEASURES;
}

template <MethodId ID, Handle sHelis::*PARTNER, class Result, class... Args>
Result pass_on(sHelis& heli, Args... arguments)
{
    return handle_send(heli.*PARTNER, Method<Result(Args...)>{ID}, arguments...);
}

template <MethodId ID, Handle sHelis::*PARTNER, class Result, class... Args>
constexpr sMethodDef passing_handler(Method<Result(Args...)> which)
{
    return method<pass_on<ID, PARTNER, Result, Args...>>(which);
}

// A method that the helicopter only passes on to its group or its weapon system.
template <const auto& WHICH, Handle sHelis::*PARTNER>
constexpr sMethodDef passed_on()
{
    return passing_handler<WHICH.id, PARTNER>(WHICH);
}

bool define_form()
{
    return form_define<sHelis>(form_Helis, "Helis", form_Mobile,
                               {
                                   method<heli_construct>(MSG_CONSTRUCT),
                                   method<heli_destroy>(MSG_DESTROY),
                                   method<heli_load>(MSG_LOAD),
                                   method<heli_save>(MSG_SAVE),
                                   method<heli_copy_from>(MSG_COPY_FROM),
                                   method<heli_db_add>(MSG_DB_ADD),
                                   method<heli_resolve_refs>(MSG_RESOLVE_REFS),
                                   method<form_reply_true>(MSG_IS_HELI),

                                   method<heli_update>(MSG_UPDATE),
                                   method<heli_update_remote_copy>(MSG_WORLD_133),
                                   method<heli_rotor_animate>(MSG_VORLAK_93),
                                   method<heli_engine_command>(Set_Engines),
                                   method<heli_receive_engine_command>(MSG_HELIS_137),
                                   method<heli_burn_fuel>(MSG_HELIS_67),
                                   method<heli_landing_gear>(Landing_Gear),
                                   method<heli_resupply>(MSG_VORLAK_49),

                                   method<heli_get_damage>(MSG_GET_DAMAGE),
                                   method<heli_tidy_damage>(MSG_TIDY_DAMAGE),
                                   method<heli_take_damage>(MSG_TAKE_DAMAGE),
                                   method<heli_killed>(MSG_HELIS_27),
                                   method<heli_send_end>(MSG_WORLD_140),
                                   no_method(MSG_DIE),

                                   method<set_task>(MSG_SET_TASK),
                                   method<heli_task_load_state>(MSG_HELIS_61),
                                   method<heli_squad_done>(MSG_HELIS_255),
                                   method<heli_set_group_slot>(MSG_HELIS_44),
                                   passed_on<Set_Waypoint, &sHelis::group>(),
                                   passed_on<Set_Leader_Id, &sHelis::group>(),
                                   passed_on<MSG_GROUP_AI_120, &sHelis::group>(),
                                   method<heli_get_wpt_info>(Get_Wpt_Info),

                                   method<heli_command_gunner>(MSG_VORLAK_250),
                                   method<on_incoming_missile>(MSG_GRUNIT_118),
                                   method<heli_cycle_weapon>(MSG_HELIS_106),
                                   passed_on<Current_Weapon, &sHelis::weapon_system>(),
                                   passed_on<Weapon_Enable, &sHelis::weapon_system>(),
                                   passed_on<Master_Arm, &sHelis::weapon_system>(),
                                   passed_on<Ammo, &sHelis::weapon_system>(),
                               },
                               {embedded(&sHelis::flier, form_Flier)});
}

}  // namespace

bool heli_register()
{
    gun_target_hook = [](Handle heli) {
        const sHelis* armed = heli_object(heli);
        return armed ? armed->gun_target : 0;
    };
    return form_Helis
           || (mobile_register() && flier_register() && read_heli_data(data_path("helidata.dat")) && define_form());
}

void heli_unregister()
{
    form_undefine(form_Helis);
    free_heli_data();
}
