// `Cockpit`, the form of `cockpit_object`: the cabin around the player, and the turn of his head (docs/cockpit.md).
#include "Source/Cockpit/Cockpit.h"

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Geometry/Zsort.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Cockpit/Cabin.h"
#include "Source/Cockpit/Head.h"
#include "Source/Cockpit/HeliFeed.h"
#include "Source/Cockpit/Hud.h"
#include "Source/Cockpit/Instruments.h"
#include "Source/Cockpit/Mfd.h"
#include "Source/Cockpit/Sparks.h"
#include "Source/Cockpit/Wso.h"
#include "Source/Core/Reports.h"
#include "Source/Core/Settings.h"
#include "Source/Object/Effects/Windscreen.h"

namespace {

constexpr std::string_view COCKPIT_SHAPE = "cockpit.s";

constexpr Vec3 SEATS = {0.0f, 0.2f, 2.5f};  // between the crew's heads, in the helicopter's frame

// In the cockpit's frame.
constexpr Vec3 PILOT_EYE = {-0.55f, 0.0f, 0.0f};
constexpr Vec3 LIGHT_PLACE = {-0.1f, 0.3f, 0.1f};

constexpr float LIGHT_RANGE = 4.0f;
constexpr Colour LIGHT_COLOUR = 0xFF707070;
constexpr float GREATEST_SHAKE = 0.008f;  // of the eye against the cabin, so that the displays can still be read

void place_light(sCockpit& cockpit)
{
    sLightParams params = cockpit.light->params;
    params.position = LIGHT_PLACE * cabin_frame(cockpit);
    light_set_params(*cockpit.light, params);
}

bool create_light(sCockpit& cockpit)
{
    const sLightParams params = {.colour = colour_unpack(LIGHT_COLOUR), .range = LIGHT_RANGE};
    cockpit.light = light_create(LightKind::Point, LIGHT_ON | LIGHT_NO_SPECULAR, params).detach();
    if (cockpit.light)
        cockpit.shape->attach_light(*cockpit.light);
    return cockpit.light != nullptr;
}

bool furnish(sCockpit& cockpit)
{
    if (!cabin_load_shape(cockpit, COCKPIT_SHAPE) || !create_light(cockpit))
        return false;
    cockpit_setup_instruments();
    cockpit_setup_instrument_nodes(cockpit.handle);
    if (wso_setup())
        wso_attach_light(*cockpit.light, true);
    return true;
}

void cockpit_construct(sCockpit& cockpit)
{
    form_send(cockpit, form_World, MSG_CONSTRUCT);
    cockpit.flags |= OBJECT_NEVER_SAVED;
    cockpit.world_flags |= WORLD_OUT_OF_GRID | WORLD_OUT_OF_SIDE_LISTS;
    cockpit.head = HEAD_AHEAD;
}

void cockpit_destroy(sCockpit& cockpit)
{
    if (cockpit.light) {
        cockpit_tidy_instruments();
        wso_attach_light(*cockpit.light, false);
        wso_tidyup();
        vtbl_release(std::exchange(cockpit.light, nullptr));
    }
    form_send(cockpit, form_World, MSG_DESTROY);
}

bool cockpit_visible(const sCockpit& cockpit)
{
    const sMobileCamera* camera = main_camera_object();
    return camera && camera->is_inside() && cockpit.mode == COCKPIT_SHOWN && world_object(player_heli);
}

// The cockpit while it is drawn: shown, and seen from the cabin.
const sCockpit* cockpit_drawn()
{
    const sCockpit* cockpit = cockpit_get();
    return cockpit && cockpit_visible(*cockpit) && cabin_camera() ? cockpit : nullptr;
}

void follow_padlock(sCockpit& cockpit, sMobileCamera& camera)
{
    if (camera.view_mode != ViewMode::Padlock || cockpit_head_track_object(camera.follow))
        return;
    obj_send(camera, Set_Mode, ViewMode::Inside, 0);
    head_move(cockpit.head, ViewCommand::Centre);
}

Vec3 shake()
{
    const float length = vec3_length(view_shake_offset);
    return length > GREATEST_SHAKE ? view_shake_offset * (GREATEST_SHAKE / length) : view_shake_offset;
}

void zoom_main_camera(sCamera& camera, float zoom)
{
    camera_set_focal(
        camera, zoom * camera_fov_scale(camera_get_viewport(camera), camera.centre_x, game_settings.field_of_view));
}

// A display fills the view whatever field of view the player has chosen.
void place_eye(sCockpit& cockpit, sMobileCamera& camera)
{
    Mat34 eye = cabin_frame(cockpit);
    const bool at_display = camera.view_mode == ViewMode::DisplayZoom && mfd_zoom_eye_matrix(eye);
    if (!at_display)
        eye = {head_step(cockpit.head) * eye.rotation, PILOT_EYE * eye + shake()};

    zoom_main_camera(*camera.camera, cockpit.head.zoom);
    const float page_focal = PAGE_FOCAL * camera_get_viewport(*camera.camera).width / PAGE_SIZE.x;
    cabin_set_eye(eye, at_display ? page_focal : camera.camera->focal);
    obj_send(camera, MSG_SET_MATRIX, Mat34{eye.rotation, eye.position + cockpit.position});
}

void cockpit_step(sCockpit& cockpit)
{
    sMobileCamera* camera = main_camera_object();
    const sWorld* heli = world_object(player_heli);
    if (!camera || !camera->camera || !heli)
        return;
    cockpit.position = heli->position + SEATS * heli->matrix.rotation;
    cockpit.matrix = {heli->matrix.rotation, cockpit.position};
    cockpit.shape->set_matrix(cabin_frame(cockpit));
    place_light(cockpit);

    follow_padlock(cockpit, *camera);
    if (camera->is_inside())
        place_eye(cockpit, *camera);
    else if (std::exchange(cockpit.head, HEAD_AHEAD).zoom != 1.0f)
        zoom_main_camera(*camera->camera, 1.0f);

    const bool visible = cockpit_visible(cockpit);
    cockpit_instruments_update(visible);
    wso_update(cockpit.matrix, visible);
}

void cockpit_view_move(sCockpit& cockpit, ViewCommand command)
{
    head_move(cockpit.head, command);
}

i32 cockpit_set_mode(sCockpit& cockpit, i32 mode)
{
    if (mode == COCKPIT_QUERY)
        return cockpit.mode;
    return mode == COCKPIT_SHOWN || mode == COCKPIT_HIDDEN ? std::exchange(cockpit.mode, mode) : COCKPIT_REFUSED;
}

i32 cockpit_hud_mode(sCockpit&, i32 mode)
{
    return cockpit_set_view_mode(mode);
}

i32 cockpit_wso_mode(sCockpit&, i32 animation)
{
    return wso_force_animation(animation);
}

void choose_first_pages()
{
    constexpr i32 FOUR_KILOMETRES = 2;
    mfd_set_page(0, MFD_PAGE_RADAR, RADAR_GROUND);
    mfd_set_page_mode(0, MFD_PAGE_RADAR, FOUR_KILOMETRES);
    mfd_set_page(1, MFD_PAGE_WEAPONS, 0);
    mfd_set_page(2, game_settings.optics ? MFD_PAGE_OPTICS : MFD_PAGE_STANDBY, 0);
    mfd_set_page(3, MFD_PAGE_STANDBY, 0);
}

std::optional<sBladesSeen> wiper_blades_seen()
{
    const sCockpit* cockpit = cockpit_get();
    const sCamera* eye = cabin_camera();
    if (!cockpit || !eye || !handle_send(cockpit_object, MSG_SHAPE_VISIBLE))
        return std::nullopt;
    const std::optional<sWiperBlades> blades = cockpit_get_item_positions();
    if (!blades)
        return std::nullopt;
    const Mat34 frame = cabin_frame(*cockpit);
    sBladesSeen seen;
    for (size_t wiper = 0; wiper < WIPERS; ++wiper) {
        seen.near[wiper] = camera_project(*eye, blades->near[wiper] * frame);
        seen.far[wiper] = camera_project(*eye, blades->far[wiper] * frame);
    }
    return seen;
}

}  // namespace

