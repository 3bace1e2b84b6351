// How the other machines of a network game learn of something that was launched.
#pragma once

#include "Source/Network/Messages.h"
#include "Source/World/Base.h"

// Without `send` the object is itself what another machine announced. Answers its handle.
template <class Message>
Handle net_announce_launch(sBase& object, const Message& message, bool send)
{
    if (send)
        net_send(message);
    else if (net_is_open())
        object.flags |= OBJECT_REMOTE_COPY;
    return object.handle;
}
