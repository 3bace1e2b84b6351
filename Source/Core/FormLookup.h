// The game's forms by their tokens: the keyword by which world, mission and GUI files name the form of an object. The
// form table (`Source/App/FormTable.cpp`), which knows every form, hands its slots over as the program starts.
#pragma once

#include <span>

#include "SDK/GEN/Objects/ObjectTable.h"
#include "Shared/Token/Keywords.h"

struct sFormSlot {
    TokenId token;
    Handle* form = nullptr;  // none yet for a form still to come, whose blocks are read as a form's all the same
    bool (*define)() = nullptr;
    void (*tidy)() = nullptr;  // for a form that holds more than its handle
};

// The slots in the order of their tokens, for the life of the program.
void form_lookup_use(std::span<const sFormSlot> table);

// A block of this id holds an object of a form (or of a form still to come), wherever the keyword lies in the table.
bool is_form_token(TokenId id);

// Both answer 0 for what is not one of the game's forms.
TokenId form_type_token(Handle form);
Handle form_of_token(TokenId id);
