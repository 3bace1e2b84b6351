#include "Source/World/Mobile.h"
#include "Source/World/ViewDb.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/World.h"

namespace {

// Houses along a line that runs east, each looked at from 300 m south of it.
class ViewDbSearch : public WorldTest {
protected:
    sMobile& add_house(const Vec3& position)
    {
        sMobile& house = *obj_create<sMobile>(form_Mobile);
        obj_send(house, MSG_SET_MATRIX, {MAT3_IDENTITY, position});
        obj_send(house, MSG_CREATE_SHAPE, "house.s");
        obj_send(house, MSG_DB_ADD, *world_db);
        return house;
    }

    static Handle found_from_south_of(const Vec3& place)
    {
        const std::optional<sViewHit> hit = viewdb_ray_search(place + Vec3{0, 2, -300}, {0, 0, 1}, RayTest::Triangles);
        return hit ? hit->object : 0;
    }
};

}  // namespace

TEST_F(ViewDbSearch, FindsAShapeWhereItNowStandsAfterEachMoveAndNotOnceItIsGone)
{
    sMobile& first = add_house({100, 0, 500});
    sMobile& second = add_house({160, 0, 500});
    EXPECT_EQ(found_from_south_of({100, 0, 500}), first.handle);

    // Within its cell, then into the next one: neither leaves it where it stood.
    for (const Vec3 place : {Vec3{130, 0, 500}, Vec3{1300, 0, 500}}) {
        const Vec3 before = first.position;
        obj_send(first, MSG_SET_MATRIX, {MAT3_IDENTITY, place});
        EXPECT_EQ(found_from_south_of(place), first.handle) << place.x;
        EXPECT_EQ(found_from_south_of(before), 0u) << place.x;
    }
    EXPECT_EQ(found_from_south_of({160, 0, 500}), second.handle) << "the other shape of the first cell stays";

    const Handle gone = second.handle;
    obj_send(second, MSG_DB_REMOVE, *world_db);
    obj_delete(gone);
    EXPECT_EQ(found_from_south_of({160, 0, 500}), 0u);
    EXPECT_EQ(found_from_south_of({1300, 0, 500}), first.handle);
}
