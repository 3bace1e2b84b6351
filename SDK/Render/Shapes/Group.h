// A group culls all its children with one sphere, and narrows the lights for them. To hear that a group is being
// drawn, give it a pre-draw hook.
#pragma once

#include "SDK/Render/Shapes/Drawable.h"

struct sLightGroup final : sDrawable {
    ~sLightGroup() override;

    void draw(const Mat34& to_view, u32 clip = VIEW_CLIP_ALL) override;
    sBoundingSphere world_bounds() const override { return bounds; }

    // At the front, or behind a sibling. A child of another group leaves that first.
    void add_child(sDrawable& child, const sDrawable* after = nullptr);
    // False when it is no child of this group.
    bool remove_child(sDrawable& child);

    std::vector<Ref<sDrawable>> children;  // changed only by the two above
};

Ref<sLightGroup> light_group_create(const Vec3& centre, float radius);
