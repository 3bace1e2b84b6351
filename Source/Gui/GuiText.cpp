#include "Source/Gui/GuiText.h"

#include <cstring>

#include "SDK/GEN/Memman/Records.h"

char* gui_text_copy(std::string_view text)
{
    char* copy = mem_new_array<char>(text.size() + 1).data();
    if (copy)
        std::memcpy(copy, text.data(), text.size());
    return copy;
}

void gui_text_free(char*& text)
{
    if (text)
        mem_delete_array(std::span(text, std::strlen(text) + 1));
    text = nullptr;
}

void gui_text_replace(char*& text, std::string_view with)
{
    char* copy = gui_text_copy(with);
    gui_text_free(text);
    text = copy;
}
