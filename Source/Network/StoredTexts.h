// The lines of chat that a key sends whole: read from "netmsg.txt" when a session is set up, sent by their number.
#pragma once

#include <string_view>

#include "Platform/Types.h"

constexpr u32 NET_STORED_TEXTS = 9;
constexpr std::string_view NET_STORED_TEXT_FILE = "netmsg.txt";

// Keeps the first nine lines that are not empty; what passes 31 characters is read as the next line. A missing file
// leaves the table empty.
void net_read_stored_texts(std::string_view file_name = NET_STORED_TEXT_FILE);
void net_free_stored_texts();
std::string_view net_stored_text(u32 index);

// False for an index past the table; true and nothing sent when the table has no line there; else the line goes to
// those who fly.
bool net_send_stored_text(u32 index);
