// What shape instances and groups of them have in common: a bounding sphere, lights of their own, and draw hooks.
#pragma once

#include "SDK/GEN/Base/Word.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Lights/ActiveLights.h"
#include "SDK/Render/Shapes/Shape.h"

struct sDrawable;
struct sLightGroup;

// The low three bits are a LightMode.
constexpr u16 DRAWABLE_HIDDEN = 0x8;
constexpr u16 DRAWABLE_HAS_CHILDREN = 0x10;  // it is an sLightGroup; otherwise an sShapeInstance

// Runs when the drawable is in view, and answers the clip code to draw with; VIEW_OUTSIDE skips it and the other hook.
// Both run again around each part that was sorted by depth.
using PreDrawHook = u32 (*)(sDrawable& drawable, u32 clip);
using PostDrawHook = void (*)(sDrawable& drawable, u32 clip);

struct sDrawable : sRefCounted {
    // `to_view` is `prim3d_view().to_view` for things placed in the world. `clip` names the planes that may cut it.
    virtual void draw(const Mat34& to_view, u32 clip = VIEW_CLIP_ALL) = 0;
    virtual sBoundingSphere world_bounds() const = 0;

    bool hidden() const { return (flags & DRAWABLE_HIDDEN) != 0; }
    void set_hidden(bool hide) { flags = static_cast<u16>(hide ? flags | DRAWABLE_HIDDEN : flags & ~DRAWABLE_HIDDEN); }
    bool has_children() const { return (flags & DRAWABLE_HAS_CHILDREN) != 0; }

    void attach_light(sLight& light, LightList which = LightList::Add) { light_lists_attach(lights, light, which); }
    bool detach_light(sLight& light, LightList which = LightList::Add)
    {
        return light_lists_detach(lights, light, which);
    }

    u16 flags = static_cast<u16>(LightMode::FromMaterial);
    sBoundingSphere bounds{};  // an instance's is in its own frame, a group's in the world
    sLightLists lights;
    PreDrawHook pre_draw = nullptr;
    PostDrawHook post_draw = nullptr;
    sLightGroup* parent = nullptr;

    // The game's; the engine never reads them.
    u32 owner = 0;  // an object's handle
    Word object_word = 0;
    u32 highlight = 0;
};
