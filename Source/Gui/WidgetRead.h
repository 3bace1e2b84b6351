// What the widgets' loaders share: the names of other objects and regions in their descriptions.
#pragma once

#include <optional>
#include <string_view>

#include "SDK/GEN/Objects/ObjectTable.h"

struct sTokenFile;

constexpr size_t WIDGET_NAME_LENGTH = 24;  // of the names that widgets give of other objects

// The object of the name that the file gives; 0 when there is none, which is reported as `who`'s. Nothing when no
// name can be read.
std::optional<Handle> widget_read_object(sTokenFile& file, std::string_view who);

// A name kept as an owned text, in place of the one before.
bool widget_read_name(sTokenFile& file, char*& name);
