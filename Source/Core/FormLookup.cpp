// The game's forms by their tokens: the keyword by which world, mission and GUI files name the form of an object.
#include "Source/Core/FormLookup.h"

#include <algorithm>

namespace {

std::span<const sFormSlot> form_slots;

const sFormSlot* slot_of(TokenId id)
{
    const auto slot = std::ranges::lower_bound(form_slots, id, {}, &sFormSlot::token);
    return slot != form_slots.end() && slot->token == id ? &*slot : nullptr;
}

}  // namespace

void form_lookup_use(std::span<const sFormSlot> table)
{
    form_slots = table;
}

bool is_form_token(TokenId id)
{
    return slot_of(id) != nullptr;
}

TokenId form_type_token(Handle form)
{
    const auto found = std::ranges::find_if(
        form_slots, [&](const sFormSlot& slot) { return form && slot.form && *slot.form == form; });
    return found != form_slots.end() ? found->token : TokenId{};
}

Handle form_of_token(TokenId id)
{
    const sFormSlot* slot = slot_of(id);
    return slot && slot->form ? *slot->form : 0;
}
