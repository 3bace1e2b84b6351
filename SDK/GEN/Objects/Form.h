// Forms: the classes of the object system. A form is itself an object, of the root form "Form", and lives while its
// definition, a derived form, an instance or a form that embeds it holds a reference.
#pragma once

#include <initializer_list>
#include <string_view>

#include "SDK/GEN/Base/FixedText.h"
#include "SDK/GEN/Objects/Method.h"

constexpr size_t FORM_SLOT_COUNT = 256;
constexpr size_t FORM_MAX_MEMBERS = 8;

// An object of another form that lies inside each instance.
struct sFormMember {
    Handle form;
    size_t offset;
};

struct sForm : sObjectHeader {
    FixedText<31> name;
    Handle parent;
    u32 instance_size;
    u32 next_free_slot;
    std::array<u8, METHOD_COUNT> slot_of_method;  // slot 0 never has a handler
    std::array<MethodHandler, FORM_SLOT_COUNT> handlers;
    std::array<Word, FORM_SLOT_COUNT> slot_data;
    u32 member_count;
    std::array<sFormMember, FORM_MAX_MEMBERS> members;
};

// Every object. Releasing frees at the last reference, and says so; it does not send MSG_DESTROY.
constexpr Method<Handle()> MSG_ADDREF{1};
constexpr Method<bool()> MSG_RELEASE{2};
constexpr Method<void()> MSG_CONSTRUCT{8};  // on a zeroed instance; a handler runs its parent's first
constexpr Method<void()> MSG_DESTROY{9};    // a handler runs its parent's last

// Forms. Those that answer a handle answer 0 on failure.
constexpr Method<Handle(MethodId id, u32 arity, MethodHandler handler)> MSG_SET_METHOD{3};
constexpr Method<Handle()> MSG_CREATE_INSTANCE{5};
constexpr Method<Handle(size_t instance_size)> MSG_DERIVE_FORM{6};
constexpr Method<Handle(size_t instance_size)> MSG_CREATE_FORM{7};  // one without a parent
constexpr Method<Handle(MethodId id, Word data)> MSG_SET_METHOD_DATA{10};
constexpr Method<bool(Handle member_form, size_t offset)> MSG_ADD_PAIR{11};
constexpr Method<const char*(const char* new_name_or_null)> MSG_FORM_NAME{12};

inline Handle form_Form = 0;
inline Handle form_Object = 0;  // the root of every instance's form

// The arguments of each method, with the receiver, as its first definition gave them.
inline std::array<u8, METHOD_COUNT> method_arity_table;

bool objects_init();
void objects_tidyup();

Handle form_set_method(sForm& form, MethodId id, u32 arity, MethodHandler handler);
Handle form_set_method(sForm& form, std::string_view name, u32 arity, MethodHandler handler);
Handle form_set_method_data(sForm& form, MethodId id, Word data);
Handle form_set_method_data(sForm& form, std::string_view name, Word data);

// Whether `form` is `ancestor` or derives from it.
bool form_is_a(Handle form, Handle ancestor);

// The member of that form that the object embeds, or null.
sObjectHeader* obj_find_member(sObjectHeader& object, Handle member_form);

// The object, if it is there and of that form or one derived from it.
template <class T>
T* obj_as(Handle handle, Handle form)
{
    sObjectHeader* object = obj_get(handle);
    return object && form_is_a(object->form, form) ? static_cast<T*>(object) : nullptr;
}
