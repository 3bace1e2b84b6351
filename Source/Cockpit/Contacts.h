// What the radar finds, and plans that show it around the helicopter, nose up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Source/Cockpit/Pen.h"

struct sHelis;

enum class ContactKind { Air, Ground, Any };

// The living aircraft and ground units of that side, within so many metres along the ground.
std::vector<const sWorld*> radar_contacts(const sHelis& heli, Side side, ContactKind kind, float range);
bool is_aircraft(const sWorld& object);

// Its type in words, and the few letters of its category.
std::string contact_name(const sWorld& object);
std::string contact_label(const sWorld& object);

// In metres up to a kilometre.
std::string distance_text(float metres);
// 000 to 359.
std::string heading_text(float heading);

struct sPlan {
    const sWorld& own;
    Vec2 centre;
    float radius;
    float range;  // metres to the rim

    // What lies farther off is on the rim.
    Vec2 place(const Vec3& point) const;
    // An aircraft is a chevron, anything else a square.
    void mark(const sPen& pen, const sWorld& object, float size) const;
};

// The labels of a plan's marks, each beside its mark: on its right, or on its left where the page would cut it off.
// One that would cover a label already placed is left out: where contacts crowd, their marks show where they are.
class PlanLabels {
public:
    PlanLabels(float gap, float right_edge) : gap_(gap), right_edge_(right_edge) {}

    // Where a label of that size begins, its `y` the middle of the line as sPen::text takes it; none when it is left
    // out.
    std::optional<Vec2> place(Vec2 mark, Vec2 size);

private:
    struct sBox {
        Vec2 top_left, bottom_right;
    };

    float gap_, right_edge_;
    std::vector<sBox> placed_;
};
