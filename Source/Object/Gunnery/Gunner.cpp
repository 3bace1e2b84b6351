// `Gunner`: whoever decides, in a helicopter or a ground unit, which of the enemies in sight matters most.
#include "Source/Object/Gunnery/Gunner.h"

#include <tuple>

#include "Source/Object/Gunnery/UnitClasses.h"
#include "Source/Object/Gunnery/WeaponsOfficer.h"
#include "Source/World/Threats.h"

namespace {

constexpr i32 HIGHEST_PRIORITY = 0xFF;

struct sCandidate {
    sRankedTarget ranked;
    bool preferred, threat, fits_mode;
    i32 priority;
    bool current;
    float distance_squared;

    auto merit() const
    {
        return std::tuple(preferred, threat, fits_mode, priority, current, -distance_squared, ranked.object);
    }
};

bool fits_mode(const sWorld& target, GunnerMode mode)
{
    switch (mode) {
    case GunnerMode::Primary: return target.common.significance & SIGNIFICANCE_PRIMARY;
    case GunnerMode::Secondary: return target.common.significance & SIGNIFICANCE_SECONDARY;
    case GunnerMode::Armour: return is_armoured_vehicle(unit_class_of(target.common.type));
    case GunnerMode::AirDefence: return is_air_defence(unit_class_of(target.common.type));
    default: return true;
    }
}

bool is_preferred(const sWorld& target, TargetPreference preference)
{
    switch (preference) {
    case TargetPreference::Primary: return fits_mode(target, GunnerMode::Primary);
    case TargetPreference::Aircraft: return is_aircraft(unit_class_of(target.common.type));
    case TargetPreference::AirDefence: return fits_mode(target, GunnerMode::AirDefence);
    default: return false;
    }
}

sCandidate assess(const sGunner& gunner, const sWorld& target, const sWorld& viewer, Handle current)
{
    const std::optional<sThreat> interest = threat_lookup(viewer.common.type, target.common.type);
    const i32 priority = interest ? std::clamp(interest->priority, 0, HIGHEST_PRIORITY) : 0;
    const bool threat = threat_lookup(target.common.type, viewer.common.type).has_value();
    const bool fits = fits_mode(target, gunner.mode);
    const u32 score = LEAST_TARGET_SCORE + static_cast<u32>(priority) + (threat ? TARGET_IS_THREAT : 0)
                      + (fits ? TARGET_FITS_MODE : 0);
    return {.ranked = {target.handle, score},
            .preferred = is_preferred(target, gunner.preference),
            .threat = threat,
            .fits_mode = fits,
            .priority = priority,
            .current = target.handle == current,
            .distance_squared = static_cast<float>(vec3_length_squared(target.position - viewer.position))};
}

void gunner_construct(sGunner& gunner)
{
    form_send(gunner, form_Base, MSG_CONSTRUCT);
    gunner.flags |= OBJECT_NEVER_SAVED;
    gunner.mode = GunnerMode::All;
}

}  // namespace

bool gunner_register()
{
    if (!base_register() || !common_register())
        return false;
    find_unit_classes();
    return form_define<sGunner>(form_Gunner, "Gunner", form_Base,
                                {method<gunner_construct>(MSG_CONSTRUCT), method<gunner_obey>(MSG_VORLAK_250)});
}

Handle gunner_create(const sWorld& owner)
{
    sGunner* gunner = obj_create<sGunner>(form_Gunner);
    if (!gunner)
        return 0;
    gunner->owner = owner.handle;
    return gunner->handle;
}

bool gunner_set_mode(Handle handle, GunnerMode mode)
{
    sGunner* gunner = gunner_object(handle);
    if (gunner)
        gunner->mode = mode;
    return gunner;
}

sWorld* living_target(Handle handle)
{
    sWorld* target = world_object(handle);
    const bool present = target && !target->removal_queued && !(target->world_flags & WORLD_OUT_OF_SIDE_LISTS);
    return present && target->is_alive() ? target : nullptr;
}

sTargetList gunner_rank_targets(Handle handle, std::span<const Handle> candidates, const sWorld& viewer, Handle current)
{
    sTargetList list{};
    const sGunner* gunner = gunner_object(handle);
    if (!gunner)
        return list;

    std::vector<sCandidate> assessed;
    assessed.reserve(candidates.size());
    for (const Handle candidate : candidates) {
        if (const sWorld* target = living_target(candidate))
            assessed.push_back(assess(*gunner, *target, viewer, current));
    }
    std::sort(assessed.begin(), assessed.end(),
              [](const sCandidate& a, const sCandidate& b) { return a.merit() > b.merit(); });
    for (; list.count < std::min(assessed.size(), list.slots.size()); ++list.count)
        list.slots[list.count] = assessed[list.count].ranked;
    return list;
}
