// The figure of the weapons officer.
#include "Source/Cockpit/Wso.h"

#include "SDK/GEN/Maths/Quaternion.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Cockpit/Cabin.h"
#include "Source/Cockpit/Cockpit.h"
#include "Source/Core/GameData.h"
#include "Source/Core/Reports.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/World/Random.h"

namespace {

constexpr std::string_view SECTION = "!WSO";
constexpr Vec3 DEFAULT_POSITION = {0.9f, -0.7f, -1.25f};
constexpr float DEFAULT_HEAD_LIMIT = 30.0f;  // degrees
constexpr float HEAD_TURN_TIME = 1.0f;

// Seconds on the shape's track.
struct sWsoAnimation {
    float start, end;
    float weight;
};

using Animations = std::array<sWsoAnimation, WSO_ANIMATION_COUNT>;

constexpr Animations DEFAULT_ANIMATIONS = {{
    {4.967f, 6.667f, 0.945f},
    {0.0f, 1.067f, 0.01f},
    {1.1f, 2.133f, 0.02f},
    {2.167f, 3.867f, 0.005f},
    {3.9f, 4.933f, 0.01f},
    {6.7f, 7.733f, 0.01f},
    {7.767f, 8.8f, 0.01f},
    {8.8f, 8.8f, 0.0f},
}};

struct sWsoHead {
    u32 node;
    float min_yaw, max_yaw, min_pitch, max_pitch;  // left and up are positive
    Handle target;
    Mat34 from, to;  // it turns from the one to the other
    float timer;
};

struct sWso {
    Handle figure;
    Mat34 placement;
    Animations animations;
    i32 current, next, forced;
    float time;
    sWsoHead head;
} wso;

float total_weight(const Animations& animations)
{
    float total = 0.0f;
    for (const sWsoAnimation& animation : animations)
        total += animation.weight;
    return total;
}

void read_animations()
{
    for (size_t index = 0; index < wso.animations.size(); ++index) {
        const auto read = [&](std::string_view key, float fallback) {
            return gamedata_number(SECTION, fmt::format("{}{:02}", key, index), fallback);
        };
        const sWsoAnimation& usual = DEFAULT_ANIMATIONS[index];
        wso.animations[index] = {read("AStart", usual.start), read("AEnd", usual.end), read("ASel", usual.weight)};
    }
    if (total_weight(wso.animations) <= 0.0f) {
        for (size_t index = 0; index < wso.animations.size(); ++index)
            wso.animations[index].weight = DEFAULT_ANIMATIONS[index].weight;
    }
}

void wso_read_params()
{
    wso.placement = cabin_read_placement(SECTION, "Ori", "", DEFAULT_POSITION);
    wso.head.min_yaw = gamedata_angle(SECTION, "HMinX", -DEFAULT_HEAD_LIMIT);
    wso.head.max_yaw = gamedata_angle(SECTION, "HMaxX", DEFAULT_HEAD_LIMIT);
    wso.head.min_pitch = gamedata_angle(SECTION, "HMinY", -DEFAULT_HEAD_LIMIT);
    wso.head.max_pitch = gamedata_angle(SECTION, "HMaxY", DEFAULT_HEAD_LIMIT);
    read_animations();
}

i32 pick_animation()
{
    float left = cosmetic_rand.unit() * total_weight(wso.animations);
    i32 picked = WSO_LOOKING;
    for (i32 index = 0; index < WSO_ANIMATION_COUNT; ++index) {
        if (wso.animations[index].weight <= 0.0f)
            continue;
        picked = index;
        if ((left -= wso.animations[index].weight) <= 0.0f)
            break;
    }
    return picked;
}

bool create_figure()
{
    wso.figure = handle_send(form_World, MSG_CREATE_INSTANCE);
    sWorld* figure = world_object(wso.figure);
    if (!figure || !cabin_load_shape(*figure, gamedata_text(SECTION, "Shape", "WSO.s")))
        return false;
    const std::string_view head = gamedata_text(SECTION, "Head", "HEAD");
    wso.head.node = shape_find_node(*figure->shape->shape, head);
    return (figure->shape->animation() && shape_node_matrix(*figure->shape, wso.head.node))
           || report_failure("The crew's figure has no animated node <{}>", head);
}

const Mat34& head_rest()
{
    return wso_shape()->shape->nodes[wso.head.node].rest;
}

void rest_head()
{
    wso.head.target = 0;
    wso.head.timer = 0.0f;
    wso.head.from = wso.head.to = head_rest();
}

void advance_timeline()
{
    wso.time += frame_clock.frame_time;
    if (wso.time <= wso.animations[wso.current].end)
        return;
    wso.current = std::exchange(wso.next, wso.forced == WSO_BY_CHANCE ? pick_animation() : wso.forced);
    wso.time = wso.animations[wso.current].start;
}

// Nothing when it lies beyond the head's limits.
std::optional<Mat34> head_facing(const Vec3& point, const Mat34& cockpit)
{
    const Mat3 resting = head_rest().rotation * wso.placement.rotation * cockpit.rotation;
    const Vec3 seen = vec3_mul_mat3_transposed(point - cockpit.position, resting);
    const float yaw = -std::atan2(seen.x, seen.z), pitch = std::atan2(seen.y, seen.z);
    const sWsoHead& head = wso.head;
    if (yaw <= head.min_yaw || yaw >= head.max_yaw || pitch <= head.min_pitch || pitch >= head.max_pitch)
        return std::nullopt;
    return Mat34{mat3_look_along(seen) * head_rest().rotation, head_rest().position};
}

// The head comes to rest in time for another animation.
void wso_anim_look(const Mat34& cockpit, sShapeInstance& shape)
{
    const sHelis* heli = player_heli_object();
    const bool ending = wso.next != wso.current && wso.animations[wso.current].end - wso.time < HEAD_TURN_TIME;
    const sWorld* target = heli && !ending ? world_object(heli->gun_target) : nullptr;
    const std::optional<Mat34> facing = target ? head_facing(target->position, cockpit) : std::nullopt;

    sWsoHead& head = wso.head;
    Mat34& matrix = *shape_node_matrix(shape, head.node);
    if (const Handle wanted = facing ? target->handle : 0; wanted != head.target) {
        head.target = wanted;
        head.from = matrix;
        head.timer = 0.0f;
    }
    head.to = facing.value_or(head_rest());
    head.timer = std::min(head.timer + frame_clock.frame_time, HEAD_TURN_TIME);
    shape.player.nodes[head.node].driver = NodeDriver::Owner;
    matrix = matrix_blend(head.from, head.to, head.timer / HEAD_TURN_TIME);
}

void wso_anim_plain(sShapeInstance& shape)
{
    rest_head();
    shape.player.nodes[wso.head.node].driver = NodeDriver::Keys;
}

}  // namespace

