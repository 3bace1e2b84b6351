// How engine functions fail: they answer false or null and leave the reason in `engine_last_error`.
#pragma once

#include <concepts>
#include <memory>
#include <optional>

#include "Platform/Types.h"

// 0x2000MMnn: the module and its own error number. Each module names its codes in its own header.
using ErrorCode = u32;

constexpr ErrorCode ERR_FAILED = 0x20005001;
constexpr ErrorCode ERR_OUT_OF_MEMORY = 0x20005003;
constexpr ErrorCode ERR_BAD_ARGUMENT = 0x20005004;
constexpr ErrorCode ERR_NO_RESULT = 0x20005007;  // the operation failed or found nothing
constexpr ErrorCode ERR_NOT_STARTED = 0x20005008;

// Success does not clear it.
inline thread_local ErrorCode engine_last_error = 0;

// Becomes false, a null pointer or an empty optional: whichever the failing function answers.
struct Failure {
    template <std::same_as<bool> Bool>
    operator Bool() const
    {
        return false;
    }
    template <class T>
    operator T*() const
    {
        return nullptr;
    }
    template <class T>
    operator std::optional<T>() const
    {
        return std::nullopt;
    }
    template <class T, class Deleter>
    operator std::unique_ptr<T, Deleter>() const
    {
        return nullptr;
    }
};

// return fail(ERR_BAD_ARGUMENT);
inline Failure fail(ErrorCode code)
{
    engine_last_error = code;
    return {};
}
