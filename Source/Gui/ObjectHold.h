// Keeps an object alive while its handler runs, though what the handler calls may delete it.
#pragma once

#include "SDK/GEN/Objects/Send.h"

class ObjectHold {
public:
    explicit ObjectHold(Handle object) : object_(handle_send(object, MSG_ADDREF)) {}
    ObjectHold(const ObjectHold&) = delete;
    ObjectHold& operator=(const ObjectHold&) = delete;
    ~ObjectHold() { handle_send(object_, MSG_RELEASE); }

private:
    Handle object_;
};
