// The campaign's killed in action: names that the crew roster no longer offers ("kia.dat", docs/formats/teams.md).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Types.h"

constexpr size_t KIA_NAME_LENGTH = 31;
constexpr u32 KIA_MOST_NAMES = 100000;
constexpr char KIA_FILE_TYPE = 1, KIA_FILE_VERSION = 1;

// Newest first.
inline std::vector<std::string> kia_list;

bool kia_list_holds(std::string_view name);
// The names of the loaded team's killed members; only in a campaign.
void kia_list_add_dead();
void kia_list_free();

// Reading puts each name at the head, so the list comes out in the reverse order of the file. A file that fails
// leaves the list as it was.
bool kia_read(std::string_view dir, std::string_view file);
bool kia_write(std::string_view dir, std::string_view file);
