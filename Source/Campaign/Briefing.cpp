// The briefings that the flight map and the mission planner show in place of the map: plain text files in the data
// folder, named after their mission with ".brf".
#include "Source/Campaign/Briefing.h"

#include <algorithm>
#include <charconv>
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

std::string briefing_select_chunks(std::string_view text, u32 text_chunks)
{
    constexpr std::string_view MARK = "[chunk ";
    std::string kept;
    bool keeping = true;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        std::string_view bare = line.substr(0, line.find_last_not_of('\r') + 1);
        if (bare.starts_with(MARK) && bare.ends_with(']')) {
            const std::string_view digits = bare.substr(MARK.size(), bare.size() - MARK.size() - 1);
            u32 chunk = 0;
            const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), chunk);
            if (error == std::errc() && rest == digits.data() + digits.size() && chunk < 31) {
                keeping = (text_chunks >> chunk & 1) != 0;
                continue;
            }
        }
        if (bare.empty())
            keeping = true;  // a paragraph ends at an empty line
        if (keeping)
            kept.append(line).append(1, '\n');
    }
    return kept;
}

size_t load_briefing_text(std::string_view path, u32 text_chunks)
{
    std::string& text = current_briefing();
    if (std::optional<std::string> bytes = files_read_all(path)) {
        text = std::move(*bytes);
        text.resize(std::min(text.size(), BRIEFING_MOST_BYTES));
        text.resize(std::string_view(text.c_str()).size());  // as text: it ends at a zero byte
        if (campaign_is_active())
            text = briefing_select_chunks(text, text_chunks);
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
