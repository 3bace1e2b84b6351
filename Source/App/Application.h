// The game's side of the application shell.
#pragma once

#include "SDK/GEN/Shell/App.h"

void app_describe(sAppDescriptor& descriptor);

// Machines in a network game compare it.
struct sVersionInfo {
    u16 major, minor, patch, build;

    friend bool operator==(const sVersionInfo&, const sVersionInfo&) = default;
};
sVersionInfo app_get_version_info();
