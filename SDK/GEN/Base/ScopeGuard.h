// Runs a function when its scope is left, unless it was dismissed.
#pragma once

#include <utility>

template <class Function>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Function function) : function_(std::move(function)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard()
    {
        if (armed_)
            function_();
    }

    void dismiss() { armed_ = false; }

private:
    Function function_;
    bool armed_ = true;
};
