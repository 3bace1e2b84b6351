// A short text inside a record that is zeroed, not constructed. What does not fit is cut off.
#pragma once

#include <string_view>

#include "Platform/Types.h"

template <size_t MAX_LENGTH>
struct FixedText {
    char characters[MAX_LENGTH + 1];

    FixedText& operator=(std::string_view text)
    {
        const size_t length = text.size() < MAX_LENGTH ? text.size() : MAX_LENGTH;
        std::string_view::traits_type::move(characters, text.data(), length);
        characters[length] = '\0';
        return *this;
    }

    const char* c_str() const { return characters; }
    std::string_view view() const { return characters; }
    operator std::string_view() const { return characters; }
    bool empty() const { return characters[0] == '\0'; }
    bool operator==(const FixedText& other) const { return view() == other.view(); }
};
