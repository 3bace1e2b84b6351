// What the campaign's repairs read from and write into the Vorlak: its component table, and a helicopter's damage.
#include "Source/Campaign/Repairs.h"

#include <cmath>

#include "Source/Object/Heli/Vorlak/Vorlak.h"

static_assert(REPAIR_ROWS == COMPONENT_COUNT);

namespace {

sRepairRow row_of(size_t row)
{
    if (row >= COMPONENT_COUNT)
        return {};
    const sVorlakComponentData& data = vorlak_component_data(static_cast<Component>(row));
    const sComponentLimits& limits = data.limits;
    return {limits.light, limits.moderate,  limits.severe,     limits.pmc,
            limits.nmc,   data.crew_chiefs, data.work_minutes, data.least_minutes};
}

bool report_of(Handle handle, sRepairHeliReport& report)
{
    const sVorlak* heli = vorlak_object(handle);
    const sVorlakDamage* damage = heli ? vorlak_damage(*heli) : nullptr;
    if (!damage)
        return false;
    report.dead = !heli->is_alive();
    const Vec3 away = heli->position - heli->start_position;
    report.distance_from_home = std::sqrt(away.x * away.x + away.z * away.z);
    for (size_t row = 0; row < REPAIR_ROWS; ++row) {
        const sComponentDamage& component = damage->components[row];
        report.damage[row] = component.amount;
        report.level[row] = static_cast<RepairLevel>(component.level);
        report.fitness[row] = static_cast<HeliFitness>(component.fitness);
    }
    return true;
}

// Onto a helicopter that has taken no damage yet: the mission's set-up.
void set_damage(Handle handle, size_t row, float amount)
{
    if (vorlak_object(handle) && row < COMPONENT_COUNT)
        obj_send(*vorlak_object(handle), MSG_VORLAK_111, static_cast<Component>(row), amount);
}

}  // namespace

void vorlak_offer_repair_hooks()
{
    repair_hooks = {row_of, report_of, set_damage};
}
