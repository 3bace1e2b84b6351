// "Editor.ini", the editor's settings: lines of "key=value" under "[section]" headings. A write changes one value and
// keeps every other line as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

constexpr std::string_view EDITOR_INI_NAME = "Editor\\Editor.ini";  // in the data folder

// The value, without the spaces around it; nothing when the section or the key is absent. Names are case-blind.
std::optional<std::string> editor_ini_get(std::string_view text, std::string_view section, std::string_view key);
// The text with the value set: in place when the key is there, else at the end of its section, else in a new one.
std::string editor_ini_set(std::string_view text, std::string_view section, std::string_view key,
                           std::string_view value);

// Of the file: reads look in the user's folder and then the game's, writes replace the user's copy whole.
std::optional<std::string> editor_ini_read(std::string_view section, std::string_view key);
bool editor_ini_write(std::string_view section, std::string_view key, std::string_view value);
