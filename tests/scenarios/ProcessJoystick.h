// A virtual joystick inside a real Quelm program. The program starts with `environment()` among its variables, which
// preloads a small library that plugs the joystick in before the game looks for its devices; each call then moves it,
// and the game sees the change at its next frame. Axes 0 to 5, buttons 0 to 7 and one hat, as VirtualJoystick's.
// Move it once the game's window shows: until the game has opened it, a move is not seen.
#pragma once

#include <string>
#include <vector>

#include "Platform/Types.h"

class sProcessJoystick {
public:
    // The pipe that carries the moves is made in the folder.
    explicit sProcessJoystick(const std::string& folder);
    sProcessJoystick(const sProcessJoystick&) = delete;
    sProcessJoystick& operator=(const sProcessJoystick&) = delete;
    ~sProcessJoystick();

    std::vector<std::string> environment() const;

    // Each waits a while for the program to open its end of the pipe; false when it never did.
    bool set_axis(int axis, i16 position) { return send("axis", axis, position); }
    bool set_button(int button, bool down) { return send("button", button, down); }
    bool set_hat(int hat, u8 position) { return send("hat", hat, position); }

private:
    bool send(const char* kind, int number, int value);

    std::string pipe_;
    int writer_ = -1;
};
