// Token files from inline text. Opening one needs the engine's heap (Heap.h).
#pragma once

#include "Shared/Token/Blocks.h"
#include "tests/Support/Sandbox.h"

inline void write_token_text(std::string_view name, std::string_view text, char file_type = 0, char file_type_ver = 0)
{
    write_user_file(name, stoken_wrap_text(text, file_type, file_type_ver));
}

inline TokenFilePtr open_token_text(std::string_view text)
{
    write_token_text("inline.txt", text);
    return stoken_open("inline.txt");
}
