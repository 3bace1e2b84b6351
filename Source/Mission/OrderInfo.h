// The editor's records of single orders: made, copied and freed by their kind.
#pragma once

#include "Shared/Editor/Interchange.h"

// A new record of the kind with its empty data, or null. A wait waits for no object within the usual range.
sOrderInfo* order_info_alloc(OrderInfoKind kind);
// Takes null, and leaves null.
void order_info_free(sOrderInfo*& info);
// A record of the same kind with copies of everything in it, or null.
sOrderInfo* order_info_copy(const sOrderInfo& source);
