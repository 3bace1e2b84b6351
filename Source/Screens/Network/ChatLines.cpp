// The chat of the game's screens: lines of "NAME: text", joined by blank lines, in a box that scrolls to its end, and
// the line that the player types them on.
#include "Source/Screens/Network/ChatLines.h"

#include "Platform/Messages.h"
#include "Source/Gui/Editbox.h"
#include "Source/Gui/Listbox.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr std::string_view LINE_BREAK = "\n\n";

void drop_oldest_lines(std::string& log)
{
    size_t breaks = 0;
    for (size_t at = log.find(LINE_BREAK); at != std::string::npos; at = log.find(LINE_BREAK, at + LINE_BREAK.size()))
        ++breaks;
    for (; breaks >= NET_CHAT_LOG_LINES; --breaks)
        log.erase(0, log.find(LINE_BREAK) + LINE_BREAK.size());
}

}  // namespace

void net_chat_append(std::string& log, std::string_view name, std::string_view text)
{
    if (name.empty() || text.empty())
        return;
    if (!log.empty())
        log += LINE_BREAK;
    const std::string line = std::string(name.substr(0, NET_SHOWN_NAME_CHARS)) + ": " + std::string(text);
    log += line;
    message_log(line);
    drop_oldest_lines(log);
}

void net_chat_show(std::string_view box, const std::string& log)
{
    screens_set_text(box, log);
    handle_send(find_region_handle(box), MSG_LIST_SCROLL_TO, 0u, 2);
}

std::string net_chat_take_line(std::string_view line, std::string& log)
{
    const sRegion* region = find_region(line);
    const std::string text = region && region->text ? region->text : "";
    net_chat_append(log, net_player_name, text);
    if (sEditbox* box = editbox_get(find_region_handle(line)))
        editbox_set_text(*box, "");
    return text;
}

void net_chat_focus(std::string_view line, bool take)
{
    if (sEditbox* box = editbox_get(find_region_handle(line)))
        take ? editbox_take_focus(*box) : editbox_drop_focus(*box);
}
