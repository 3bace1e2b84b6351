// What is seen when a world object is damaged or destroyed.
#include "Source/Object/Effects/Destruction.h"

#include <map>

#include "Platform/Text.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Core/Options.h"
#include "Source/Object/Effects/Debris.h"
#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Effects/Explosion.h"
#include "Source/Object/Effects/Tables.h"
#include "Source/Object/Effects/Triggers.h"
#include "Source/View/DynamicLights.h"
#include "Source/View/MainCamera.h"

namespace {

constexpr i32 FLASH_BRIGHTNESS = 3;
constexpr float SECONDARIES_BY_RADIUS = 0.4f;
constexpr float SECONDARY_REACH = 0.9f, SECONDARY_SIZE = 0.2f;  // of the radius
constexpr float EARLIEST_SECONDARY = 0.5f, LATEST_SECONDARY = 1.5f;
constexpr float COLUMN_SECONDS = 240.0f;
constexpr float COLUMN_FOOT = 1.2f;  // metres above the object's origin

constexpr std::string_view SMOKE_NAMES[] = {"WHITE", "GREY", "BLACK", "BURNING", "COLUMN"};

struct sScheduled {
    float delay;
    i32 least_level;  // of the effects option
    TimedEffect effect;
};

struct sStateEffects {
    std::vector<sScheduled> timed;
    bool shatters = false;
};

struct sDamageEffects {
    std::string name;
    std::array<sStateEffects, DAMAGE_STATE_DESTROYED> states;  // from state 1
};

// By the objects that stand for them in the name table.
std::map<Handle, sDamageEffects> tables;

bool read_burst(sTokenFile& file, sStateEffects& state)
{
    EffectName look{};
    sBurstEffect burst{};
    float delay;
    i32 bangs = 0, level = 0;
    if (!read_amounts(file, delay) || !read_or_report(file, "Cannot read explosion", burst.position, look)
        || !read_amounts(file, burst.scale) || !read_or_report(file, "Cannot read explosion", bangs, level))
        return false;
    if (!explosion_look_exists(look))
        return report_at(file, fmt::format("Unknown explosion <{}>", look.view()));
    burst.look = look.view();
    burst.bangs = bangs != 0;
    state.timed.push_back({delay, level, burst});
    return true;
}

bool read_smoke(sTokenFile& file, sStateEffects& state)
{
    sSmokeSettings smoke{};
    float delay;
    if (!read_amounts(file, delay) || !read_or_report(file, "Cannot read position", smoke.position)
        || !read_choice(file, SMOKE_NAMES, smoke.kind)
        || !read_amounts(file, smoke.lifetime, smoke.size, smoke.final_size, smoke.spacing))
        return false;
    state.timed.push_back({delay, 0, smoke});
    return true;
}

// A bad item is left out.
void read_state(sTokenFile& file, sDamageEffects& effects)
{
    u32 number;
    if (!read_value(file, number) || number < 1 || number > effects.states.size()) {
        report_at(file, "Bad damage state");
        return;
    }
    sStateEffects& state = effects.states[number - 1];
    read_game_blocks(file, [&](TokenId id) {
        if (id == KR_Explode)
            read_burst(file, state);
        else if (id == KR_Smoke)
            read_smoke(file, state);
        else if (id == KR_Shatter)
            state.shatters = true;
    });
}

bool read_shape_effects(sTokenFile& file, std::string_view shape)
{
    const std::string name = "dsfx_" + lower_case(shape);
    const Handle handle = handle_send(form_Base, MSG_CREATE_INSTANCE);
    if (!handle || world_symbol_add(name, handle) != SymbolStatus::Done) {
        obj_delete(handle);
        return true;
    }
    sDamageEffects& effects = tables[handle] = {.name = name};
    return read_game_blocks(file, [&](TokenId id) {
        if (id == KR_Damage)
            read_state(file, effects);
    });
}

void flash(const Vec3& centre)
{
    if (effect_visible_from_camera(centre))
        dynlight_create(0, centre, DynLightKind::ExplosionFlash, FLASH_BRIGHTNESS);
}

void schedule_secondaries(const sWorld& object, const sBoundingSphere& bounds)
{
    const u32 count = effect_count_for_level(static_cast<u32>(round_to_int(SECONDARIES_BY_RADIUS * bounds.radius)));
    for (u32 i = 0; i < count; ++i) {
        Vec3 offset = cosmetic_in_sphere(SECONDARY_REACH * bounds.radius);
        offset.y = std::abs(offset.y) / 2;
        trigger_create(object, cosmetic_between(EARLIEST_SECONDARY, LATEST_SECONDARY),
                       sBurstEffect{"secondary", bounds.centre + offset, SECONDARY_SIZE * bounds.radius, i == 0});
    }
}

}  // namespace

void damage_effects_read()
{
    effect_table_read("damagesfx.dat", KR_Shape, read_shape_effects);
}

void damage_effects_free()
{
    for (const auto& [handle, effects] : tables) {
        world_symbol_remove(effects.name);
        obj_delete(handle);
    }
    tables.clear();
}

void damage_effects_schedule(const sWorld& object, Handle effects, u32 state)
{
    const auto table = tables.find(effects);
    if (table == tables.end() || state < 1 || state > DAMAGE_STATE_DESTROYED)
        return;
    const sStateEffects& due = table->second.states[state - 1];
    for (const sScheduled& scheduled : due.timed) {
        if (game_options.effects_level >= scheduled.least_level)
            trigger_create(object, scheduled.delay, scheduled.effect);
    }
    if (due.shatters && object.shape) {
        shatter_spawn(object, object.shatter_set);
        flash(object.shape->world_bounds().centre);
    }
}

void destruction_explode(const sWorld& object)
{
    const sBoundingSphere bounds = object.shape->world_bounds();
    shatter_spawn(object, object.shatter_set);
    // However far away it is, as the optics show it too.
    explode_create(bounds.centre, bounds.radius);
    flash(bounds.centre);
    if (effect_visible_from_camera(bounds.centre))
        schedule_secondaries(object, object.shape->bounds);
}

void destruction_smoke_column(const sWorld& object)
{
    struct sColumn {
        float radius_above, size, final_size;
    };
    constexpr sColumn COLUMNS[] = {{10.0f, 5.0f, 15.0f}, {5.0f, 3.0f, 10.0f}, {-1.0f, 3.0f, 7.0f}};
    const sColumn& column = *std::ranges::find_if(
        COLUMNS, [&](const sColumn& each) { return !(object_radius(object) <= each.radius_above); });
    smoke_create(
        0, {object.position + AXIS_Y * COLUMN_FOOT, SmokeKind::Column, COLUMN_SECONDS, column.size, column.final_size});
}
