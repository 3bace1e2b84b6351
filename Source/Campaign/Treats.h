// The campaign's treats: gifts that raise a crew member's morale, and their file "treats.dat" in the campaign's
// folder (docs/formats/campaign-team.md).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Types.h"

constexpr std::string_view TREATS_FILE = "treats.dat";
constexpr size_t TREATS_MOST = 16;
constexpr size_t TREAT_NAME_LENGTH = 63;
constexpr char TREATS_FILE_TYPE = 1, TREATS_FILE_VERSION = 1;

struct sTreat {
    i32 quantity;  // left
    std::string name;
    i32 morale;  // added when one is given
};

// Of the running campaign; empty when none could be read.
inline std::vector<sTreat> treat_table;

// dir ends in a separator. A missing, short or damaged file, or a count outside 1 to 16, is reported and leaves the
// table empty; false then.
bool read_treats(std::string_view dir);
// False (reported) when the file could not be written whole; the old one then stays.
bool write_treats(std::string_view dir);
void free_treats();
