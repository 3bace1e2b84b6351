// The pages about the helicopter itself: its weapons, its engines and its damage.
#include <fmt/core.h>

#include "Source/Cockpit/Hud.h"
#include "Source/Cockpit/Pages.h"
#include "Source/Object/Heli/Engines.h"
#include "Source/Object/Heli/Vorlak/Components.h"
#include "Source/Object/Weapons/WeaponSystem.h"

namespace {

constexpr float FIRST_ROW = 100.0f;
constexpr float PAGE_WIDTH = PAGE_RIGHT - PAGE_LEFT;

// By DamageLevel.
constexpr Colour DAMAGE_COLOURS[] = {MFD_GOOD, MFD_CAUTION, MFD_WARNING, MFD_ALARM};

// In the order of `Component`.
constexpr std::array<std::string_view, COMPONENT_COUNT> COMPONENT_LABELS = {
    // clang-format off
    "MAST", "ROT 1", "ROT 2", "L ENG", "R ENG", "N GEAR", "L GEAR", "R GEAR", "L WING", "R WING", "SIGHT", "INSTR",
    "HUD", "GUN", "L STAB", "R STAB", "FIN", "BOOM", "NOSE", "HULL", "CABIN", "RADAR", "PILOT", "WSO", "FUEL", "TRANS",
    "HYDR", "NAV", "RWR", "PYL 1", "PYL 2", "PYL 3", "PYL 4", "PYL 5", "PYL 6", "L ECM", "R ECM",
    // clang-format on
};

void draw_row(const sPen& pen, float y, std::string_view label, std::string_view value)
{
    constexpr float INSET = 10.0f;
    pen.text({PAGE_LEFT + INSET, y}, label);
    pen.text({PAGE_RIGHT - INSET, y}, value, Align::Right);
}

// A row for the gun, and one for each pair of pylons.
void draw_stations(const sWeaponSystem& system)
{
    constexpr float ROW_HEIGHT = 58.0f;
    constexpr Colour SELECTION = 0xFF1E5C38;
    for (u32 slot = 0; slot < system.pair_count(); ++slot) {
        const float y = FIRST_ROW + ROW_HEIGHT * slot;
        const sWeaponType* type = weapon_type_get(system.slot_array[slot].type);
        const i32 shots = weapons_pair_shots(system, slot);
        const bool selected = slot == system.current_slot;
        if (selected)
            MFD_PEN.in(SELECTION).fill({PAGE_LEFT, y - ROW_HEIGHT * 0.5f}, {PAGE_WIDTH, ROW_HEIGHT});
        const Colour colour = !type ? MFD_GRID : shots == 0 ? MFD_ALARM : selected ? MFD_TEXT_COLOUR : MFD_GOOD;
        draw_row(MFD_PEN.in(colour), y, type ? type->name : "-", type ? std::to_string(shots) : "");
    }
}

void draw_gauge(size_t row, std::string_view label, float percent, float top_percent, Colour colour)
{
    constexpr float ROW_HEIGHT = 96.0f, BAR_BELOW_TEXT = 28.0f, BAR_HEIGHT = 22.0f;
    const float y = FIRST_ROW + ROW_HEIGHT * row;
    const Vec2 corner = {PAGE_LEFT, y + BAR_BELOW_TEXT};
    draw_row(MFD_PEN.in(colour), y, label, fmt::format("{:.0f}%", percent));
    MFD_PEN.in(MFD_FAINT).fill(corner, {PAGE_WIDTH, BAR_HEIGHT});
    MFD_PEN.in(colour).fill(corner, {PAGE_WIDTH * std::clamp(percent / top_percent, 0.0f, 1.0f), BAR_HEIGHT});
}

}  // namespace

void mfd_weapon_page_draw(const sHelis& heli, const sMfdSelection&)
{
    constexpr float RULE = 322.0f, BURST_ROW = 352.0f, FLARE_ROW = 398.0f;
    const sWeaponSystem* system = weapon_system_object(heli.weapon_system);
    MFD_PEN.in(MFD_GRID).line({PAGE_LEFT, RULE}, {PAGE_RIGHT, RULE});
    draw_row(MFD_SMALL_PEN, FLARE_ROW, "FLARES", std::to_string(heli.flare_count));
    if (!system)
        return MFD_PEN.in(MFD_CAUTION).text(PAGE_CENTRE, "NO WEAPONS", Align::Centre);

    draw_stations(*system);
    const i32 burst = weapons_find_slot_by_type(system, system->current_type());
    draw_row(MFD_SMALL_PEN, BURST_ROW, "BURST", burst > 0 ? std::to_string(burst) : "-");
    draw_row(MFD_SMALL_PEN.in(system->armed ? MFD_GOOD : MFD_CAUTION), PAGE_LAST_LINE - 6.0f, "MASTER ARM",
             system->armed ? "ARMED" : "SAFE");
}

void mfd_engine_page_draw(const sHelis& heli, const sMfdSelection&)
{
    constexpr float FULL = 100.0f, TOP_TORQUE = 120.0f;
    const DamageLevel damage = std::max(heli_component_damage(heli, Component::LeftEngine),
                                        heli_component_damage(heli, Component::RightEngine));
    const float torque = cockpit_readings().torque;
    const float fuel = heli.type && heli.type->full_fuel > 0.0f ? heli.fuel / heli.type->full_fuel : 0.0f;
    draw_gauge(0, "POWER", heli.engines.power * FULL, FULL, DAMAGE_COLOURS[static_cast<size_t>(damage)]);
    draw_gauge(1, "ROTOR", heli.engines.rotor_speed * FULL, FULL, heli.engines_running() ? MFD_GOOD : MFD_CAUTION);
    draw_gauge(2, "TORQUE", torque, TOP_TORQUE, torque > TORQUE_LIMIT ? MFD_ALARM : MFD_GOOD);
    draw_gauge(3, "FUEL", fuel * FULL, FULL, heli.low_on_fuel() ? MFD_ALARM : MFD_GOOD);
}

// What is damaged stands out as a block of colour.
void mfd_system_page_draw(const sHelis& heli, const sMfdSelection&)
{
    constexpr size_t ROWS = 10;
    constexpr Vec2 CORNER = {10.0f, 66.0f}, CELL = {156.0f, 41.0f}, GAP = {6.0f, 3.0f};
    for (size_t index = 0; index < COMPONENT_COUNT; ++index) {
        const DamageLevel damage = heli_component_damage(heli, static_cast<Component>(index));
        const Vec2 corner = CORNER + Vec2{CELL.x * (index / ROWS), CELL.y * (index % ROWS)};
        sPen pen = {DAMAGE_COLOURS[static_cast<size_t>(damage)], MFD_SMALLEST_TEXT};
        if (damage != DamageLevel::None) {
            pen.fill(corner, CELL - GAP);
            pen.colour = COLOUR_BLACK;
        }
        pen.text(corner + (CELL - GAP) * 0.5f, COMPONENT_LABELS[index], Align::Centre);
    }
}
