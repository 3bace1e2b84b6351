// The lights that vertices are lit by: rebuilt for each view, and narrowed to each group and object as it is drawn.
#pragma once

#include <span>
#include <vector>

#include "SDK/Render/Lights/Light.h"

constexpr size_t MAX_ACTIVE_LIGHTS = 32;

// Tests every light that is on against the current camera, and ends any scope.
void light_update_all();

std::span<sLight* const> light_active();

// The lights that a group, an instance or the terrain has of its own.
enum class LightList { Add, Remove };

struct sLightLists {
    std::vector<Ref<sLight>> add, remove;
};

void light_lists_attach(sLightLists& lists, sLight& light, LightList which = LightList::Add);
// False when the light was not in the list.
bool light_lists_detach(sLightLists& lists, sLight& light, LightList which = LightList::Add);

// Drops the active lights that miss the sphere, which is in view space, then applies the lists.
void light_scope_push(const Vec3& centre, float radius, const sLightLists& lists);
void light_scope_push_lists(const sLightLists& lists);
// Undoes the lights of either push. After `light_scope_push`, the sphere must be popped too.
void light_scope_pop();
void light_scope_pop_sphere();

class LightScope {
public:
    LightScope(const Vec3& centre, float radius, const sLightLists& lists) { light_scope_push(centre, radius, lists); }
    LightScope(const LightScope&) = delete;
    LightScope& operator=(const LightScope&) = delete;
    ~LightScope()
    {
        light_scope_pop();
        light_scope_pop_sphere();
    }
};

// The active set as it was when a draw was deferred. It keeps its lights alive.
struct sLightSnapshot : sRefCounted {
    ~sLightSnapshot() override;

    std::array<sLight*, MAX_ACTIVE_LIGHTS> lights;
    size_t count;
};

Ref<sLightSnapshot> light_snapshot_active();
// The snapshot stands in for the active set until the restore. Null changes nothing.
void light_snapshot_install(sLightSnapshot* snapshot);
void light_snapshot_restore();
