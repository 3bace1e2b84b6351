// The editor's records of single orders: made, copied and freed by their kind.
#include "Source/Mission/OrderInfo.h"

#include "SDK/GEN/Memman/Records.h"

sOrderInfo* order_info_alloc(OrderInfoKind kind)
{
    if (static_cast<u32>(kind) >= ORDER_INFO_KINDS)
        return nullptr;
    sOrderInfo* info = mem_new<sOrderInfo>();
    if (!info)
        return nullptr;
    info->kind = kind;
    info->wait.name = NO_OBJECT_NAME;
    info->wait.range = DEFAULT_WAIT_RANGE;
    return info;
}

void order_info_free(sOrderInfo*& info)
{
    mem_delete(info);
    info = nullptr;
}

sOrderInfo* order_info_copy(const sOrderInfo& source)
{
    return mem_new<sOrderInfo>(source);
}
