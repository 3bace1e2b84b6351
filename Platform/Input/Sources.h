// The two kinds of controller, and how events reach them. Nothing above the platform layer includes this.
#pragma once

#include <SDL.h>

#include "Platform/Input.h"

std::unique_ptr<Controller> desk_controller_open(DeviceType type);
void desk_follow_event(const sWindowEvent& event);

std::vector<sDeviceIdentity> joysticks_attached();
std::unique_ptr<Controller> joystick_open(const sDeviceIdentity& identity);
void joysticks_follow_event(const SDL_Event& event);
