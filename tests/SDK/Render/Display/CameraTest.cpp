// The engine's view: where it stands, the part of the screen that it fills, and its projection.
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Frame.h"
#include "tests/Support/Heap.h"

namespace {

class Cameras : public HeapTest {
protected:
    Cameras() { render_set_view(camera.get()); }
    ~Cameras() override { render_set_view(nullptr); }

    Ref<sCamera> camera = camera_create();
};

TEST_F(Cameras, SenselessParametersLeaveTheProjectionAlone)
{
    camera_set_depth_range(*camera, 0.0f, 50.0f);
    camera_set_viewport(*camera, {100, 20, 200, 50});
    EXPECT_EQ(camera_get_params(*camera).viewport, (sRect{100, 20, 200, 50}));
    EXPECT_EQ(camera->near, 0.0f);
    EXPECT_FLOAT_EQ(camera->depth_scale, 1000.0f / 999.0f);
    EXPECT_NEAR(camera->scale_x, 554.08f, 0.01f);
}

TEST_F(Cameras, AnOffCentreViewSpansTheFieldOfViewAskedFor)
{
    camera_set_centre(*camera, {100.0f, 240.0f});
    camera_set_focal(*camera, camera_fov_scale({0, 0, 640, 480}, 100.0f, 1.0f));
    EXPECT_NEAR(std::atan(camera->right_slope) - std::atan(camera->left_slope), 1.0f, 1e-3f);
}

TEST_F(Cameras, ProjectsThereAndBack)
{
    camera_set_params(*camera, {100.0f, {0, 0, 640, 480}, {300.0f, 200.0f}, 1.0f, 100.0f, 2.0f});
    camera->placement = {mat3_look_along(AXIS_X), {5.0f, 5.0f, 5.0f}};
    const Vec3 offset = {10.0f, 1.0f, -2.0f};

    const Vec2 screen = camera_project(*camera, camera->placement.position + offset);
    EXPECT_NEAR(screen.x, 320.0f, 0.01f);
    EXPECT_NEAR(screen.y, 180.0f, 0.01f);
    EXPECT_LT(vec3_length(camera_screen_to_direction(*camera, screen) - vec3_normalize(offset)), 1e-4f);
    EXPECT_EQ(camera_project(*camera, camera->placement.position), (Vec2{300.0f, 200.0f}));
}

TEST_F(Cameras, TestsSpheresAgainstAnUnevenViewVolume)
{
    // At depth 50 this sees from -50 to 50 across, and from -10 to 40 in height.
    camera_set_params(*camera, {100.0f, {0, 0, 200, 200}, {100.0f, 160.0f}, 1.0f, 100.0f, 2.0f});
    const struct {
        Vec3 centre;
        u32 expected;
    } cases[] = {
        {{0, 0, 50}, 0},
        {{0, 35, 50}, 0},
        {{0, 40, 50}, VIEW_CLIP_TOP_BOTTOM},
        {{0, 45, 50}, VIEW_CLIP_TOP_BOTTOM | VIEW_OUTSIDE},
        {{0, -10, 50}, VIEW_CLIP_TOP_BOTTOM},
        {{0, -15, 50}, VIEW_CLIP_TOP_BOTTOM | VIEW_OUTSIDE},
        {{-50, 0, 50}, VIEW_CLIP_SIDES},
        {{55, 0, 50}, VIEW_CLIP_SIDES | VIEW_CLIP_TOP_BOTTOM | VIEW_OUTSIDE},
        {{0, 0, 101}, VIEW_CLIP_NEAR_FAR},
        {{0, 0, -0.5f}, VIEW_CLIP_ALL | VIEW_OUTSIDE},
    };
    for (const auto& [centre, expected] : cases)
        EXPECT_EQ(view_clip_box(centre, 1.0f), expected) << centre.x << ", " << centre.y << ", " << centre.z;
    EXPECT_EQ(view_clip_sphere(VIEW_CLIP_NEAR_FAR, {500, 0, 50}, 1.0f), 0u);
}

}  // namespace
