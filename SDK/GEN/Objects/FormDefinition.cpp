// All that the file of a form needs: its register function is one call of `form_define`.  return mobile_register() &&
// form_define<sCargo>(form_Cargo, "Cargo", form_Mobile, {method<cargo_load>(MSG_LOAD)});
#include "SDK/GEN/Objects/FormDefinition.h"

#include <algorithm>

bool form_define(Handle& form, const char* name, Handle parent, size_t instance_size,
                 std::initializer_list<sMethodDef> methods, std::initializer_list<sFormMember> members)
{
    if (form)
        return true;
    const auto add_method = [&](const sMethodDef& definition) {
        return handle_send(form, MSG_SET_METHOD, definition.id, definition.arity, definition.handler);
    };
    const auto add_member = [&](const sFormMember& member) {
        return handle_send(form, MSG_ADD_PAIR, member.form, member.offset);
    };

    form = handle_send(parent, MSG_DERIVE_FORM, instance_size);
    if (!handle_send(form, MSG_FORM_NAME, name) || !std::all_of(methods.begin(), methods.end(), add_method)
        || !std::all_of(members.begin(), members.end(), add_member))
        form_undefine(form);
    return form != 0;
}

void form_undefine(Handle& form)
{
    handle_send(std::exchange(form, 0), MSG_RELEASE);
}
