// The ids of the keywords that tag the blocks of token files.
#include "Shared/Token/Keywords.h"

#include <unordered_map>

#include "Platform/Text.h"

namespace {

struct sKeyword {
    std::string_view str;
    TokenId id;
};

constexpr std::string_view spelling(std::string_view name)
{
    constexpr std::string_view UNSPELT_PREFIX = "TK_";
    return name.starts_with(UNSPELT_PREFIX) ? name.substr(UNSPELT_PREFIX.size()) : name;
}

constexpr sKeyword KEYWORDS[] = {
#define KEYWORD(name) {spelling(#name), name},
#define KEYWORD_AT(name, id) KEYWORD(name)
#include "Shared/Token/KeywordTable.h"
};

// An id given with KEYWORD_AT that does not lie above the one before would let two keywords share an id, and a file
// would read the one as the other. So would a keyword added before a KEYWORD_AT that left it no room.
constexpr bool ids_rise()
{
    for (size_t i = 1; i < std::size(KEYWORDS); ++i) {
        if (KEYWORDS[i].id <= KEYWORDS[i - 1].id)
            return false;
    }
    return true;
}
static_assert(ids_rise());

struct NocaseHash {
    size_t operator()(std::string_view text) const
    {
        constexpr size_t MULTIPLIER = 33;
        size_t hash = 0;
        for (const char c : text)
            hash = hash * MULTIPLIER + static_cast<u8>(fold_case(c));
        return hash;
    }
};

struct NocaseEqual {
    bool operator()(std::string_view a, std::string_view b) const { return equal_nocase(a, b); }
};

struct sKeywordIndex {
    sKeywordIndex()
    {
        for (const sKeyword& keyword : KEYWORDS) {
            ids.emplace(keyword.str, keyword.id);
            names.emplace(keyword.id, keyword.str);
        }
    }

    std::unordered_map<std::string_view, TokenId, NocaseHash, NocaseEqual> ids;
    std::unordered_map<TokenId, std::string_view> names;
};

const sKeywordIndex& keyword_index()
{
    static const sKeywordIndex index;
    return index;
}

}  // namespace

std::string_view stoken_id_to_name(TokenId id)
{
    const auto& names = keyword_index().names;
    const auto found = names.find(id);
    return found == names.end() ? std::string_view() : found->second;
}

TokenId stoken_name_to_id(std::string_view keyword)
{
    const auto& ids = keyword_index().ids;
    const auto found = ids.find(keyword);
    return found == ids.end() ? TK_UNKNOWN : found->second;
}
