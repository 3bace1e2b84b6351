// The view database: the shapes of the world in cells of a kilometre, which are culled whole.
#include <vector>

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

    static Handle found_along(const Vec3& start, const Vec3& direction)
    {
        const std::optional<sViewHit> hit = viewdb_ray_search(start, vec3_normalize(direction), RayTest::BoundsOnly);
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

// A crowd of houses, searched along rays that cross many of the squares that it is divided into: level over it from far
// off, straight down onto it, and from a gap inside it.
TEST_F(ViewDbSearch, FindsTheNearestOfACrowdWhereverTheRayComesFrom)
{
    constexpr int SIDE = 16;
    constexpr float SPACING = 40.0f, WEST = 100.0f, SOUTH = 200.0f;
    std::vector<Handle> houses;
    for (int row = 0; row < SIDE; ++row)
        for (int column = 0; column < SIDE; ++column)
            houses.push_back(add_house({WEST + column * SPACING, 0, SOUTH + row * SPACING}).handle);
    const auto house = [&](int column, int row) { return houses[row * SIDE + column]; };
    const auto at = [](int column, int row, float height) {
        return Vec3{WEST + column * SPACING, height, SOUTH + row * SPACING};
    };
    constexpr float LAST = (SIDE - 1) * SPACING;

    EXPECT_EQ(found_along(at(0, 7, 3) - Vec3{900, 0, 0}, {1, 0, 0}), house(0, 7)) << "along a row from the west";
    EXPECT_EQ(found_along(at(15, 3, 3) + Vec3{900, 0, 0}, {-1, 0, 0}), house(15, 3)) << "along a row from the east";
    EXPECT_EQ(found_along(at(0, 0, 3) - Vec3{700, 0, 700}, {1, 0, 1}), house(0, 0)) << "along the diagonal";
    EXPECT_EQ(found_along(at(15, 0, 3) + Vec3{LAST, 0, -LAST}, {-1, 0, 1}), house(15, 0)) << "the other diagonal";
    EXPECT_EQ(found_along(at(9, 11, 400), {0, -1, 0}), house(9, 11)) << "straight down";
    EXPECT_EQ(found_along(at(4, 5, 500) - Vec3{0, 0, 500}, {0, -1, 1}), house(4, 5)) << "down at a slant";
    EXPECT_EQ(found_along(at(6, 2, 3) + Vec3{SPACING / 2, 0, 0}, {0, 0, 1}), 0u) << "between two columns";
    EXPECT_EQ(found_along(at(6, 2, 3) + Vec3{0, 0, SPACING / 2}, {0, 0, 1}), house(6, 3)) << "from a gap";
    EXPECT_EQ(found_along(at(6, 2, 3) + Vec3{0, 0, SPACING / 2}, {0, 0, -1}), house(6, 2)) << "back from the gap";
    EXPECT_EQ(found_along(at(6, 2, 3) + Vec3{0, 300, 0}, {0, 1, 0}), 0u) << "up into the sky";
}
