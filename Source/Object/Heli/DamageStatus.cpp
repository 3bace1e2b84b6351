// The damage page that is shown while the camera orbits a helicopter.
#include "Source/Object/Heli/DamageStatus.h"

#include <fmt/core.h>

#include "SDK/Render/Draw2d/SegmentFont.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/Vorlak/Components.h"
#include "Source/View/Camera.h"

namespace {

constexpr Colour STATUS_COLOUR = 0xFFFFFFFF;
constexpr i32 STATUS_LEFT = 50, STATUS_TOP = 100;
constexpr i32 VORLAK_LINE_HEIGHT = 10;  // so that its components fit the smallest picture

const char* fitness_name(Fitness fitness)
{
    constexpr const char* NAMES[] = {"FMC", "PMC", "NMC"};
    return NAMES[static_cast<size_t>(fitness)];
}

const char* level_name(DamageLevel level)
{
    constexpr const char* NAMES[] = {"No Damage", "Light Damage", "Moderate Damage", "Severe Damage"};
    return NAMES[static_cast<size_t>(level)];
}

void draw_page(const sHelis& heli, std::span<const char* const> names, std::span<const sComponentDamage> components,
               i32 line_height)
{
    draw2d_text(STATUS_LEFT, STATUS_TOP, STATUS_COLOUR,
                fmt::format("Heli is {}  {}", fitness_name(heli.fitness), heli.name()));
    i32 y = STATUS_TOP;
    for (size_t row = 0; row < names.size(); ++row) {
        const sComponentDamage& component = components[row];
        draw2d_text(STATUS_LEFT, y += line_height, STATUS_COLOUR,
                    fmt::format("{:>20} {:3.1f} {:>17} {}", names[row], component.amount, level_name(component.level),
                                fitness_name(component.fitness)));
    }
}

void vorlak_damage_status_draw(const sHelis& heli)
{
    draw_page(heli, COMPONENT_NAMES, vorlak_damage(heli)->components, VORLAK_LINE_HEIGHT);
}

}  // namespace

void heli_damage_status()
{
    const sMobileCamera* camera = main_camera_object();
    const sHelis* heli = camera && camera->view_mode == ViewMode::Object ? heli_object(camera->orbit_target) : nullptr;
    if (!heli || !heli->damage)
        return;
    if (vorlak_damage(*heli)) {
        vorlak_damage_status_draw(*heli);
    } else if (heli->damage_form == form_Helis) {
        draw_page(*heli, HELI_SECTION_NAMES, static_cast<const sHeliDamage*>(heli->damage)->sections,
                  draw2d_debug_font_metrics().height + 2);
    }
}
