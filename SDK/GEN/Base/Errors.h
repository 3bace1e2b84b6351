// How engine functions fail: they answer false or null and leave the reason in `engine_last_error`.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Text.h"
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

// The file whose content a loader could not use, so that the report of the failure, however far up it is made, can
// name it. The first one stands until a report takes it or the frame ends: what failed below is named, not what
// failed because of it.
inline thread_local std::string engine_failed_file;

inline void note_failed_file(std::string_view path)
{
    if (engine_failed_file.empty())
        engine_failed_file = path;
}

// return fail_file(ERR_TEXTURE_BAD_FILE, path);
inline Failure fail_file(ErrorCode code, std::string_view path)
{
    note_failed_file(path);
    return fail(code);
}

// Whether the text names the file, in any letter case, with or without its folders.
inline bool text_names_file(std::string_view text, std::string_view path)
{
    const std::string_view name = path.substr(path.find_last_of("\\/") + 1);
    return !name.empty() && lower_case(text).find(lower_case(name)) != std::string::npos;
}

// A report's text, with the file that failed named after it unless it names that file already. The file is taken.
inline std::string text_naming_failed_file(std::string_view text)
{
    std::string named(text);
    if (!engine_failed_file.empty() && !text_names_file(text, engine_failed_file))
        named += " (" + engine_failed_file + ")";
    engine_failed_file.clear();
    return named;
}
