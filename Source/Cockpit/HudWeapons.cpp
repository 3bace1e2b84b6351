// What the head-up display shows for fighting.
#include <fmt/core.h>

#include "SDK/Render/Display/Camera.h"
#include "Source/Cockpit/Contacts.h"
#include "Source/Cockpit/HudSymbols.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/Vorlak/Components.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/View/PanelDrawing.h"

namespace {

constexpr float LEFT_EDGE = 146.0f, RIGHT_EDGE = 494.0f, UPPER_ROW = 288.0f, LOWER_ROW = HUD_LOWER_ROW;
constexpr float TARGET_BOX = 11.0f;
constexpr float SMALL_TEXT = 0.5f;
constexpr Vec2 POINTER_REACH = {70.0f, 44.0f};  // the oval's half-axes

// By Engagement.
constexpr std::string_view CUES[] = {"IN RANGE",       "TOO CLOSE",       "TOO FAR",      "",
                                     "TURN TO TARGET", "PITCH TO TARGET", "WRONG WEAPON", ""};

void draw_aiming_mark()
{
    constexpr float GAP = 3.0f, REACH = 11.0f;
    for (const Vec2 arm : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
        hud_pen(HudLight::AimingMark).line(PAGE_CENTRE + arm * GAP, PAGE_CENTRE + arm * REACH);
}

void draw_weapon(const sWeaponSystem& system)
{
    if (const sWeaponType* type = weapon_type_get(system.current_type())) {
        hud_pen(HudLight::Weapon)
            .text({LEFT_EDGE, LOWER_ROW},
                  fmt::format("{}  {}", type->name, weapons_pair_shots(system, system.current_slot)));
    }
    hud_pen(HudLight::MasterArm).text({LEFT_EDGE, UPPER_ROW}, system.armed ? "ARMED" : "SAFE");
}

// Which way to turn for a target that is not ahead.
void draw_target_pointer(const sPen& pen, const Vec3& seen)
{
    const Vec2 out = page_direction(std::atan2(seen.x, seen.y)), across = {-out.y, out.x};
    pen.path({out * -HUD_POINTER_LENGTH + across * 5.0f, {}, out * -HUD_POINTER_LENGTH - across * 5.0f},
             hud_target_pointer_tip(out));
}

// On a page of its own that faces the target, so that it keeps its shape wherever the head turns.
void draw_target_box(const sPen& pen, const sHelis& heli, const Vec3& direction, bool can_engage)
{
    const sCamera& eye = *cabin_camera();
    const Mat34 page = cockpit_text_placement.to_world;
    cockpit_text_placement.to_world =
        page_to_frame({mat3_look_along(direction, heli.matrix.rotation.up), eye.placement.position}, {1.0f, 1.0f});
    pen.box(PAGE_CENTRE, {TARGET_BOX, TARGET_BOX});
    if (can_engage)
        pen.diamond(PAGE_CENTRE, TARGET_BOX);
    cockpit_text_placement.to_world = page;
}

void draw_target(const sHelis& heli, const sWorld& target)
{
    constexpr float WELL_AHEAD = radians(22.0f);
    const Vec3 direction = target.position - world_object(main_camera)->position;
    const Vec3 seen = vec3_normalize(vec3_mul_mat3_transposed(direction, heli.matrix.rotation));
    const Engagement engagement = choose_weapon_for_target(heli.weapon_system, target.handle);
    const sPen pen = hud_pen(HudLight::TargetBox);
    draw_target_box(pen, heli, direction, engagement == Engagement::Ready);
    if (seen.z < std::cos(WELL_AHEAD))
        draw_target_pointer(pen, seen);
    pen.sized(SMALL_TEXT).text({RIGHT_EDGE, UPPER_ROW}, contact_name(target), Align::Right);
    pen.text({RIGHT_EDGE, LOWER_ROW}, distance_text(vec3_length(target.position - heli.position)), Align::Right);
    hud_pen(HudLight::Cue).text({PAGE_CENTRE.x, LOWER_ROW}, CUES[static_cast<size_t>(engagement)], Align::Centre);
}

}  // namespace

Vec2 hud_target_pointer_tip(Vec2 direction)
{
    return PAGE_CENTRE + Vec2{direction.x * POINTER_REACH.x, direction.y * POINTER_REACH.y};
}

void hud_draw_weapon_symbols(const sHelis& heli)
{
    draw_aiming_mark();
    if (const sWeaponSystem* system = weapon_system_object(heli.weapon_system))
        draw_weapon(*system);
    if (const sWorld* target = world_object(heli.gun_target))
        draw_target(heli, *target);
}

void hud_draw_radar(const sHelis& heli)
{
    constexpr float MARK_SIZE = 3.0f;
    const sPlan plan = {.own = heli, .centre = {110.0f, 84.0f}, .radius = 44.0f, .range = 4000.0f};
    const sPen pen = hud_pen(HudLight::Radar);
    if (is_destroyed(heli, Component::Radar))
        return;
    pen.ring(plan.centre, plan.radius);
    pen.path({{-3, 3}, {0, -3}, {3, 3}}, plan.centre);
    for (const sWorld* contact : radar_contacts(heli, side_opposite(heli.common.side), ContactKind::Any, plan.range)) {
        plan.mark(pen, *contact, MARK_SIZE);
        if (contact->handle == heli.gun_target)
            pen.box(plan.place(contact->position), Vec2{MARK_SIZE, MARK_SIZE} * 2.0f);
    }
}
