// The counted start and tidy-up that every engine module shares: only the first start and the last tidy-up do work.
// constexpr sModuleStep STEPS[] = {{lists_init, lists_tidyup}, {create_table, free_table}}; constinit CountedModule
// module(STEPS);  bool thing_init() { return module.init(); } void thing_tidyup() { module.tidyup(); }
#include "SDK/GEN/Base/Module.h"

#include <fmt/core.h>

namespace {

void undo(std::span<const sModuleStep> steps)
{
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (step->tidyup)
            step->tidyup();
    }
}

}  // namespace

bool CountedModule::init()
{
    if (count_++ > 0)
        return true;
    failed_ = nullptr;
    for (size_t i = 0; i < steps_.size(); ++i) {
        const sModuleStep& step = steps_[i];
        if (!step.init)
            continue;
        if (options_.trace)
            options_.trace(step.label);
        if (!step.init()) {
            failed_ = &step;
            undo(steps_.first(options_.undo_failed_step ? i + 1 : i));
            count_ = 0;
            return false;
        }
    }
    if (options_.stop)
        stop_func_add(options_.stop);
    return true;
}

int CountedModule::tidyup()
{
    if (count_ == 0) {
        if (options_.tidyup_name)
            fatal_error(fmt::format("{} called when already uninitialised", options_.tidyup_name));
        return 0;
    }
    if (count_ == 1) {
        if (options_.stop)
            stop_func_remove(options_.stop);
        undo(steps_);
    }
    return --count_;
}
