// The nine forms of waypoint orders. A waypoint holds their objects and its group runs them one after the other.
#pragma once

#include "SDK/GEN/Objects/ObjectTable.h"

inline Handle form_Transit_Order = 0;
inline Handle form_Land_Order = 0;
inline Handle form_Patrol_Order = 0;
inline Handle form_Wait_Order = 0;
inline Handle form_Deploy_Order = 0;
inline Handle form_Pickup_Order = 0;
inline Handle form_Engage_Order = 0;
inline Handle form_Take_Off_Order = 0;
inline Handle form_Regroup_Order = 0;

bool transit_order_register();
bool land_order_register();
bool patrol_order_register();
bool wait_order_register();
bool deploy_order_register();
bool pickup_order_register();
bool engage_order_register();
bool take_off_order_register();
bool regroup_order_register();

// A new order of that form, or 0 for what is no order's form.
Handle order_create(Handle form);
