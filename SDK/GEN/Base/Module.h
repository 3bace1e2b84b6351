// The counted start and tidy-up that every engine module shares: only the first start and the last tidy-up do work.
//
//     constexpr sModuleStep STEPS[] = {{lists_init, lists_tidyup}, {create_table, free_table}};
//     constinit CountedModule module(STEPS);
//
//     bool thing_init() { return module.init(); }
//     void thing_tidyup() { module.tidyup(); }
#pragma once

#include <span>
#include <string_view>

#include "SDK/GEN/Base/Fatal.h"

// Either half may be null: a step with only a tidy-up clears, at its place in the order, what was made while the
// module ran. A step that fails undoes its own work, unless the module's options say that its tidy-up does.
struct sModuleStep {
    bool (*init)();
    void (*tidyup)();
    std::string_view label = {};  // for the trace and the report of a failure
};

struct sModuleOptions {
    StopFunc stop = nullptr;            // registered while the module runs
    const char* tidyup_name = nullptr;  // with a name, a tidy-up too many is fatal; without, it does nothing
    void (*trace)(std::string_view label) = nullptr;  // told of each start step before it is taken
    bool undo_failed_step = false;                    // a step that fails is tidied up with those before it
};

class CountedModule {
public:
    constexpr explicit CountedModule(std::span<const sModuleStep> steps, sModuleOptions options = {})
        : steps_(steps), options_(options)
    {
    }

    // Takes the steps in order. When one fails, those before it are undone and the module stays stopped.
    bool init();
    // Undoes the steps, last first. Answers the starts that remain.
    int tidyup();

    bool started() const { return count_ > 0; }
    // The step that failed the last start, or null.
    const sModuleStep* failed_step() const { return failed_; }

private:
    std::span<const sModuleStep> steps_;
    sModuleOptions options_;
    int count_ = 0;
    const sModuleStep* failed_ = nullptr;
};