bool cockpit_register()
{
    cockpit_take_feed();
    windscreen_blades_seen = wiper_blades_seen;
    return world_register()
           && form_define<sCockpit>(form_Cockpit, "Cockpit", form_World,
                                    {
                                        method<cockpit_construct>(MSG_CONSTRUCT),
                                        method<cockpit_destroy>(MSG_DESTROY),
                                        no_method(MSG_LOAD),
                                        method<cockpit_step>(MSG_AI_STEP),
                                        method<cockpit_visible>(MSG_SHAPE_VISIBLE),
                                        method<cockpit_view_move>(View_Move),
                                        method<cockpit_set_mode>(Cockpit_Set_Mode),
                                        method<cockpit_hud_mode>(Cockpit_Hud_Mode),
                                        method<cockpit_wso_mode>(Cockpit_WSO_Mode),
                                    });
}

bool cockpit_init()
{
    cockpit_tidyup();
    cockpit_object = handle_send(form_Cockpit, MSG_CREATE_INSTANCE);
    if (!handle_send(cockpit_object, MSG_SET_SYMBOL, "Cockpit") || !furnish(*cockpit_get()) || !mfd_load()) {
        cockpit_tidyup();
        return false;
    }
    hud_init();
    choose_first_pages();
    return true;
}

void cockpit_tidyup()
{
    if (!cockpit_object)
        return;
    if (const sMobileCamera* camera = main_camera_object(); camera && camera->camera)
        zoom_main_camera(*camera->camera, 1.0f);
    obj_delete(std::exchange(cockpit_object, 0));
    mfd_release();
    hud_tidyup();
    cabin_release_camera();
}

