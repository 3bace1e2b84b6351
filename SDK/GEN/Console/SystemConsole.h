// The engine's own console: one file device and the system commands, mapped to each other.
#pragma once

#include <ctime>
#include <string>

#include "SDK/GEN/Console/Console.h"

bool console_init();
void console_tidyup();

// Only while it is started.
sConsole& system_console();

// As the TIME command gives it: "Sat Jan  2 01:05:00 PM".
std::string console_time_text(std::tm time);
