// The chat of the game's screens: lines of "NAME: text", joined by blank lines, in a box that scrolls to its end, and
// the line that the player types them on.
#pragma once

#include <string>
#include <string_view>

// The lines that the chat keeps: the oldest go first.
constexpr size_t NET_CHAT_LOG_LINES = 64;

// Nothing when the name or the text is empty. The line goes into the log file too.
void net_chat_append(std::string& log, std::string_view name, std::string_view text);
// The chat box shows the whole log, scrolled to its end.
void net_chat_show(std::string_view box, const std::string& log);
// The chat line takes the keyboard, or gives it up. It keeps the keys while the player clicks elsewhere (its screen
// file does not lock the focus), so that a click on a button is the click on it.
void net_chat_focus(std::string_view line, bool take);
// What the player typed on the chat line, which goes into the log as the player's and leaves the line empty.
std::string net_chat_take_line(std::string_view line, std::string& log);