void cockpit_draw()
{
    const sCockpit* cockpit = cockpit_drawn();
    if (!cockpit)
        return;
    const CabinView view;
    render_clear(CLEAR_DEPTH);
    material_select(material_default());
    shape_inst_draw_now(*cockpit->shape);
    wso_draw();
    mfd_draw_all(cockpit_object);
    cockpit_damage_effects_draw();
    zsort_flush();
}

void cockpit_mask_world()
{
    const sCockpit* cockpit = cockpit_drawn();
    if (!cockpit)
        return;
    const CabinView view;
    material_select(material_default());
    drawprim_set_depth_mask(true);
    shape_inst_draw_now(*cockpit->shape);
    wso_draw();     // the gunner hides the sun as the cabin does
    zsort_flush();  // the cabin's translucent parts, which mask nothing
    drawprim_set_depth_mask(false);
}

bool cockpit_head_track_object(Handle target)
{
    sCockpit* cockpit = cockpit_get();
    const sWorld* object = world_object(target);
    return cockpit && object
           && head_look_along(cockpit->head, mat34_to_local(cockpit->matrix, object->position) - PILOT_EYE);
}

i32 cockpit_own_light_switch(i32 state)
{
    const sCockpit* cockpit = cockpit_get();
    if (!cockpit)
        return COCKPIT_REFUSED;
    const bool was_on = light_is_on(*cockpit->light);
    if (state == OWN_LIGHT_ON || (state == OWN_LIGHT_TOGGLE && !was_on))
        light_switch_on(*cockpit->light);
    else if (state == OWN_LIGHT_OFF || state == OWN_LIGHT_TOGGLE)
        light_switch_off(*cockpit->light);
    return was_on ? OWN_LIGHT_ON : OWN_LIGHT_OFF;
}

bool cockpit_own_light_colour(Colour& colour, bool set)
{
    const sCockpit* cockpit = cockpit_get();
    if (!cockpit)
        return false;
    sLightParams params = cockpit->light->params;
    if (set) {
        params.colour = colour_unpack(colour);
        light_set_params(*cockpit->light, params);
    } else {
        colour = colour_pack(params.colour, colour_alpha(COLOUR_WHITE));
    }
    return true;
}
