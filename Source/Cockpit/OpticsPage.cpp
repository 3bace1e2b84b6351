// The world as the sight in the nose sees it.
#include <fmt/core.h>

#include "SDK/GEN/Base/ScopeGuard.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/Texture.h"
#include "Source/Cockpit/Contacts.h"
#include "Source/Cockpit/Pages.h"
#include "Source/Core/Settings.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/Vorlak/Components.h"
#include "Source/View/GameDisplay.h"

namespace {

constexpr sRect PICTURE = {0, 0, 400, 300};
constexpr Vec3 SIGHT_PLACE = {0.0f, -0.9f, 5.4f};  // in the helicopter's frame
constexpr float NEAREST = 1.0f;
constexpr float AIM_ABOVE_TARGET = 1.0f;  // a vehicle's origin is on the ground

// Of the view with the naked eye.
constexpr std::array<float, OPTICS_MODES> MAGNIFICATIONS = {6.0f, 12.0f, 25.0f, 50.0f};

struct {
    bool on_screen = false;  // the view is drawn in the screen's corner and copied: the page has no target of its own
    Ref<sSurface> depth;
    Ref<sTexture> picture;
    Ref<sCamera> camera;
} optics;

void aim(const sHelis& heli, i32 mode)
{
    const Vec3 place = SIGHT_PLACE * heli.matrix;
    const sWorld* target = world_object(heli.gun_target);
    const Vec3 direction = target ? target->position + AXIS_Y * AIM_ABOVE_TARGET - place : heli.matrix.rotation.forward;
    optics.camera->placement = {mat3_look_along(direction), place};
    camera_set_params(*optics.camera, {.focal = PAGE_FOCAL * PICTURE.width / PAGE_SIZE.x * MAGNIFICATIONS[mode],
                                       .viewport = PICTURE,
                                       .centre = {PICTURE.width * 0.5f, PICTURE.height * 0.5f},
                                       .near = NEAREST,
                                       .far = settings_far_clip(),
                                       .aspect = 1.0f});
}

void draw_reticle()
{
    constexpr float GAP = 45.0f, REACH = 130.0f;
    for (const Vec2 arm : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
        MFD_PEN.line(PAGE_CENTRE + arm * GAP, PAGE_CENTRE + arm * REACH);
}

void darken_behind_text()
{
    constexpr float BAND = 64.0f;
    constexpr sPen SHADE = {0x90000000, 1.0f};
    SHADE.fill({}, {PAGE_SIZE.x, BAND});
    SHADE.fill({0.0f, PAGE_SIZE.y - BAND}, {PAGE_SIZE.x, BAND});
}

// The picture is taken from the corner of the screen, before the frame clears it for the scene.
bool make_plain_picture()
{
    const Ref<sSurface> picture = display_create({SURFACE_TEXTURE, PICTURE.width, PICTURE.height});
    optics.picture = picture ? texture_create(*picture) : nullptr;
    return optics.picture != nullptr;
}

bool make_own_target()
{
    const Ref<sSurface> target =
        display_create({SURFACE_RENDER_TARGET | SURFACE_TEXTURE, PICTURE.width, PICTURE.height});
    optics.picture = target ? texture_create(*target) : nullptr;
    optics.depth =
        display_create({SURFACE_DEPTH_BUFFER, PICTURE.width, PICTURE.height, display_depth_buffer()->desc.format});
    return optics.picture && optics.depth;
}

void draw_view()
{
    render_clear(CLEAR_TARGET | CLEAR_DEPTH);
    render_begin_scene();
    if (mfd_world_pass)
        mfd_world_pass();
    render_end_scene();
}

void draw_view_in_own_target()
{
    const ScopeGuard restore([target = Ref(render_target()), depth = Ref(render_depth_buffer())] {
        render_set_target(target.get(), depth.get());
    });
    if (render_set_target(optics.picture->surface.get(), optics.depth.get()))
        draw_view();
}

// The camera's viewport is the corner, so that only the corner is cleared and drawn.
void draw_view_on_screen()
{
    sSurface* screen = render_target();
    if (!screen)
        return;
    draw_view();
    surface_blit(*optics.picture->surface, 0, PICTURE, *screen, render_target_level(), PICTURE);
}

}  // namespace

bool mfd_optics_init()
{
    optics.on_screen = display_is_3dfx();
    optics.camera = camera_create();
    return (optics.on_screen ? make_plain_picture() : make_own_target()) && optics.camera;
}

void mfd_optics_release()
{
    optics = {};
}

// No time passes in this view: the wind, the water and the weather move in the main one.
void mfd_optics_render(const sHelis& heli, i32 mode)
{
    if (is_destroyed(heli, Component::Turret))
        return;
    const ScopeGuard restore([camera = Ref(render_camera()), time = std::exchange(frame_clock.frame_time, 0.0f)] {
        render_set_view(camera.get());
        frame_clock.frame_time = time;
    });
    aim(heli, mode);
    render_set_view(optics.camera.get());
    if (optics.on_screen)
        draw_view_on_screen();
    else
        draw_view_in_own_target();
}

void mfd_optics_page_draw(const sHelis& heli, const sMfdSelection& selection)
{
    if (is_destroyed(heli, Component::Turret))
        return page_draw_failure();
    page_draw_picture(*optics.picture, COLOUR_WHITE);
    darken_behind_text();
    draw_reticle();
    MFD_PEN.in(MFD_GOOD).text({PAGE_RIGHT, PAGE_TITLE_LINE}, fmt::format("x{:g}", MAGNIFICATIONS[selection.mode]),
                              Align::Right);
    if (const sWorld* target = world_object(heli.gun_target)) {
        MFD_SMALL_PEN.text({PAGE_LEFT, PAGE_LAST_LINE}, contact_name(*target));
        MFD_SMALL_PEN.text({PAGE_RIGHT, PAGE_LAST_LINE}, distance_text(vec3_length(target->position - heli.position)),
                           Align::Right);
    }
}
