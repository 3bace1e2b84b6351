// `Sargewpt`: a named place that squads march to. Only the editor shows it.
#pragma once

#include "SDK/GEN/Objects/ObjectTable.h"

inline Handle form_Sargewpt = 0;
// Also fills in the squads' hook for their arrivals.
bool sargewpt_register();
