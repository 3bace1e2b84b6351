// Putting the control tables and the input maps' files into force, and taking them away again.
#include "Source/Controls/ControlTable.h"
#include "Source/Controls/Controls.h"
#include "Source/Core/ControlWords.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"
#include "Source/Core/Settings.h"
#include "Source/View/Camera.h"
#include "Source/View/GameDisplay.h"

namespace {

constexpr std::string_view GAME_MAP = "game.iom", REPLAY_MAP = "replay.iom";
constexpr std::string_view THROTTLE_ACTION = "zaxis";
constexpr u32 DOUBLE_CLICK_MILLISECONDS = 200;

bool controls_bound = false, replay_controls_bound = false;
Ref<sPointer> pointer_device;  // whichever binds first makes it

std::vector<ControlTable> game_tables()
{
    std::vector tables = {flight_controls, weapon_controls,  gunner_controls, cockpit_controls,
                          view_controls,   session_controls, debug_controls,  order_controls};
    if (game_settings.demo)
        tables.push_back(demo_controls);
    return tables;
}

// A device that this machine lacks is no failure, nor is a map that is busy.
bool could_not_add()
{
    return engine_last_error == IOM_ERR_NO_DEVICE || engine_last_error == IOM_ERR_REFUSED;
}

bool nothing_to_remove()
{
    return engine_last_error == IOM_ERR_NOT_FOUND || engine_last_error == IOM_ERR_REFUSED;
}

bool add_control(const sControl& control)
{
    if (control.key != Key::None)
        return iom_add_key_action(control.key, control.action, control.when, control.handler, control.data);
    return iom_add_action_handler(control.action, control.when, control.handler, control.data);
}

bool remove_control(const sControl& control)
{
    return iom_remove_action_handler(control.action, control.handler)
           && (control.key == Key::None || iom_unbind(FIRST_KEYBOARD, input_code(control.key), control.action));
}

bool add_table(ControlTable table)
{
    return std::ranges::all_of(table, [](const sControl& control) { return add_control(control) || could_not_add(); });
}

bool remove_table(ControlTable table)
{
    return std::ranges::all_of(table,
                               [](const sControl& control) { return remove_control(control) || nothing_to_remove(); });
}

bool add_throttle()
{
    keyboard_collective = !iom_add_joystick_action(0, INPUT_AXIS_Z, THROTTLE_ACTION, ON_MOVE, control_collective_axis);
    return !keyboard_collective || could_not_add();
}

bool remove_throttle()
{
    return (iom_remove_action_handler(THROTTLE_ACTION, control_collective_axis)
            && iom_unbind(FIRST_JOYSTICK, INPUT_AXIS_Z, THROTTLE_ACTION))
           || nothing_to_remove();
}

bool create_pointer()
{
    if (pointer_device)
        return true;
    if (!(pointer_device = ptr_create()))
        return false;
    const sRect area = display_bounds();
    pointer_device->bounds = {area.x, area.y, area.x + area.width - 1, area.y + area.height - 1};
    pointer_last_x = area.width / 2;
    pointer_last_y = area.height / 2;
    pointer_device->move_to(pointer_last_x, pointer_last_y);
    pointer_device->notify = control_pointer_event;
    return ptr_controls_register(*pointer_device, DOUBLE_CLICK_MILLISECONDS);
}

void release_pointer()
{
    if (pointer_device)
        ptr_controls_unregister();
    pointer_device = nullptr;
}

bool binds_any(std::span<const std::string> actions, std::span<const ControlTable> tables)
{
    return std::ranges::any_of(tables, [&](ControlTable table) {
        return std::ranges::any_of(table, [&](const sControl& control) {
            return std::ranges::find(actions, control.action) != actions.end();
        });
    });
}

// A map that cannot be read, or that binds none of these tables' actions, leaves only the fixed keys: the flight goes
// on, but the player is told which file it was.
void bind_map(std::string_view map, std::span<const ControlTable> tables)
{
    std::vector<std::string> actions;
    const std::string path = game_folders.input_maps + std::string(map);
    if (!iom_load_file(game_folders.input_maps, map, MapMode::Bind, &actions))
        app_error_box("Cannot read the key map {}", path);
    else if (!binds_any(actions, tables))
        app_error_box("The key map {} binds none of the game's actions", path);
}

bool load_game_controls()
{
    const std::vector tables = game_tables();
    bind_map(GAME_MAP, tables);
    return std::ranges::all_of(tables, add_table) && add_throttle() && create_pointer();
}

bool load_replay_controls()
{
    bind_map(REPLAY_MAP, {&replay_controls, 1});
    return add_table(replay_controls) && create_pointer();
}

bool unload(std::span<const ControlTable> tables, std::string_view map)
{
    if (!std::ranges::all_of(tables, remove_table))
        return false;
    iom_load_file(game_folders.input_maps, map, MapMode::Unbind);
    release_pointer();
    return true;
}

}  // namespace

bool bind_game_controls(bool bind)
{
    if (bind == controls_bound)
        return true;
    view_fast = left_shift_held = right_shift_held = fire_request = fire_new_press = ground_unit_view = false;
    if (!(bind ? load_game_controls() : remove_throttle() && unload(game_tables(), GAME_MAP)))
        return false;
    if (std::exchange(chat_active, false))  // actions outlast the mission
        iom_disable_action(ALL_ACTIONS, false);
    controls_bound = bind;
    return true;
}

bool bind_replay_controls(bool bind)
{
    if (bind == replay_controls_bound)
        return true;
    if (!(bind ? load_replay_controls() : unload({&replay_controls, 1}, REPLAY_MAP)))
        return false;
    replay_controls_bound = bind;
    return true;
}