bool wso_setup()
{
    if (wso.figure)
        return fail(ERR_ALREADY_STARTED);
    wso = {};
    wso_read_params();
    if (!create_figure()) {
        obj_delete(std::exchange(wso.figure, 0));
        return false;
    }
    rest_head();
    wso.forced = WSO_BY_CHANCE;
    wso.current = pick_animation();
    wso.next = pick_animation();
    wso.time = wso.animations[wso.current].start;
    return true;
}

bool wso_tidyup()
{
    if (!wso.figure)
        return fail(ERR_NOT_STARTED);
    obj_delete(std::exchange(wso.figure, 0));
    return true;
}

i32 wso_update(const Mat34& cockpit, bool visible)
{
    sShapeInstance* shape = wso_shape();
    if (!shape)
        return COCKPIT_REFUSED;
    advance_timeline();
    if (wso.current == WSO_LOOKING)
        wso_anim_look(cockpit, *shape);
    else
        wso_anim_plain(*shape);

    shape->set_hidden(!visible);
    if (visible) {
        shape->set_matrix(wso.placement * Mat34{cockpit.rotation, {}});
        shape->set_animation_time(wso.time);
    }
    return wso.current;
}

i32 wso_force_animation(i32 animation)
{
    if (!wso.figure)
        return COCKPIT_REFUSED;
    return animation >= WSO_BY_CHANCE && animation < WSO_ANIMATION_COUNT ? std::exchange(wso.forced, animation)
                                                                         : wso.forced;
}

bool wso_attach_light(sLight& light, bool on)
{
    sShapeInstance* shape = wso_shape();
    if (!shape)
        return fail(ERR_NOT_STARTED);
    if (on)
        shape->attach_light(light);
    else
        shape->detach_light(light);
    return true;
}

sShapeInstance* wso_shape()
{
    const sWorld* figure = world_object(wso.figure);
    return figure ? figure->shape : nullptr;
}

void wso_draw()
{
    if (sShapeInstance* shape = wso_shape())
        shape_inst_draw_now(*shape);
}
