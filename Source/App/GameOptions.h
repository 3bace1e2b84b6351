// The game's own options on the command line.
#pragma once

#include "SDK/GEN/Shell/CommandLine.h"

// Takes them all into the settings.
bool game_cmdline();

// A name counts as soon as the word begins with it. An unknown option, and one that lacks its argument, do nothing.
bool game_cmdline_option(const sOption& option);
