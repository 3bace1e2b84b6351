// The progress of hosting or joining from the command line, drawn over the game's window: the step, a Go button
// (Enter: the host starts the game, a client joins the session chosen in its list) and Cancel (Escape).
#pragma once

#include <string>
#include <vector>

#include "Platform/Keys.h"
#include "Source/Network/Play.h"

// The default status callback of the connection steps.
bool net_status_dialog_update(NetRole role, u32 step, u32 value, bool* go);

// Only `shown` opens it: a screen that follows the steps itself shows its own.
void net_status_dialog_open(bool shown);
void net_status_dialog_close();

// Over the picture of a frame; answers whether the key was the dialog's.
void net_status_dialog_draw();
bool net_status_dialog_proc(Key key);

// The text that the dialog shows for a role's step, with the lobby's count after the host's waiting step.
std::string net_status_text(NetRole role, u32 step, u32 value);
