// Choosing the view and steering it.
#include "Source/Controls/ControlTable.h"
#include "Source/Controls/Controls.h"
#include "Source/Core/ControlWords.h"
#include "Source/Object/Gunnery/WeaponsOfficer.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/View/Camera.h"
#include "Source/View/Infrared.h"
#include "Source/View/SceneLights.h"
#include "Source/World/Ground.h"

namespace {

// They follow `ViewCommand::FirstSnap` in this order.
enum class Snap { Up, Down, Left, Right };

enum class Padlock { Current, Next, Previous };

bool snap_view_active = false;
i32 view_hat = HAT_CENTRED;

void control_view_hat(const sInputEvent& event, Word)
{
    view_hat = event.value;
}

void control_snap_view(const sInputEvent& event, Word snap)
{
    if (event.value == INPUT_PRESSED) {
        handle_send(cockpit_object, View_Move,
                    from_word<ViewCommand>(static_cast<Word>(ViewCommand::FirstSnap) + snap));
        snap_view_active = true;
    } else if (std::exchange(snap_view_active, false)) {
        handle_send(cockpit_object, View_Move, ViewCommand::Centre);
    }
}

void control_view_enemy_unit(const sInputEvent&, Word step)
{
    camera_cycle_target(main_camera, from_word<CycleStep>(step), Side::Enemy);
}

void control_view_friendly_unit(const sInputEvent&, Word step)
{
    camera_cycle_target(main_camera, from_word<CycleStep>(step), Side::Friendly);
}

void control_padlock(const sInputEvent&, Word which)
{
    sHelis* heli = player_heli_object();
    if (!heli)
        return;
    if (const auto target = from_word<Padlock>(which); target != Padlock::Current)
        obj_send(*heli, MSG_VORLAK_250,
                 target == Padlock::Next ? GunnerCommand::NextTarget : GunnerCommand::PreviousTarget);
    handle_send(main_camera, Set_Mode, ViewMode::Padlock, heli->gun_target);
}

void control_ir_view(const sInputEvent&, Word)
{
    if (!world_terrain)
        return;
    ir_view_set(!infrared_view);
    ir_view_wanted = infrared_view;
}

// From the event and not by toggling, so that one that is lost does no lasting harm.
void follow_shift_key(bool& held, const sInputEvent& event)
{
    held = event.value != INPUT_RELEASED;
    view_fast = left_shift_held || right_shift_held;
}

constexpr sControl CONTROLS[] = {
    {"inside_view", ON_PRESS, control_camera_mode, ViewMode::Inside},
    {"chase_cam", ON_PRESS, control_camera_mode, ViewMode::Chase},
    {"missile_view", ON_PRESS, control_camera_mode, ViewMode::Weapon},
    {"target_view", ON_PRESS, control_camera_mode, ViewMode::Target},
    {"drop_cam", ON_PRESS, control_camera_mode, ViewMode::Drop},
    {"fixed_offset_cam", ON_PRESS, control_camera_mode, ViewMode::FixedOffset},
    {"fly_by_cam", ON_PRESS, control_camera_mode, ViewMode::FlyBy},
    {"pole_cam", ON_PRESS, control_camera_mode, ViewMode::Pole},
    {"grunit_view", ON_PRESS, control_camera_mode, ViewMode::GroundUnit},
    {"padlock_curr_target", ON_PRESS, control_padlock, Padlock::Current},
    {"padlock_next_target", ON_PRESS, control_padlock, Padlock::Next},
    {"padlock_prev_target", ON_PRESS, control_padlock, Padlock::Previous},
    {"toggle_ir", ON_PRESS, control_ir_view},

    {"next_enemy_unit", ON_PRESS, control_view_enemy_unit, CycleStep::Next},
    {"prev_enemy_unit", ON_PRESS, control_view_enemy_unit, CycleStep::Previous},
    {"close_enemy_unit", ON_PRESS, control_view_enemy_unit, CycleStep::Nearest},
    {"next_friendly_unit", ON_PRESS, control_view_friendly_unit, CycleStep::Next},
    {"prev_friendly_unit", ON_PRESS, control_view_friendly_unit, CycleStep::Previous},
    {"close_friendly_unit", ON_PRESS, control_view_friendly_unit, CycleStep::Nearest},
    {"heli_view_next", ON_PRESS, control_view_friendly_unit, CycleStep::NextHeli},
    {"heli_view_prev", ON_PRESS, control_view_friendly_unit, CycleStep::PreviousHeli},

    {"view_pov", ON_MOVE, control_view_hat},
    {"view_up", WHILE_HELD, control_view_move, ViewCommand::Up},
    {"view_down", WHILE_HELD, control_view_move, ViewCommand::Down},
    {"view_left", WHILE_HELD, control_view_move, ViewCommand::Left},
    {"view_right", WHILE_HELD, control_view_move, ViewCommand::Right},
    {"zoom_in", WHILE_HELD, control_view_move, ViewCommand::ZoomIn},
    {"zoom_out", WHILE_HELD, control_view_move, ViewCommand::ZoomOut},
    {"view_centre", ON_PRESS, control_view_move, ViewCommand::Centre},
    {"snap_up", ON_CHANGE, control_snap_view, Snap::Up},
    {"snap_down", ON_CHANGE, control_snap_view, Snap::Down},
    {"snap_left", ON_CHANGE, control_snap_view, Snap::Left},
    {"snap_right", ON_CHANGE, control_snap_view, Snap::Right},
    {"lshift", ON_CHANGE, control_left_shift, 0, Key::LeftShift},
    {"rshift", ON_CHANGE, control_right_shift, 0, Key::RightShift},
};

}  // namespace

constinit const ControlTable view_controls = CONTROLS;

// The drop camera's key first leaves the camera behind, and then looks through it.
void control_camera_mode(const sInputEvent&, Word view_mode)
{
    const auto mode = from_word<ViewMode>(view_mode);
    ground_unit_view = mode == ViewMode::GroundUnit;
    handle_send(main_camera, Set_Mode, mode == ViewMode::Drop && drop_view.stored ? ViewMode::Dropped : mode, 0);
}

void control_view_move(const sInputEvent&, Word view_command)
{
    handle_send(main_camera, View_Move, from_word<ViewCommand>(view_command));
}

void control_left_shift(const sInputEvent& event, Word)
{
    follow_shift_key(left_shift_held, event);
}

void control_right_shift(const sInputEvent& event, Word)
{
    follow_shift_key(right_shift_held, event);
}

void hat_view_step()
{
    constexpr i32 QUARTER_TURN = 9000;
    constexpr ViewCommand CLOCKWISE[] = {ViewCommand::Down, ViewCommand::Right, ViewCommand::Up, ViewCommand::Left};
    if (view_hat >= 0 && view_hat / QUARTER_TURN < std::ssize(CLOCKWISE))
        handle_send(main_camera, View_Move, CLOCKWISE[view_hat / QUARTER_TURN]);
}

void hat_view_centre()
{
    view_hat = HAT_CENTRED;
}
