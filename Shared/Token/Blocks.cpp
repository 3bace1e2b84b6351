// What every loader and saver does: walking, expecting and writing blocks.
#include "Shared/Token/Blocks.h"

bool enter_next_block(sTokenFile& file, TokenId& id)
{
    while (file.read_blockid(id)) {
        if (id != TK_comment)
            return true;
        if (!file.read_end_block())
            return false;
    }
    return file.at_end() && fail(TOKEN_ERR_SYNTAX);
}

bool enter_block(sTokenFile& file, TokenId expected)
{
    TokenId id;
    return enter_next_block(file, id) && (id == expected || fail(TOKEN_ERR_SYNTAX));
}
