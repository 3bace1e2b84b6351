// The pages that show a plan around the helicopter: threats, navigation and radar.
#include <optional>

#include <fmt/core.h>

#include "Source/Cockpit/Contacts.h"
#include "Source/Cockpit/Hud.h"
#include "Source/Cockpit/Pages.h"
#include "Source/Mission/Group.h"
#include "Source/Object/Gunnery/Gunner.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/Vorlak/Components.h"
#include "Source/World/Geometry.h"
#include "Source/World/Threats.h"

namespace {

constexpr Vec2 PLAN_CENTRE = {320.0f, 268.0f};
constexpr float PLAN_RADIUS = 196.0f;
constexpr float MARK_SIZE = 14.0f, TARGET_MARK_SIZE = 22.0f;
constexpr float CORNER_LINE = 84.0f;

// At the first step; each further one doubles it.
constexpr float THREAT_RANGE = 2000.0f, NAVIGATION_RANGE = 2000.0f, RADAR_RANGE = 1000.0f;

void draw_own_mark()
{
    MFD_PEN.line(PLAN_CENTRE + Vec2{0, -16}, PLAN_CENTRE + Vec2{0, 22});
    MFD_PEN.line(PLAN_CENTRE + Vec2{-16, 0}, PLAN_CENTRE + Vec2{16, 0});
}

// Two rings, and the range of the outer one.
sPlan draw_plan(const sHelis& heli, float first_range, i32 mode)
{
    const sPlan plan = {heli, PLAN_CENTRE, PLAN_RADIUS, std::ldexp(first_range, mode)};
    MFD_PEN.in(MFD_GRID).ring(plan.centre, plan.radius);
    MFD_PEN.in(MFD_GRID).ring(plan.centre, plan.radius * 0.5f);
    draw_own_mark();
    MFD_PEN.in(MFD_GOOD).text({PAGE_RIGHT, PAGE_TITLE_LINE}, fmt::format("{:g} km", plan.range / 1000.0f),
                              Align::Right);
    return plan;
}

// Contacts of one kind, and their colour.
struct sContactSet {
    std::vector<const sWorld*> contacts;
    Colour colour;
};

void draw_marks(const sPlan& plan, const sHelis& heli, const sContactSet& set)
{
    for (const sWorld* contact : set.contacts) {
        plan.mark(MFD_PEN.in(set.colour), *contact, MARK_SIZE);
        if (contact->handle == heli.gun_target)
            MFD_PEN.box(plan.place(contact->position), {TARGET_MARK_SIZE, TARGET_MARK_SIZE});
    }
}

void draw_labels(const sPlan& plan, const sContactSet& set, PlanLabels& labels)
{
    const sPen pen = MFD_SMALL_PEN.in(set.colour);
    for (const sWorld* contact : set.contacts) {
        const std::string label = contact_label(*contact);
        if (const std::optional<Vec2> at =
                labels.place(plan.place(contact->position), {pen.text_width(label), pen.line_height()}))
            pen.text(*at, label);
    }
}

// Where they crowd, the marks that matter more stand over the others, and their labels are placed first, which the
// others' then give way to.
void draw_contacts(const sPlan& plan, const sHelis& heli, const sContactSet& more, const sContactSet& less,
                   bool labelled)
{
    draw_marks(plan, heli, less);
    draw_marks(plan, heli, more);
    if (!labelled)
        return;
    PlanLabels labels(MARK_SIZE, PAGE_RIGHT);
    draw_labels(plan, more, labels);
    draw_labels(plan, less, labels);
}

bool is_ranked_threat(const sHelis& heli, const sWorld& contact)
{
    const sGunner* gunner = gunner_object(heli.gunner);
    return gunner && std::ranges::any_of(gunner->targets.entries(), [&](const sRankedTarget& entry) {
               return entry.object == contact.handle && entry.score & TARGET_IS_THREAT;
           });
}

// What the pilot sees ahead.
void draw_view_sector()
{
    constexpr float HALF_ANGLE = radians(30.0f);
    for (const float angle : {-HALF_ANGLE, HALF_ANGLE})
        MFD_PEN.in(MFD_GRID).line(PLAN_CENTRE, PLAN_CENTRE + page_direction(angle) * PLAN_RADIUS);
}

void draw_compass_rose(float heading)
{
    constexpr std::string_view POINTS = "NESW";
    constexpr i32 TICKS = 12, TICKS_TO_POINT = 3;
    for (i32 tick = 0; tick < TICKS; ++tick) {
        const Vec2 direction = page_direction(TWO_PI * tick / TICKS - heading);
        if (tick % TICKS_TO_POINT)
            MFD_PEN.line(PLAN_CENTRE + direction * PLAN_RADIUS, PLAN_CENTRE + direction * (PLAN_RADIUS - 20.0f));
        else
            MFD_PEN.text(PLAN_CENTRE + direction * (PLAN_RADIUS - 26.0f), POINTS.substr(tick / TICKS_TO_POINT, 1),
                         Align::Centre);
    }
}

// Every leg of the group's route, those behind it too.
void draw_route(const sPlan& plan, const sHelis& heli, const sPen& pen)
{
    const sGroupAI* group = group_object(heli.group);
    if (!group || !group->waypoints)
        return;
    std::optional<Vec2> previous;
    for (const sWaypoint* waypoint : *group->waypoints) {
        const Vec2 at = plan.place(waypoint->position);
        if (previous)
            pen.line(*previous, at);
        pen.ring(at, MARK_SIZE * 0.5f);
        previous = at;
    }
}

}  // namespace

