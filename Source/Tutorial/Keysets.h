// Keysets: named groups of input actions that a lesson's script switches on and off together ("ENABLE Cyclic"). They
// are read from the keyset file that the tutor names; all of them live in one list for the whole program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr size_t KEYSET_NAME_MOST = 31;         // characters, for names and entries alike
constexpr std::string_view KEYSET_ALL = "All";  // every input action; never a keyset's own name

struct sTutKeyset {
    std::string name;
    std::vector<std::string> entries;  // input action names
};

// `path` is the folder followed by the file name. Keysets read before an error stay defined. A file that cannot be
// opened fails without a report; every other failure is reported with its line and column.
bool keyset_file_read(std::string_view folder, std::string_view file_name, bool replace);

// Refuses an empty list, a name that is taken (exactly) or "All" in any letter case.
bool keyset_define(std::string_view name, const std::vector<std::string>& entries);
void keyset_list_free();

// "All" in any letter case.
bool keyset_is_all(std::string_view name);
// Null when there is none of exactly that name.
const sTutKeyset* keyset_find(std::string_view name);
const std::vector<sTutKeyset>& keyset_list();
