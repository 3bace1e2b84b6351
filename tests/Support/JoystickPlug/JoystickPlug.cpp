// Preloaded into a real Quelm program by a test: plugs in SDL's virtual joystick before the game looks for its
// devices, then moves it by the lines that the test writes to a pipe, one change a line:
//     axis <number> <position>    button <number> <0 or 1>    hat <number> <bits>
// The pipe is named by QUELM_TEST_JOYSTICK; without it the library does nothing.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <SDL.h>
#include <fcntl.h>

namespace {

constexpr int AXES = 6, BUTTONS = 8, HATS = 1;

void apply(SDL_Joystick* stick, const char* line)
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

// Open for writing too, so that the pipe never ends when the test closes its side.
void follow(SDL_Joystick* stick, int pipe)
{
    FILE* lines = fdopen(pipe, "r");
    char line[128];
    while (lines && std::fgets(line, sizeof line, lines))
        apply(stick, line);
}

__attribute__((constructor)) void plug_in()
{
    const char* name = std::getenv("QUELM_TEST_JOYSTICK");
    if (!name)
        return;
    const int pipe = open(name, O_RDWR | O_CLOEXEC);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (pipe < 0 || SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return;
    SDL_Joystick* stick =
        SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, AXES, BUTTONS, HATS));
    if (stick)
        std::thread(follow, stick, pipe).detach();
}

}  // namespace
