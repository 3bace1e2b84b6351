// The lights that vertices are lit by: rebuilt for each view, and narrowed to each group and object as it is drawn.
#include "SDK/Render/Lights/ActiveLights.h"

#include <algorithm>

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Lights/LightKinds.h"

namespace {

struct sScopeSphere {
    Vec3 centre;
    float radius;
};

constexpr sLight* SCOPE_START = nullptr;

struct {
    std::vector<sLight*> lights;
    std::vector<sScopeSphere> spheres;
    std::vector<sLight*> changes;  // each light that a scope added or dropped, behind the scope's SCOPE_START
    Ref<sLightSnapshot> snapshot;
} active;

bool is_active(const sLight& light)
{
    return (light.flags & LIGHT_ACTIVE) != 0;
}

bool activate(sLight& light)
{
    if (active.lights.size() == MAX_ACTIVE_LIGHTS)
        return false;
    active.lights.push_back(&light);
    light.flags |= LIGHT_ACTIVE;
    return true;
}

// The last light takes its place.
void deactivate(sLight& light)
{
    *std::find(active.lights.begin(), active.lights.end(), &light) = active.lights.back();
    active.lights.pop_back();
    light.flags &= ~LIGHT_ACTIVE;
}

void drop_for_scope(sLight& light)
{
    deactivate(light);
    active.changes.push_back(&light);
}

bool reaches_scope(const sLight& light)
{
    return active.spheres.empty() || light.reaches_sphere(active.spheres.back().centre, active.spheres.back().radius);
}

void apply_lists(const sLightLists& lists)
{
    for (const Ref<sLight>& light : lists.add)
        if ((light->flags & LIGHT_VISIBLE) && !is_active(*light) && reaches_scope(*light) && activate(*light))
            active.changes.push_back(light.get());
    for (const Ref<sLight>& light : lists.remove)
        if (is_active(*light))
            drop_for_scope(*light);
}

std::vector<Ref<sLight>>& list_of(sLightLists& lists, LightList which)
{
    return which == LightList::Add ? lists.add : lists.remove;
}

}  // namespace

void light_active_reset()
{
    light_snapshot_restore();
    for (sLight* light : active.lights)
        light->flags &= ~LIGHT_ACTIVE;
    active.lights.clear();
    active.spheres.clear();
    active.changes.clear();
}

void light_active_forget(sLight& light)
{
    if (is_active(light))
        deactivate(light);
    std::erase(active.changes, &light);
}

void light_update_all()
{
    light_active_reset();
    const sCamera* camera = render_camera();
    if (!camera)
        return;
    const Mat34 world_to_view = mat34_inverse(camera->placement);
    for (sLight* light : lights_switched_on()) {
        light->flags &= ~LIGHT_VISIBLE;
        if (!light->view_test(world_to_view))
            continue;
        light->flags |= LIGHT_VISIBLE;
        if (light->flags & LIGHT_GLOBAL)
            activate(*light);
    }
}

std::span<sLight* const> light_active()
{
    if (active.snapshot)
        return {active.snapshot->lights.data(), active.snapshot->count};
    return active.lights;
}

void light_lists_attach(sLightLists& lists, sLight& light, LightList which)
{
    std::vector<Ref<sLight>>& list = list_of(lists, which);
    list.insert(list.begin(), &light);
}

bool light_lists_detach(sLightLists& lists, sLight& light, LightList which)
{
    std::vector<Ref<sLight>>& list = list_of(lists, which);
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == &light; });
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

void light_scope_push(const Vec3& centre, float radius, const sLightLists& lists)
{
    active.spheres.push_back({centre, radius});
    active.changes.push_back(SCOPE_START);
    for (size_t i = active.lights.size(); i-- > 0;)
        if (!reaches_scope(*active.lights[i]))
            drop_for_scope(*active.lights[i]);
    apply_lists(lists);
}

void light_scope_push_lists(const sLightLists& lists)
{
    active.changes.push_back(SCOPE_START);
    apply_lists(lists);
}

void light_scope_pop()
{
    while (!active.changes.empty()) {
        sLight* const light = active.changes.back();
        active.changes.pop_back();
        if (light == SCOPE_START)
            return;
        if (is_active(*light))
            deactivate(*light);
        else
            activate(*light);
    }
}

void light_scope_pop_sphere()
{
    if (!active.spheres.empty())
        active.spheres.pop_back();
}

sLightSnapshot::~sLightSnapshot()
{
    for (size_t i = 0; i < count; ++i)
        vtbl_release(lights[i]);
}

Ref<sLightSnapshot> light_snapshot_active()
{
    Ref<sLightSnapshot> snapshot = make_ref<sLightSnapshot>();
    if (!snapshot)
        return nullptr;
    for (sLight* light : light_active()) {
        vtbl_addref(light);
        snapshot->lights[snapshot->count++] = light;
    }
    return snapshot;
}

void light_snapshot_install(sLightSnapshot* snapshot)
{
    if (snapshot)
        active.snapshot = snapshot;
}

void light_snapshot_restore()
{
    active.snapshot = nullptr;
}
