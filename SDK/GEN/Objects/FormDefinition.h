// All that the file of a form needs: its register function is one call of `form_define`.
//
//     return mobile_register()
//         && form_define<sCargo>(form_Cargo, "Cargo", form_Mobile, {method<cargo_load>(MSG_LOAD)});
#pragma once

#include "SDK/GEN/Memman/Memman.h"
#include "SDK/GEN/Objects/Send.h"

bool form_define(Handle& form, const char* name, Handle parent, size_t instance_size,
                 std::initializer_list<sMethodDef> methods, std::initializer_list<sFormMember> members);

// Derives the form and keeps its handle in `form`. Does nothing when that is set already.
template <class Instance>
bool form_define(Handle& form, const char* name, Handle parent, std::initializer_list<sMethodDef> methods,
                 std::initializer_list<sFormMember> members = {})
{
    static_assert(std::is_base_of_v<sObjectHeader, Instance>, "an instance derives from its parent's record");
    static_assert(std::is_trivial_v<Instance>, "instances are zeroed, not constructed");
    static_assert(alignof(Instance) <= MEM_ALIGNMENT);
    return form_define(form, name, parent, sizeof(Instance), methods, members);
}

// For `form_define`: embedded(&sWorld::common, form_Common_Types).
template <class Instance, class Member>
sFormMember embedded(Member Instance::*field, Handle member_form)
{
    static_assert(std::is_base_of_v<sObjectHeader, Member>);
    Instance sample{};
    const auto offset = reinterpret_cast<std::byte*>(&(sample.*field)) - reinterpret_cast<std::byte*>(&sample);
    return {member_form, static_cast<size_t>(offset)};
}

// Gives up the definition's reference and clears the handle.
void form_undefine(Handle& form);
