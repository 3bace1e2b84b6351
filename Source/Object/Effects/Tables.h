// What the readers of the effects' three data files share.
#pragma once

#include <functional>

#include "Source/World/Loading.h"

using EffectName = FixedText<32>;

// Calls read(file, name) inside each block of that kind in a file of the data folder. Failures are reported.
bool effect_table_read(std::string_view file_name, TokenId entry,
                       const std::function<bool(sTokenFile& file, std::string_view name)>& read);

// A word that must be one of the names, which are in the order of the enumeration.
template <class Enum>
bool read_choice(sTokenFile& file, std::span<const std::string_view> names, Enum& choice)
{
    EffectName name{};
    const auto found = read_value(file, name) ? std::ranges::find(names, name.view()) : names.end();
    if (found == names.end())
        return report_at(file, fmt::format("Unknown word <{}>", name.view()));
    choice = static_cast<Enum>(found - names.begin());
    return true;
}

// Sizes, times and the like.
template <class... Floats>
bool read_amounts(sTokenFile& file, Floats&... amounts)
{
    return (read_values(file, amounts...) && ((std::isfinite(amounts) && amounts >= 0.0f) && ...))
           || report_at(file, "Expected numbers from 0 up");
}

bool read_piece_count(sTokenFile& file, u32& count);
