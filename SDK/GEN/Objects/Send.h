// Sending a method to an object. A receiver that is not there, or does not know the method, answers zero.
#pragma once

#include "SDK/GEN/Objects/Form.h"

// For methods known only at run time, as in scripts. `method_arity_table` says how many words one takes.
inline Word form_dispatch(sObjectHeader* receiver, Handle form, MethodId id, Word a = 0, Word b = 0, Word c = 0,
                          Word d = 0)
{
    const sForm* record = obj_get<sForm>(form);
    if (!receiver || !record || id >= METHOD_COUNT)
        return 0;
    const MethodHandler handler = record->handlers[record->slot_of_method[id]];
    return handler ? handler(*receiver, a, b, c, d) : 0;
}

inline Word handle_send3(Handle receiver, MethodId id, Word a, Word b, Word c)
{
    sObjectHeader* object = obj_get(receiver);
    return object ? form_dispatch(object, object->form, id, a, b, c) : 0;
}

inline Word handle_send2(Handle receiver, MethodId id, Word a, Word b)
{
    return handle_send3(receiver, id, a, b, 0);
}

inline Word handle_send1(Handle receiver, MethodId id, Word a)
{
    return handle_send3(receiver, id, a, 0, 0);
}

// Runs the method as `form` defines it: how a handler calls its parent's.
template <class Result, class... Args>
Result form_send(sObjectHeader& receiver, Handle form, Method<Result(Args...)> which,
                 std::type_identity_t<Args>... arguments)
{
    return from_word<Result>(form_dispatch(&receiver, form, which.id, to_word<Args>(arguments)...));
}

template <class Result, class... Args>
Result obj_send(sObjectHeader& receiver, Method<Result(Args...)> which, std::type_identity_t<Args>... arguments)
{
    return form_send(receiver, receiver.form, which, arguments...);
}

template <class Result, class... Args>
Result handle_send(Handle receiver, Method<Result(Args...)> which, std::type_identity_t<Args>... arguments)
{
    sObjectHeader* object = obj_get(receiver);
    return object ? obj_send(*object, which, arguments...) : Result();
}

// Like `form_send`, but only for an ancestor of the receiver's form, which the receiver has for its own while the
// handler runs: what the handler sends to it does not reach the derived form either.
Word form_super_dispatch(sObjectHeader& receiver, Handle ancestor, MethodId id, Word a = 0, Word b = 0, Word c = 0,
                         Word d = 0);

template <class Result, class... Args>
Result form_super_call(sObjectHeader& receiver, Handle ancestor, Method<Result(Args...)> which,
                       std::type_identity_t<Args>... arguments)
{
    return from_word<Result>(form_super_dispatch(receiver, ancestor, which.id, to_word<Args>(arguments)...));
}

// A new instance of the form, or null.
template <class T = sObjectHeader>
T* obj_create(Handle form)
{
    return obj_get<T>(handle_send(form, MSG_CREATE_INSTANCE));
}

// MSG_DESTROY, then MSG_RELEASE.
void obj_delete(Handle object);
