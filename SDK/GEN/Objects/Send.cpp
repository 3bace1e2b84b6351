// Sending a method to an object.
#include "SDK/GEN/Objects/Send.h"

Word form_super_dispatch(sObjectHeader& receiver, Handle ancestor, MethodId id, Word a, Word b, Word c, Word d)
{
    if (ancestor == receiver.form || !form_is_a(receiver.form, ancestor))
        return 0;
    const Handle own_form = std::exchange(receiver.form, ancestor);
    const Word answer = form_dispatch(&receiver, ancestor, id, a, b, c, d);
    receiver.form = own_form;
    return answer;
}

void obj_delete(Handle object)
{
    handle_send(object, MSG_DESTROY);
    handle_send(object, MSG_RELEASE);
}
