// Texts that GUI objects own: copies in the engine's heap, of their length plus one.
#pragma once

#include <string_view>

// Null when the heap is full.
char* gui_text_copy(std::string_view text);
// Takes null, and clears the pointer.
void gui_text_free(char*& text);
void gui_text_replace(char*& text, std::string_view with);

// Letters compared without regard to case.
bool gui_same_letters(std::string_view a, std::string_view b);

struct sTokenFile;
// The next word of the file, which must be this one.
bool gui_expect_word(sTokenFile& file, std::string_view expected);
