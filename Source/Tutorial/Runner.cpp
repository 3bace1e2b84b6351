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

bool step_actions(sTutRun& run)
{
    bool blocked = false;
    for (;;) {
        sTutAction& action = *run.current.action();
        if (action.has(TUTACT_CONDITION)) {
            if (evaluate_condition(run, action)) {
                if (!action.children.empty())
                    blocked = run_children(run, action);
                if (action.has(TUTACT_WAIT) && !blocked)
                    blocked = true;
            }
        } else if (tutact_evaluate(run, action) && action.has(TUTACT_WAIT)) {
            blocked = true;
        }
        if (run.break_requested && run.depth == 1) {
            if (!run.stack.empty()) {
                run.current = run.stack.back();
                run.stack.clear();
            }
            blocked = false;
        } else if (blocked) {
            return true;
        }
        if (run.stack.empty()) {
            run.break_requested = false;
            action.timer = 0.0f;
            action.flags &= ~TUTACT_LATCHED;
            tutor_actions_reset(action.children);
        }
        ++run.current.index;
        if (!run.current.action() || run.break_requested)
            return false;
    }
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
    bool blocked = false;
    ++run->depth;
    if (run->head && run->current.action()) {
        if (frame_clock.run_time != run->last_time) {
            run->step = frame_clock.run_time - run->last_time;
            run->last_time = frame_clock.run_time;
        }
        blocked = step_actions(*run);
    }
    if (run->depth == 1)
        shared.pressed.clear();  // once the frame's step is over: what follows a block sees the frame's keys too
    if (blocked) {
        --run->depth;
        run->last_waypoint = tutor_player_waypoint();
        return true;
    }
    if (run->stack.empty()) {
        --run->depth;
        return false;
    }
    if (--run->depth != 0) {
        run->current = run->stack.front();  // the condition just finished
        run->stack.erase(run->stack.begin());
        return false;
    }
    run->current = run->stack.back();
    run->stack.clear();
    if (!run->current.action()->has(TUTACT_WAIT))
        ++run->current.index;
    return true;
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
