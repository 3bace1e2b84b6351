// The ids of the keywords that tag the blocks of token files. KeywordTable.h lists them.
#pragma once

#include <string_view>

#include "Platform/Types.h"

enum TokenId : u32 {
#define KEYWORD(name) name,
#define KEYWORD_AT(name, id) name = id,
#include "Shared/Token/KeywordTable.h"
#undef KEYWORD
#undef KEYWORD_AT
    TK_UNKNOWN = 0xFFFFFFFF,  // a keyword that the table lacks
};

// Empty for an id that the table lacks.
std::string_view stoken_id_to_name(TokenId id);

// In any letter case.
TokenId stoken_name_to_id(std::string_view keyword);
