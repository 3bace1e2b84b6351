// The game's forms. Each has a slot, which is also its token in world, mission and GUI files.
#pragma once

#include "SDK/GEN/Objects/ObjectTable.h"
#include "Shared/Token/Keywords.h"

bool register_all_forms();
void tidy_all_forms();

constexpr bool is_form_token(TokenId id)
{
    return id > TK_Form_first && id < TK_Form_last;
}

// Both answer 0 for what is not one of the game's forms.
TokenId form_type_token(Handle form);
Handle form_of_token(TokenId id);
