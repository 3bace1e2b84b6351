// What the effects share. None of them may draw from the simulation's random numbers, or take a handle for a reason
// that depends on the view or the options: a recorded flight would not replay.
#pragma once

#include "Source/World/Random.h"
#include "Source/World/World.h"

// The constructor of an effect's form: it is not saved, not found and not hit.
void effect_construct(sWorld& effect);

// A point of the object's frame, in the world.
inline Vec3 effect_point_on(const sWorld& owner, const Vec3& offset)
{
    return owner.position + offset * owner.matrix.rotation;
}

inline float cosmetic_between(float low, float high)
{
    return std::lerp(low, high, cosmetic_rand.unit());
}

// Anywhere within that distance of the origin.
Vec3 cosmetic_in_sphere(float radius);

// So many at the highest effects level and fewer below it, but never none of some.
u32 effect_count_for_level(u32 count);

// The objects of one form, which are not in the world database. Its constructor and destructor keep the list.
template <class Instance>
class EffectList {
public:
    void add(const Instance& effect) { handles_.append(effect.handle); }
    void remove(const Instance& effect) { handles_.remove(effect.handle); }
    size_t size() const { return handles_.size(); }

    // Oldest first. The visit may delete any of them.
    void for_each(auto&& visit) const
    {
        for (const Handle handle : handles_)
            visit(*obj_get<Instance>(handle));
    }

    void delete_all() const
    {
        for_each([](const Instance& effect) { obj_delete(effect.handle); });
    }

private:
    ObjectList handles_;
};
