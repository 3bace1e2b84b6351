// Texts that GUI objects own: copies in the engine's heap, of their length plus one.
#include "Source/Gui/GuiText.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "SDK/GEN/Memman/Records.h"
#include "Shared/Token/TokenFile.h"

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

bool gui_same_letters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return std::toupper(x) == std::toupper(y); });
}

bool gui_expect_word(sTokenFile& file, std::string_view expected)
{
    std::string word;
    return file.read_word(word) && word == expected;
}
