// An armed unit: its gunner looks round every few seconds, and it fires at the best target that it can hurt.
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Audio/Voices.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/Object/Gunnery/Gunner.h"
#include "Source/Object/Weapons/Ballistics.h"
#include "Source/Object/Weapons/Launch.h"
#include "Source/World/Loading.h"
#include "Source/World/Random.h"
#include "Source/World/SideLists.h"

namespace {

constexpr float SCAN_PERIOD = 2.0f;                // seconds
constexpr Vec3 MUZZLE_RAISE = {0.0f, 2.0f, 0.0f};  // metres above its position
constexpr float LINE_OF_FIRE_CLEARANCE = 5.0f;     // metres
constexpr float RAPID_FIRE = 0.25f;                // seconds between shots, or less: it fires in bursts

const sWeaponType* weapon_of(const sGrall& unit)
{
    return unit.ground_class ? weapon_type_get(unit.ground_class->weapon) : nullptr;
}

void arm(sGrall& unit)
{
    unit.rounds = unit.ground_class ? unit.ground_class->rounds : 0;
    unit.next_scan = game_state.sim_time + random_float(SCAN_PERIOD);
    if (!unit.gunner && !loading_reference_objects)
        unit.gunner = gunner_create(unit);
}

bool grall_load(sGrall& unit, sTokenFile& file)
{
    const bool whole = read_form_blocks(unit, file, "Grall", [&](TokenId id) {
        app_error_box("CAUTION:<{}> is invalid at this class level ", stoken_id_to_name(id));
    });
    arm(unit);
    return whole;
}

bool grall_save(sGrall& unit, sTokenFile& file)
{
    return write_form_block(unit, file, form_Grall, [] { return true; });
}

bool grall_copy_from(sGrall& unit, const sBase& source)
{
    const bool copied = form_send(unit, form_Grunit, MSG_COPY_FROM, source);
    arm(unit);
    return copied;
}

void grall_destroy(sGrall& unit)
{
    sound_voice_free(unit.gun_voice);
    obj_delete(std::exchange(unit.gunner, 0));
    form_send(unit, form_Grunit, MSG_DESTROY);
}

bool can_engage(const sGrall& unit, const sWeaponType& weapon, Handle candidate)
{
    const sWorld* target = living_target(candidate);
    return target && weapon_effective_against(unit.ground_class->weapon, target->common.type)
           && weapon.reaches(vec3_length(target->position - unit.position));
}

// The best that it can see: lines of sight are dear, so the ranking comes first.
void scan(sGrall& unit, const sWeaponType& weapon)
{
    const SensorType sensor = unit.ground_class->sensor;
    const sSensorType* sensor_type = sensor_get_type(sensor);
    const float range = std::min(sensor_type ? sensor_type->range : 0.0f, weapon.max_range);
    std::vector<Handle> candidates = get_side_objects_within(unit.handle, side_opposite(unit.common.side), range);
    std::erase_if(candidates, [&](Handle candidate) { return !can_engage(unit, weapon, candidate); });
    const Handle current = std::exchange(unit.target, 0);
    const sTargetList list = gunner_rank_targets(unit.gunner, candidates, unit, current);
    for (const sRankedTarget& ranked : list.entries()) {
        if (sensor_can_detect(unit.handle, ranked.object, sensor, ranked.object == current, Sight::NeedsClearLine)) {
            unit.target = ranked.object;
            return;
        }
    }
}

// Whether one of its squad stands within a few metres of the line of fire, short of the target.
bool squad_mate_in_the_way(const sGrall& unit, const Vec3& muzzle, const Vec3& target)
{
    const sSarge* squad = sarge_object(unit.squad);
    const Vec3 line = target - muzzle;
    const float length = vec3_length(line);
    for (u32 index = 0; squad && length > 0.0f && index < squad->member_count; ++index) {
        const sGrunit* mate = grunit_object(squad->members[index]);
        if (!mate || mate == &unit || !grunit_is_active(*mate))
            continue;
        const Vec3 offset = mate->position + MUZZLE_RAISE - muzzle;
        const float along = vec3_dotf(offset, line) / length;
        if (along > 0.0f && along < length && vec3_length(offset - line * (along / length)) < LINE_OF_FIRE_CLEARANCE)
            return true;
    }
    return false;
}

Handle shell_point(sGrall& unit, const sWeaponType& weapon, const Vec3& muzzle)
{
    const WeaponType type = unit.ground_class->weapon;
    if (!weapon.reaches(vec3_length(unit.aim_point - unit.position)))
        return 0;
    const Mat34 aim = {mat3_look_along(weapon_aim_at_point(muzzle, unit.aim_point, type)), muzzle};
    return weapon_launch(unit.handle, muzzle, aim, 0, type, true, weapon.dispersion);
}

Handle shoot(sGrall& unit, const sWeaponType& weapon)
{
    const WeaponType type = unit.ground_class->weapon;
    const Vec3 muzzle = unit.position + MUZZLE_RAISE;
    if (unit.has_aim_point)
        return shell_point(unit, weapon, muzzle);
    const sWorld* target = living_target(unit.target);
    if (!target || !weapon.reaches(vec3_length(target->position - unit.position))
        || squad_mate_in_the_way(unit, muzzle, target->position))
        return 0;
    const Mat34 aim = {mat3_look_along(weapon_aim_at_object(muzzle, *target, type)), muzzle};
    return weapon_launch(unit.handle, muzzle, aim, unit.target, type, true, weapon.dispersion);
}

// A shell that bursts booms; a quick gun rattles in bursts, and a slower one fires round by round.
SoundEffect shot_sound(const sGrall& unit, const sWeaponType& weapon)
{
    switch (weapon.guidance()) {
    case Guidance::Guided: return weapon.seeker == Seeker::Beam ? FX_ATGM_LAUNCH : FX_MISSILE_LAUNCH;
    case Guidance::Rocket: return FX_ROCKET_LAUNCH;
    case Guidance::Ballistic: break;
    }
    if (weapon.blast.radius > 0.0f)
        return FX_GUNFIRE_2;
    return unit.ground_class->reload_time <= RAPID_FIRE ? FX_23MM_GUNFIRE : FX_GUNFIRE_1;
}

// A burst that sounds goes on to its end.
void sound_shot(sGrall& unit, const sWeaponType& weapon)
{
    unit.gun_voice = sound_start_voice_3d(unit.gun_voice, {.object = unit.handle,
                                                           .sample = sound_effect(shot_sound(unit, weapon)),
                                                           .position = unit.position + MUZZLE_RAISE});
}

void fight(sGrall& unit, const sWeaponType& weapon)
{
    if (game_state.sim_time >= unit.next_scan) {
        unit.next_scan = game_state.sim_time + SCAN_PERIOD;
        scan(unit, weapon);
    }
    unit.reload -= frame_clock.frame_time;
    if (unit.reload > 0.0f || unit.rounds == 0 || !shoot(unit, weapon))
        return;
    sound_shot(unit, weapon);
    --unit.rounds;
    unit.reload = std::max(unit.ground_class->reload_time, weapon.release_interval);
}

void grall_update(sGrall& unit)
{
    grunit_move(unit);
    if (const sWeaponType* weapon = weapon_of(unit); weapon && grunit_is_active(unit))
        fight(unit, *weapon);
}

}  // namespace

sGrall* grall_object(Handle handle)
{
    return obj_as<sGrall>(handle, form_Grall);
}

bool grall_register()
{
    return grunit_register()
           && form_define<sGrall>(
               form_Grall, "Grall", form_Grunit,
               {method<grall_load>(MSG_LOAD), method<grall_save>(MSG_SAVE), method<grall_copy_from>(MSG_COPY_FROM),
                method<grall_destroy>(MSG_DESTROY), method<grall_update>(MSG_UPDATE)});
}
