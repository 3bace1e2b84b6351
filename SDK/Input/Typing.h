// Typed characters, for whoever has the keyboard: they install a hook, and put the one before it back afterwards.
#pragma once

#include "Platform/Types.h"

using CharHook = void (*)(u8 character);

// Answers the hook that it replaces.
CharHook kbd_set_char_hook(CharHook hook);

// Dropped when there is no hook.
void kbd_push_char(u8 character);
