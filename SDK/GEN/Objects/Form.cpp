// Forms: the classes of the object system.
#include "SDK/GEN/Objects/Form.h"

#include <cstring>

#include "SDK/GEN/Base/Module.h"
#include "SDK/GEN/Memman/Records.h"
#include "SDK/GEN/Objects/MethodNames.h"
#include "SDK/GEN/Objects/Send.h"

namespace {

sObjectHeader* allocate_object(Handle form, size_t size)
{
    auto* object = static_cast<sObjectHeader*>(mem_alloc_fixed(size));
    if (!object)
        return nullptr;
    std::memset(object, 0, size);
    if (!obj_table_alloc_handle(*object)) {
        mem_free_fixed(object, size);
        return nullptr;
    }
    object->form = form;
    object->size = static_cast<u32>(size);
    handle_send(form, MSG_ADDREF);
    return object;
}

sForm* allocate_form(Handle form_of_forms, size_t instance_size)
{
    auto* form = static_cast<sForm*>(allocate_object(form_of_forms, sizeof(sForm)));
    if (form) {
        form->instance_size = static_cast<u32>(instance_size);
        form->next_free_slot = 1;
    }
    return form;
}

// An override takes a new slot, and leaves the inherited one unused.
bool fill_next_slot(sForm& form, MethodId id, MethodHandler handler, Word data)
{
    if (id == 0 || id >= METHOD_COUNT || form.next_free_slot == FORM_SLOT_COUNT)
        return false;
    const u32 slot = form.next_free_slot++;
    form.slot_of_method[id] = static_cast<u8>(slot);
    form.handlers[slot] = handler;
    form.slot_data[slot] = data;
    return true;
}

std::span<const sFormMember> members_of(const sForm& form)
{
    return std::span(form.members).first(form.member_count);
}

sObjectHeader& member_of(sObjectHeader& object, const sFormMember& member)
{
    return *reinterpret_cast<sObjectHeader*>(reinterpret_cast<std::byte*>(&object) + member.offset);
}

Handle form_addref(sObjectHeader& object)
{
    ++object.ref_count;
    return object.handle;
}

// "Form" is its own form and its own parent, and holds no reference to itself: its handle is free by the time
// those are released.
bool obj_release(sObjectHeader& object)
{
    if (--object.ref_count > 0)
        return false;
    obj_table_free_handle(object.handle);
    handle_send(object.form, MSG_RELEASE);
    mem_free_fixed(&object, object.size);
    return true;
}

bool form_release(sForm& form)
{
    if (form.ref_count == 1) {
        if (form.parent != form.handle)
            handle_send(form.parent, MSG_RELEASE);
        for (const sFormMember& member : members_of(form))
            handle_send(member.form, MSG_RELEASE);
    }
    return obj_release(form);
}

Handle form_create_instance(sForm& form)
{
    if (form.instance_size < sizeof(sObjectHeader))
        return 0;
    sObjectHeader* object = allocate_object(form.handle, form.instance_size);
    if (!object)
        return 0;

    for (const sFormMember& member : members_of(form)) {
        sObjectHeader& embedded = member_of(*object, member);
        embedded.form = member.form;
        obj_send(embedded, MSG_CONSTRUCT);
    }
    const Handle handle = object->handle;
    obj_send(*object, MSG_CONSTRUCT);
    return handle;
}

Handle form_create(sForm& receiver, size_t instance_size)
{
    const sForm* form = allocate_form(receiver.form, instance_size);
    return form ? form->handle : 0;
}

bool form_add_pair(sForm& form, Handle member_form, size_t offset)
{
    if (form.member_count == FORM_MAX_MEMBERS || !handle_send(member_form, MSG_ADDREF))
        return false;
    form.members[form.member_count++] = {member_form, offset};
    return true;
}

Handle form_derive(sForm& parent, size_t instance_size)
{
    sForm* form = allocate_form(parent.form, instance_size);
    if (!form)
        return 0;
    form->parent = obj_send(parent, MSG_ADDREF);
    form->next_free_slot = parent.next_free_slot;
    form->slot_of_method = parent.slot_of_method;
    form->handlers = parent.handlers;
    form->slot_data = parent.slot_data;
    for (const sFormMember& member : members_of(parent))
        form_add_pair(*form, member.form, member.offset);
    return form->handle;
}

const char* form_name(sForm& form, const char* name)
{
    if (name)
        form.name = name;
    return form.name.c_str();
}

void install(sForm& form, std::initializer_list<sMethodDef> methods)
{
    for (const sMethodDef& definition : methods)
        form_set_method(form, definition.id, definition.arity, definition.handler);
}

bool form_create_root()
{
    method_arity_table = {};
    sForm* form = allocate_form(0, sizeof(sForm));
    if (!form)
        return false;
    form_Form = form->form = form->parent = form->handle;
    form->name = "Form";

    constexpr Handle (*SET_METHOD)(sForm&, MethodId, u32, MethodHandler) = form_set_method;
    constexpr Handle (*SET_METHOD_DATA)(sForm&, MethodId, Word) = form_set_method_data;
    install(*form, {method<form_addref>(MSG_ADDREF), method<form_release>(MSG_RELEASE),
                    method<form_create_instance>(MSG_CREATE_INSTANCE), method<form_derive>(MSG_DERIVE_FORM),
                    method<form_create>(MSG_CREATE_FORM), method<SET_METHOD>(MSG_SET_METHOD),
                    method<SET_METHOD_DATA>(MSG_SET_METHOD_DATA), method<form_add_pair>(MSG_ADD_PAIR),
                    method<form_name>(MSG_FORM_NAME)});
    return true;
}

bool create_object_form()
{
    form_Object = handle_send(form_Form, MSG_CREATE_FORM, sizeof(sObjectHeader));
    if (!form_Object)
        return false;
    handle_send(form_Object, MSG_FORM_NAME, "Object");
    install(*obj_get<sForm>(form_Object), {method<form_addref>(MSG_ADDREF), method<obj_release>(MSG_RELEASE)});
    return true;
}

constexpr sModuleStep STEPS[] = {
    {method_names_init, method_names_tidyup},
    {obj_table_create, obj_table_destroy},
    {form_create_root, [] { handle_send(std::exchange(form_Form, 0), MSG_RELEASE); }},
    {create_object_form, [] { handle_send(std::exchange(form_Object, 0), MSG_RELEASE); }},
};
constinit CountedModule module(STEPS);

}  // namespace

