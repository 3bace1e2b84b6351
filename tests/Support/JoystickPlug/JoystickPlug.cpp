// Preloaded into a real Quelm program by a test: plugs in SDL's virtual joystick before the game looks for its
// devices, then moves it by the lines that the test writes to a pipe, one change a line:
//     axis <number> <position>    button <number> <0 or 1>    hat <number> <bits>
// The pipe is named by QUELM_TEST_JOYSTICK; without it the library does nothing. The lines are read on the game's own
// thread, each time that it asks SDL for its events, as a real device's changes would arrive.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int AXES = 6, BUTTONS = 8, HATS = 1;

SDL_Joystick* stick = nullptr;
int pipe_end = -1;
std::string unread;  // the start of a line that has not all arrived

void apply(const char* line)
{
    char kind[16];
    int number = 0, value = 0;
    if (std::sscanf(line, "%15s %d %d", kind, &number, &value) != 3)
        return;
    if (std::strcmp(kind, "axis") == 0)
        SDL_JoystickSetVirtualAxis(stick, number, static_cast<Sint16>(value));
    else if (std::strcmp(kind, "button") == 0)
        SDL_JoystickSetVirtualButton(stick, number, static_cast<Uint8>(value));
    else if (std::strcmp(kind, "hat") == 0)
        SDL_JoystickSetVirtualHat(stick, number, static_cast<Uint8>(value));
}

void apply_waiting_lines()
{
    char bytes[512];
    for (ssize_t count; pipe_end >= 0 && (count = read(pipe_end, bytes, sizeof bytes)) > 0;)
        unread.append(bytes, static_cast<size_t>(count));
    for (size_t end; (end = unread.find('\n')) != std::string::npos; unread.erase(0, end + 1))
        apply(unread.substr(0, end).c_str());
}

__attribute__((constructor)) void plug_in()
{
    const char* name = std::getenv("QUELM_TEST_JOYSTICK");
    if (!name)
        return;
    // Open for writing too, so that the pipe never ends when the test closes its side.
    const int pipe = open(name, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (pipe < 0 || SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return;
    stick = SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, AXES, BUTTONS, HATS));
    if (stick)
        pipe_end = pipe;
}

}  // namespace

// Stands in front of SDL's own.
extern "C" int SDL_PollEvent(SDL_Event* event)
{
    static const auto sdl_poll_event = reinterpret_cast<int (*)(SDL_Event*)>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
    apply_waiting_lines();
    return sdl_poll_event(event);
}
