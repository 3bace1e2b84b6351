// Paragraph files (".pap"): texts between pairs of '~', of which a mask picks those that a campaign's news tells.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Types.h"

constexpr size_t PARAGRAPH_FILE_MOST = 10000;  // bytes that are read
constexpr char PARAGRAPH_MARK = '~';

// The paragraphs of the text, in order; what lies outside a pair of marks is passed over.
std::vector<std::string> pap_split(std::string_view text);
// Those of "<dir><name>.pap" whose bit of the mask is set, joined; none (reported) when it cannot be read.
std::optional<std::string> pap_build_text(std::string_view dir, std::string_view name, u32 mask);