bool objects_init()
{
    return module.init();
}

void objects_tidyup()
{
    module.tidyup();
}

Handle form_set_method(sForm& form, MethodId id, u32 arity, MethodHandler handler)
{
    if (!fill_next_slot(form, id, handler, 0))
        return 0;
    if (method_arity_table[id] == 0)
        method_arity_table[id] = static_cast<u8>(arity);
    return form.handle;
}

Handle form_set_method(sForm& form, std::string_view name, u32 arity, MethodHandler handler)
{
    return form_set_method(form, method_number_of_name(name), arity, handler);
}

Handle form_set_method_data(sForm& form, MethodId id, Word data)
{
    return fill_next_slot(form, id, nullptr, data) ? form.handle : 0;
}

Handle form_set_method_data(sForm& form, std::string_view name, Word data)
{
    return form_set_method_data(form, method_number_of_name(name), data);
}

bool form_is_a(Handle form, Handle ancestor)
{
    for (const sForm* record = obj_get<sForm>(form); record; record = obj_get<sForm>(record->parent)) {
        if (record->handle == ancestor)
            return true;
        if (record->parent == record->handle)
            break;
    }
    return false;
}

sObjectHeader* obj_find_member(sObjectHeader& object, Handle member_form)
{
    for (const sFormMember& member : members_of(*obj_get<sForm>(object.form))) {
        if (member.form == member_form)
            return &member_of(object, member);
    }
    return nullptr;
}
