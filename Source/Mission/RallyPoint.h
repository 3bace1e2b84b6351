// `Rally_Point`: where a group gathers and lands when it is sent back. It hands out the landing places that the file
// gives, one to each member, and makes up spare places beside them when those are taken.
#pragma once

#include "SDK/GEN/Objects/List.h"
#include "Source/World/World.h"

struct sHelis;
struct sRallyPointInfo;

// One landing place.
struct sLandingPos {
    Vec3 position;
    bool from_file;  // else a spare
};

// Drawn on a free landing place while the rally point itself is shown, as in the editor.
struct sLandingBox {
    sShapeInstance* shape;
    ViewCell cell;
};

struct sRallyPoint : sWorld {
    sList<sLandingPos*>* available;  // from the file, free
    sList<sLandingPos*>* used;       // from the file, handed out
    sList<sLandingPos*>* spare_available;
    sList<sLandingPos*>* spare_used;
    u32 spare_count;  // grid places tried so far
    sList<sLandingBox*>* boxes;
};

// What a member asks for.
enum class LandingRequest : u32 { Release, Spare, FromFile };

// Passes back the place that the caller holds, or null, and answers the one it is to hold from now on, or null.
constexpr Method<sLandingPos*(sLandingPos* held, LandingRequest request)> MSG_RALLY_POINT_98{98};
constexpr Method<bool()> MSG_IS_RALLY_POINT{221};

inline Handle form_Rally_Point = 0;
bool rally_point_register();

inline sRallyPoint* rally_point_object(Handle handle)
{
    return obj_as<sRallyPoint>(handle, form_Rally_Point);
}

// Both refuse what is not a rally point. The first fills a new record.
bool rally_point_info_get(Handle rally_point, sRallyPointInfo& info);
Handle rally_point_info_apply(const sRallyPointInfo& info);
