// The game's side of the application shell.
#pragma once

#include "SDK/GEN/Shell/App.h"

void app_describe(sAppDescriptor& descriptor);
