// Armour, damage and the end of a world object's life.
#include "Source/World/Damage.h"

#include "Source/Core/GameState.h"
#include "Source/World/Loading.h"
#include "Source/World/World.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr std::array<float, 3> DEFAULT_DAMAGE_LEVELS = {15.0f, 30.0f, 45.0f};
constexpr float FULL_DAMAGE = 100.0f;

// The last three name heights, for which no armour is kept.
constexpr std::string_view SECTION_NAMES[] = {"ALL", "FRONT", "REAR", "LEFT", "RIGHT", "TOP", "MIDDLE", "BOTTOM"};
constexpr std::string_view ARMOUR_NAMES[] = {"NO_ARMOUR", "ST", "CH", "RA", "MS"};

std::optional<size_t> read_name(sTokenFile& file, std::span<const std::string_view> names)
{
    FixedText<10> name{};
    read_value(file, name);
    const auto found = std::find(names.begin(), names.end(), name.view());
    return found == names.end() ? std::nullopt : std::optional<size_t>(found - names.begin());
}

u32 state_for(const sDamage& damage)
{
    u32 state = DAMAGE_STATE_DESTROYED;
    while (state > 0 && damage.taken < damage.levels[state - 1])
        --state;
    return state;
}

// False when it was on its way out already.
bool begin_removal(sWorld& object)
{
    if (std::exchange(object.removal_queued, true))
        return false;
    worlddb_queue_delete(world_db, object.handle);
    if (object.is_mirrored_from_here())
        obj_send(object, MSG_WORLD_140, 0);
    return true;
}

bool leave_wreck(const sWorld& object)
{
    return !object.dead_shape.empty()
           && damage_hooks.wreck(object.position, object.matrix.rotation, object.dead_shape.c_str());
}

}  // namespace

void object_inflict_damage(sWorld& object, float amount, float penetration, Handle attacker, u32 sections)
{
    obj_send(object, object.is_remote_copy() ? MSG_WORLD_139 : MSG_TAKE_DAMAGE, amount, penetration, attacker,
             sections);
}

u32 object_get_damage_state(const sWorld* object)
{
    return object && object->damage ? object->damage->state : 0;
}

HitSection damage_section_from_direction(const sWorld& object, const Vec3& direction)
{
    constexpr float QUARTER = PI / 4;
    const Vec3 local = vec3_mul_mat3_transposed(direction, object.matrix.rotation);
    const float angle = std::atan2(local.x, local.z);
    if (angle > 3 * QUARTER || angle <= -3 * QUARTER)
        return HitSection::Rear;
    return angle > QUARTER ? HitSection::Right : angle > -QUARTER ? HitSection::Front : HitSection::Left;
}

HitSection damage_section_from_vector(const sWorld& object, const Vec3& travel)
{
    return damage_section_from_direction(object, -travel);
}

bool world_read_damage_levels(sWorld& object, sTokenFile& file)
{
    if (!object.damage || object.damage_form != form_World || !read_value(file, object.damage->levels))
        return report_at(file, "Cannot load damage level info");
    return object.damage->levels_loaded = true;
}

void world_read_armour(sWorld& object, sTokenFile& file)
{
    const auto section = read_name(file, SECTION_NAMES);
    if (!section) {
        world_log("Couldn't read section name");
        report_at(file, "Uknown section name in world data file");
        return;
    }
    if (*section >= object.armour.size())
        return;

    sArmour& armour = object.armour[*section];
    armour.present = true;
    if (const auto type = read_name(file, ARMOUR_NAMES)) {
        armour.type = static_cast<ArmourType>(*type);
        read_value(file, armour.value);
    } else {
        world_log("Couldn't read armour type");
        report_at(file, "Uknown armour type in world data file");
    }
}

bool world_write_armour(const sWorld& object, sTokenFile& file)
{
    for (size_t section = 0; section < object.armour.size(); ++section) {
        const sArmour& armour = object.armour[section];
        const std::string_view type = ARMOUR_NAMES[static_cast<size_t>(armour.type)];
        if (armour.present && !write_item(file, KR_Armour, SECTION_NAMES[section], type, armour.value))
            return false;
    }
    return true;
}

sDamage* world_get_damage(sWorld& object)
{
    return damage_record_get<sDamage>(object, form_World, 0.0f, DEFAULT_DAMAGE_LEVELS);
}

void world_tidy_damage(sWorld& object)
{
    damage_record_tidy<sDamage>(object, form_World);
}

void world_take_damage(sWorld& object, float amount, float penetration, Handle attacker)
{
    if (const sArmour& armour = object.armour_all_round(); armour.present && armour.value > penetration)
        amount -= armour.value - penetration;
    if (!(amount > 0.0f) || !object.damage || object.damage->state == DAMAGE_STATE_DESTROYED)
        return;

    sDamage& damage = *object.damage;
    damage.taken += amount;
    if (const u32 state = state_for(damage); std::exchange(damage.state, state) != state)
        damage_hooks.show_state(object, object.damage_effects, state);
    if (damage.state == DAMAGE_STATE_RUINED && !object.intermediate_dead_shape.empty()) {
        obj_send(object, MSG_CREATE_SHAPE, object.intermediate_dead_shape.c_str());
        obj_send(object, MSG_CULTURAL_82);
    }
    if (damage.state == DAMAGE_STATE_DESTROYED) {
        damage_hooks.destroyed(object.handle, attacker);
        obj_send(object, MSG_DIE);
    }
}

void world_apply_full_damage(sWorld& object)
{
    obj_send(object, MSG_TAKE_DAMAGE, FULL_DAMAGE, 0.0f, 0, 0);
}

void world_projectile_hit(sWorld& object, u32 weapon_type, const Vec3&, Handle attacker, float amount)
{
    object_inflict_damage(object, amount, damage_hooks.penetration(weapon_type, object), attacker);
}

void world_weapon_hit(sWorld& object, const sBlast& blast, Handle attacker)
{
    object_inflict_damage(object, blast.damage, blast.penetration, attacker);
}

bool world_die(sWorld& object)
{
    if (!begin_removal(object))
        return false;
    ambient_hooks.start_dying(object.handle, object.position, object.ambient);
    if (object.shape && !object.damage_effects)
        damage_hooks.explode(object);
    if (object.shape && leave_wreck(object))
        damage_hooks.smoke_column(object);
    return true;
}

void world_remove_quietly(sWorld& object)
{
    if (begin_removal(object) && !(object.world_flags & WORLD_NO_QUIET_WRECK))
        leave_wreck(object);
}
