// How the editor's dialogs read numbers and names from what the user typed, and write them back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Types.h"
#include "Shared/Editor/Plugin.h"

// A number and nothing after it ("12.5"; not "12.5m", "1,5" or "").
std::optional<float> text_scan_strict(std::string_view text);

// A number at the start, whatever follows ("12.5m" is 12.5; "m12" is nothing).
std::optional<float> text_scan_lenient(std::string_view text);

// A whole number at the start, whatever follows; as lenient, but without a fraction.
std::optional<u32> text_scan_count(std::string_view text);

// What an object-name edit keeps of the text.
std::string text_clip_name(std::string_view text, size_t limit = EDITOR_NAME_LENGTH);

// "%6.1f", "%.3f" and the like, always with a point.
std::string text_format_number(float value, int decimals, int width = 0);
