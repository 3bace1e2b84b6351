// Typed characters, for whoever has the keyboard: they install a hook, and put the one before it back afterwards.
#include "SDK/Input/Typing.h"

#include <utility>

namespace {

CharHook char_hook;

}  // namespace

CharHook kbd_set_char_hook(CharHook hook)
{
    return std::exchange(char_hook, hook);
}

void kbd_push_char(u8 character)
{
    if (char_hook)
        char_hook(character);
}
