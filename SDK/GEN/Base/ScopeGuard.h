// Runs a function when its scope is left.
#pragma once

#include <utility>

template <class Function>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Function function) : function_(std::move(function)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() { function_(); }

private:
    Function function_;
};
