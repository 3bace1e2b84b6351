// Messages to the user. Each is also a line on standard error; a box opens only when there is a display and
// QUELM_NO_DIALOGS is unset.
#pragma once

#include <string_view>

void message_log(std::string_view text);

void message_show(std::string_view caption, std::string_view text);

// Yes or No; No when no box can open.
bool message_ask(std::string_view caption, std::string_view text);