// Red for a threat that the crew has in sight, and yellow for the rest of what could hurt the helicopter.
void mfd_threat_page_draw(const sHelis& heli, const sMfdSelection& selection)
{
    if (is_destroyed(heli, Component::EcmRwr))
        return page_draw_failure();
    const sPlan plan = draw_plan(heli, THREAT_RANGE, selection.mode);
    sContactSet in_sight = {{}, MFD_ALARM}, others = {{}, MFD_CAUTION};
    for (const sWorld* contact : radar_contacts(heli, side_opposite(heli.common.side), ContactKind::Any, plan.range)) {
        if (is_ranked_threat(heli, *contact))
            in_sight.contacts.push_back(contact);
        else if (threat_lookup(contact->common.type, heli.common.type))
            others.contacts.push_back(contact);
    }
    draw_contacts(plan, heli, in_sight, others, true);
}

void mfd_navigation_page_draw(const sHelis& heli, const sMfdSelection& selection)
{
    if (is_destroyed(heli, Component::Navigation))
        return page_draw_failure();
    const sPlan plan = draw_plan(heli, NAVIGATION_RANGE, selection.mode);
    draw_compass_rose(heli.angles.yaw);

    const sDestination goal = cockpit_destination(heli);
    draw_route(plan, heli, MFD_SMALL_PEN.in(MFD_GRID));
    const sPen pen = MFD_SMALL_PEN.in(MFD_FRIENDLY);
    pen.line(plan.centre, plan.place(goal.position));
    pen.diamond(plan.place(goal.position), TARGET_MARK_SIZE);
    pen.text({PAGE_LEFT, CORNER_LINE}, goal.name);
    pen.text({PAGE_LEFT, PAGE_LAST_LINE}, heading_text(heading_of(goal.position - heli.position)));
    pen.text({PAGE_RIGHT, PAGE_LAST_LINE}, distance_text(flat_distance(goal.position, heli.position)), Align::Right);
}

void mfd_radar_page_draw(const sHelis& heli, const sMfdSelection& selection)
{
    if (is_destroyed(heli, Component::Radar))
        return page_draw_failure();
    const sPlan plan = draw_plan(heli, RADAR_RANGE, selection.mode);
    const ContactKind kind = selection.state == RADAR_AIR ? ContactKind::Air : ContactKind::Ground;
    draw_view_sector();
    const sContactSet enemies = {radar_contacts(heli, side_opposite(heli.common.side), kind, plan.range), MFD_ALARM};
    sContactSet friendlies = {{}, MFD_FRIENDLY};
    if (radar_shows_friendlies)
        friendlies.contacts = radar_contacts(heli, heli.common.side, kind, plan.range);
    draw_contacts(plan, heli, enemies, friendlies, radar_shows_labels);
}
