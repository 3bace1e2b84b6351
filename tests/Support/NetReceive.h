// A message handed to this machine's receiver for it, as the session's dispatcher hands it on from another player.
#pragma once

#include <vector>

#include "SDK/Network/Records.h"
#include "Source/Network/Messages.h"

// False when no receiver is registered for it, or the receiver refuses it.
template <class Message>
bool net_receive_from(u32 sender_id, const Message& message)
{
    const std::vector<std::byte> bytes = net_encode(message);
    const auto size = static_cast<u32>(bytes.size());
    // The registered receiver, taken and put back.
    const NetHandler handler = net_register_message(Message::ROUTE.id, size, nullptr);
    net_register_message(Message::ROUTE.id, size, handler);
    sNetPlayerEntry sender{.id = sender_id, .object = 1};
    return handler && handler({.sender = &sender, .type = Message::ROUTE.id, .message = bytes});
}
