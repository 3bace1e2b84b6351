#include "Source/Campaign/Briefing.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Platform/Files.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Core/Folders.h"

namespace {

std::string& current_briefing()
{
    return campaign_is_active() ? briefings.campaign : briefings.single;
}

}  // namespace

size_t load_briefing_text(std::string_view path)
{
    std::string& text = current_briefing();
    if (std::optional<std::string> bytes = files_read_all(path)) {
        text = std::move(*bytes);
        text.resize(std::min(text.size(), BRIEFING_MOST_BYTES));
        text.resize(std::string_view(text.c_str()).size());  // as text: it ends at a zero byte
    } else {
        text = NO_BRIEFING_TEXT;
    }
    return text.size() + 1;
}

std::string briefing_path(std::string_view mission_file)
{
    return data_path(mission_file.substr(0, mission_file.find('.'))) + ".brf";
}

const std::string& briefing_text()
{
    return current_briefing();
}
