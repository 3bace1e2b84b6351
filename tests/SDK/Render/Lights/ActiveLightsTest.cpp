// The lights that vertices are lit by: rebuilt for each view, and narrowed to each group and object as it is drawn.
#include <gmock/gmock.h>

#include "SDK/Render/Lights/ActiveLights.h"
#include "tests/Support/View.h"

namespace {

using testing::UnorderedElementsAre;

class ActiveLightsTest : public ViewTest {
protected:
    static Ref<sLight> lamp(const Vec3& position, u32 flags = LIGHT_ON | LIGHT_GLOBAL)
    {
        return light_create(LightKind::Point, flags, {.position = position, .range = 10});
    }

    static std::vector<sLight*> active() { return {light_active().begin(), light_active().end()}; }
};

TEST_F(ActiveLightsTest, TakesTheGlobalLightsThatAreOnAndNearTheView)
{
    const Ref<sLight> within_margin = lamp({0, 0, 129}), too_far = lamp({0, 0, 131}), aside = lamp({-60, 0, 10});
    const Ref<sLight> off = lamp({}, LIGHT_GLOBAL), local = lamp({}, LIGHT_ON);
    light_update_all();
    EXPECT_THAT(active(), UnorderedElementsAre(within_margin.get()));

    light_switch_on(*off);
    light_switch_off(*within_margin);
    light_update_all();
    EXPECT_THAT(active(), UnorderedElementsAre(off.get()));

    std::vector<Ref<sLight>> crowd;
    for (size_t i = 0; i < MAX_ACTIVE_LIGHTS; ++i)
        crowd.push_back(lamp({}));
    light_update_all();
    EXPECT_EQ(active().size(), MAX_ACTIVE_LIGHTS);
    EXPECT_FALSE(off->flags & LIGHT_ACTIVE);
}

TEST_F(ActiveLightsTest, ScopesNarrowTheSetAndRestoreItHoweverDeep)
{
    const Ref<sLight> close = lamp({0, 0, 20}), distant = lamp({0, 0, 60}), banned = lamp({0, 0, 21});
    const Ref<sLight> own = lamp({0, 0, 22}, LIGHT_ON), own_distant = lamp({0, 0, 80}, LIGHT_ON);
    sLightLists lists;
    light_lists_attach(lists, *own);
    light_lists_attach(lists, *own_distant);
    light_lists_attach(lists, *banned, LightList::Remove);
    light_update_all();

    constexpr int DEPTH = 100;
    for (int i = 0; i < DEPTH; ++i)
        light_scope_push({0, 0, 35}, 5, lists);
    EXPECT_THAT(active(), UnorderedElementsAre(close.get(), own.get()));
    for (int i = 0; i < DEPTH; ++i) {
        light_scope_pop();
        light_scope_pop_sphere();
    }
    EXPECT_THAT(active(), UnorderedElementsAre(close.get(), distant.get(), banned.get()));

    EXPECT_TRUE(light_lists_detach(lists, *own));
    EXPECT_FALSE(light_lists_detach(lists, *banned));
    light_scope_push_lists(lists);
    EXPECT_THAT(active(), UnorderedElementsAre(close.get(), distant.get(), own_distant.get()));
}

TEST_F(ActiveLightsTest, ASpotLightReachesWhatTouchesItsCone)
{
    const Ref<sLight> spot =
        light_create(LightKind::Spot, LIGHT_ON, {.range = 100, .direction = AXIS_Z, .cone_angle = radians(45)});
    light_update_all();
    EXPECT_TRUE(spot->reaches_sphere({0, 0, 20}, 1));
    EXPECT_TRUE(spot->reaches_sphere({0, 0, -1}, 2));
    EXPECT_TRUE(spot->reaches_sphere({20, 0, 10}, 7.2f));
    EXPECT_FALSE(spot->reaches_sphere({20, 0, 10}, 7.0f));
    EXPECT_FALSE(spot->reaches_sphere({0, 0, -20}, 1));
}

TEST_F(ActiveLightsTest, ALightThatGoesLeavesNoTraceButASnapshotKeepsItAlive)
{
    const size_t before = bytes_in_use();
    Ref<sLight> kept = lamp({0, 0, 20}), dropped = lamp({0, 0, 60});
    light_set_primary(dropped.get());
    light_update_all();
    Ref<sLightSnapshot> snapshot;
    {
        const LightScope scope({0, 0, 20}, 1, {});
        snapshot = light_snapshot_active();
        dropped = nullptr;
    }
    EXPECT_EQ(light_primary(), nullptr);
    EXPECT_THAT(active(), UnorderedElementsAre(kept.get()));

    light_switch_off(*kept);
    light_update_all();
    const sLight* const address = kept.get();
    kept = nullptr;
    light_snapshot_install(snapshot.get());
    EXPECT_THAT(active(), UnorderedElementsAre(address));
    light_snapshot_restore();
    EXPECT_TRUE(active().empty());
    snapshot = nullptr;
    EXPECT_EQ(bytes_in_use(), before);
}

}  // namespace
