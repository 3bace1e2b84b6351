// Spoilt copies of the game's files, for the tests of what the game does with damaged content.
#pragma once

#include <filesystem>
#include <string>

#include "Platform/Types.h"

// Every byte after the first few changed, the same way each run, so that a header may still pass as one.
inline std::string scrambled(std::string bytes)
{
    u32 state = 0x2545F491;
    for (size_t i = 8; i < bytes.size(); ++i) {
        state = state * 1664525 + 1013904223;
        bytes[i] = static_cast<char>(bytes[i] ^ (state >> 24) ^ 0x5A);
    }
    return bytes;
}

// A copy of the game's folder made of links, without one file: the game finds it in neither folder.
inline void mirror_without(const std::filesystem::path& from, const std::filesystem::path& to,
                           const std::filesystem::path& left_out)
{
    std::filesystem::create_directories(to);
    const std::string first = left_out.begin()->string();
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (name != first)
            std::filesystem::create_symlink(entry.path(), to / name);
        else if (entry.is_directory())
            mirror_without(entry.path(), to / name, left_out.lexically_relative(first));
    }
}
