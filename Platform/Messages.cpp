// Messages to the user.
#include "Platform/Messages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include <SDL.h>

namespace {

enum Answer { NO, YES };

bool is_set(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

bool boxes_can_open()
{
    return !std::getenv("QUELM_NO_DIALOGS") && (is_set("DISPLAY") || is_set("WAYLAND_DISPLAY"));
}

// Text from a file or a peer may hold control characters, which a terminal would obey: each is written as \xNN.
// Line breaks and tabs stand.
std::string printable(std::string_view text)
{
    std::string line;
    line.reserve(text.size() + 1);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            line += escaped;
        } else {
            line += c;
        }
    }
    return line;
}

int open_box(std::string_view caption, std::string_view text, std::span<const SDL_MessageBoxButtonData> buttons)
{
    const std::string title(caption), message(text);
    // The box may open with blank lines; the log's line starts with the words.
    message_log(title + ": " + message.substr(std::min(message.find_first_not_of('\n'), message.size())));

    const SDL_MessageBoxData box = {.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                    .title = title.c_str(),
                                    .message = message.c_str(),
                                    .numbuttons = static_cast<int>(buttons.size()),
                                    .buttons = buttons.data()};
    int answer = NO;
    return boxes_can_open() && SDL_ShowMessageBox(&box, &answer) == 0 ? answer : NO;
}

}  // namespace

void message_log(std::string_view text)
{
    std::string line = printable(text);
    if (!line.ends_with('\n'))
        line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void message_show(std::string_view caption, std::string_view text)
{
    constexpr SDL_MessageBoxButtonData BUTTONS[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, YES, "OK"}};
    open_box(caption, text, BUTTONS);
}

bool message_ask(std::string_view caption, std::string_view text)
{
    constexpr SDL_MessageBoxButtonData BUTTONS[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, YES, "Yes"},
                                                    {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, NO, "No"}};
    return open_box(caption, text, BUTTONS) == YES;
}
