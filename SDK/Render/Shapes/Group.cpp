// A group culls all its children with one sphere, and narrows the lights for them.
#include "SDK/Render/Shapes/Group.h"

namespace {

auto find_child(std::vector<Ref<sDrawable>>& children, const sDrawable* child)
{
    return std::find_if(children.begin(), children.end(), [&](const auto& each) { return each.get() == child; });
}

}  // namespace

sLightGroup::~sLightGroup()
{
    for (const Ref<sDrawable>& child : children)
        child->parent = nullptr;
}

void sLightGroup::draw(const Mat34& to_view, u32 clip)
{
    if (hidden())
        return;
    const Vec3 centre = bounds.centre * to_view;
    clip = view_clip_sphere(clip, centre, bounds.radius);
    if (clip < VIEW_OUTSIDE && pre_draw)
        clip = pre_draw(*this, clip);
    if (clip >= VIEW_OUTSIDE)
        return;
    {
        const LightScope scope(centre, bounds.radius, lights);
        for (const Ref<sDrawable>& child : children)
            child->draw(to_view, clip);
    }
    if (post_draw)
        post_draw(*this, clip);
}

void sLightGroup::add_child(sDrawable& child, const sDrawable* after)
{
    Ref<sDrawable> held(&child);
    if (child.parent)
        child.parent->remove_child(child);
    const auto sibling = after ? find_child(children, after) : children.end();
    children.insert(sibling == children.end() ? children.begin() : sibling + 1, std::move(held));
    child.parent = this;
}

bool sLightGroup::remove_child(sDrawable& child)
{
    if (child.parent != this)
        return false;
    child.parent = nullptr;
    children.erase(find_child(children, &child));
    return true;
}

Ref<sLightGroup> light_group_create(const Vec3& centre, float radius)
{
    Ref<sLightGroup> group = make_ref<sLightGroup>();
    if (group) {
        group->flags |= DRAWABLE_HAS_CHILDREN;
        group->bounds = {centre, radius};
    }
    return group;
}
