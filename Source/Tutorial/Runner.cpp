// The runner of a lesson's script: a little of it each frame.
#include "Source/Tutorial/Runner.h"

#include <algorithm>
#include <cctype>

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Input/InputMap.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Heli/Heli.h"

namespace {

struct sRunShared {
    u32 live_runs = 0;
    std::vector<std::string> pressed;  // the input actions pressed since the last step
};

sRunShared shared;

void follow_keyboard(const sInputEvent& event, Word)
{
    if (event.value == INPUT_PRESSED && event.symbol)
        shared.pressed.emplace_back(event.symbol->name);
}

bool evaluate_condition(sTutRun& run, sTutAction& action)
{
    bool holds = tutact_evaluate(run, action);
    if (action.has(TUTACT_WAIT) != action.has(TUTACT_NOT))
        holds = !holds;
    return holds;
}

// Runs the children of a condition that holds, as one level deeper.
bool run_children(sTutRun& run, sTutAction& action)
{
    run.stack.insert(run.stack.begin(), run.current);
    run.current = {&action.children, 0};
    return tutor_run_step(&run);
}

// Runs the action that the script stands on, and answers whether the script is to wait there.
bool run_action(sTutRun& run, sTutAction& action)
{
    if (!action.has(TUTACT_CONDITION))
        return tutact_evaluate(run, action) && action.has(TUTACT_WAIT);
    if (!evaluate_condition(run, action))
        return false;
    const bool blocked = !action.children.empty() && run_children(run, action);
    return blocked || action.has(TUTACT_WAIT);
}

// A BREAK ends the block that it stands in and every block around it: the frame's own step goes back to the
// statement of the script's list that holds them, and on after it.
void break_out(sTutRun& run)
{
    if (!run.stack.empty()) {
        run.current = run.stack.back();
        run.stack.clear();
    }
}

// A statement of the script's own list that the script leaves starts afresh if it is come to again.
void leave_statement(sTutRun& run, sTutAction& action)
{
    run.break_requested = false;
    action.timer = 0.0f;
    action.flags &= ~TUTACT_LATCHED;
    tutor_actions_reset(action.children);
}

bool step_actions(sTutRun& run)
{
    for (;;) {
        sTutAction& action = *run.current.action();
        const bool blocked = run_action(run, action);
        if (run.break_requested && run.depth == 1)
            break_out(run);
        else if (blocked)
            return true;
        if (run.stack.empty())
            leave_statement(run, action);
        ++run.current.index;
        if (!run.current.action() || run.break_requested)
            return false;
    }
}

void measure_step(sTutRun& run)
{
    if (frame_clock.run_time != run.last_time) {
        run.step = frame_clock.run_time - run.last_time;
        run.last_time = frame_clock.run_time;
    }
}

// A block that ran to its end: a nested step goes back to the condition that holds the block (the front of the stack),
// and its caller on after it; the frame's own step goes back to the statement of the script's list (the back), and
// on past it unless it waits.
bool leave_block(sTutRun& run)
{
    if (run.depth != 0) {
        run.current = run.stack.front();
        run.stack.erase(run.stack.begin());
        return false;
    }
    run.current = run.stack.back();
    run.stack.clear();
    if (!run.current.action()->has(TUTACT_WAIT))
        ++run.current.index;
    return true;
}

bool finish_step(sTutRun& run, bool blocked)
{
    if (run.depth == 1)
        shared.pressed.clear();  // once the frame's step is over: what follows a block sees the frame's keys too
    --run.depth;
    if (blocked) {
        run.last_waypoint = tutor_player_waypoint();
        return true;
    }
    return !run.stack.empty() && leave_block(run);
}

}  // namespace

i32 tutor_player_waypoint()
{
    if (!obj_get(player_heli))
        return -1;
    const i32 number = handle_send(player_heli, Get_Wpt_Info, nullptr, nullptr, -1);
    return number < 0 ? -1 : number - 1;
}

std::unique_ptr<sTutRun> tutor_run_create(ActionList& list)
{
    auto run = std::make_unique<sTutRun>();
    run->head = &list;
    run->current = {&list, 0};
    run->last_time = frame_clock.run_time;
    run->last_waypoint = tutor_player_waypoint();
    if (shared.live_runs == 0) {
        if (!iom_set_device_hook(FIRST_KEYBOARD, follow_keyboard))
            return nullptr;
        shared.pressed.clear();
    }
    ++shared.live_runs;
    return run;
}

bool tutor_run_free(std::unique_ptr<sTutRun>& run)
{
    if (!run)
        return false;
    tutor_actions_reset(*run->head);
    run.reset();
    if (--shared.live_runs > 0)
        return true;
    shared.pressed.clear();
    return iom_set_device_hook(FIRST_KEYBOARD, nullptr);
}

bool tutor_run_step(sTutRun* run)
{
    if (!run)
        return false;
    ++run->depth;
    bool blocked = false;
    if (run->head && run->current.action()) {
        measure_step(*run);
        blocked = step_actions(*run);
    }
    return finish_step(*run, blocked);
}

bool tutor_run_playing_sound(const sTutRun* run)
{
    const sTutAction* action = run ? run->current.action() : nullptr;
    return action && action->type == ActionType::Wave;
}

bool tutor_key_pressed(std::string_view name)
{
    return std::ranges::any_of(shared.pressed, [&](const std::string& pressed) {
        return std::ranges::equal(pressed, name,
                                  [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    });
}
