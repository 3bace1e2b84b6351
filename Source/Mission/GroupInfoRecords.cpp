// Making, copying and freeing the editor's records. A copy carries everything but the waypoint it was read from.
#include <new>

#include "Source/Mission/GroupInfo.h"

namespace {

template <class Record>
bool make(const Record& value, Record*& out)
{
    out = new (std::nothrow) Record(value);
    return out != nullptr;
}

template <class Record>
void release(Record*& info)
{
    delete info;
    info = nullptr;
}

sWaypointInfo without_source(sWaypointInfo info)
{
    info.waypoint = nullptr;
    return info;
}

}  // namespace

bool objref_info_alloc(sObjRefInfo*& out)
{
    return make(sObjRefInfo{}, out);
}

bool objref_info_copy(const sObjRefInfo* source, sObjRefInfo*& out)
{
    release(out);
    return source && make(*source, out);
}

void objref_info_free(sObjRefInfo*& info)
{
    release(info);
}

bool heligroup_info_alloc(sHeligroupInfo*& out)
{
    return make(sHeligroupInfo{}, out);
}

bool heligroup_info_copy(const sHeligroupInfo* source, sHeligroupInfo*& out)
{
    release(out);
    if (!source || !make(*source, out))
        return false;
    for (sWaypointInfo& waypoint : out->waypoints)
        waypoint.waypoint = nullptr;
    return true;
}

void heligroup_info_free(sHeligroupInfo*& info)
{
    release(info);
}

bool waypoint_info_alloc(sWaypointInfo*& out)
{
    return make(sWaypointInfo{}, out);
}

bool waypoint_info_copy(const sWaypointInfo* source, sWaypointInfo*& out)
{
    release(out);
    return source && make(without_source(*source), out);
}

void waypoint_info_free(sWaypointInfo*& info)
{
    release(info);
}
