// The vapour that streams from the wing tips of aeroplanes in flight.
#include "Source/Object/Effects/Contrails.h"

#include <map>

#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Effects/Ribbons.h"
#include "Source/World/Ground.h"
#include "Source/World/Loading.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr float LOWEST_HEIGHT = 30.0f;
constexpr sRibbonStyle VAPOUR = {6.0f, 0.2f, 1.5f, 0xA0FFFFFF, 0.2f};
constexpr Vec3 WING_TIPS[] = {{-0.6f, 0.0f, -0.35f}, {0.6f, 0.0f, -0.35f}};  // in radii of the shape

struct sContrail {
    sRibbonHead head;
    Vec3 tip;
    bool seen;  // in this frame
};

// By aeroplane and wing.
std::map<std::pair<Handle, size_t>, sContrail> contrails;

bool is_airborne(const sWorld& plane)
{
    const Vec3& at = plane.position;
    return plane.is_alive() && at.y - ground_height_at(at.x, at.z) > LOWEST_HEIGHT;
}

void follow(const sWorld& plane)
{
    for (size_t wing = 0; wing < std::size(WING_TIPS); ++wing) {
        const Vec3 tip = effect_point_on(plane, WING_TIPS[wing] * object_radius(plane));
        sContrail& contrail = contrails.try_emplace({plane.handle, wing}, sContrail{{tip, 0.0f}}).first->second;
        ribbon_extend(contrail.head, VAPOUR, tip);
        contrail.tip = tip;
        contrail.seen = true;
    }
}

}  // namespace

void contrails_update()
{
    const Handle aeroplane = form_of_token(KR_Aircraft);
    if (!aeroplane || !world_db)
        return;
    for (auto& entry : contrails)
        entry.second.seen = false;
    for (const Handle handle : world_db->actives) {
        const sWorld* plane = obj_as<sWorld>(handle, aeroplane);
        if (plane && is_airborne(*plane) && handle_send(handle, MSG_SHAPE_VISIBLE))
            follow(*plane);
    }
    std::erase_if(contrails, [](const auto& entry) { return !entry.second.seen; });
}

void contrails_draw()
{
    for (const auto& entry : contrails)
        ribbon_draw_head(entry.second.head, VAPOUR, entry.second.tip);
}

void contrails_tidy()
{
    contrails.clear();
}
