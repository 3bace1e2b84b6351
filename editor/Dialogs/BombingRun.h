// "Edit Bombing Run Details" and "Edit Rally Point Details": a flight of bombers with its target and routes, and a
// helicopters' rally point with its re-arming and refuelling sites. Route and site changes are made at once.
#pragma once

#include "Shared/Editor/Plugin.h"

int dlg_edit_bombing_run(sBombersEditRecord& record);
int dlg_edit_rally_point(sRallyPointInfo& rally);
