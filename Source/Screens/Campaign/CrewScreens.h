// The campaign's screens of the stable and the crew: the maintenance screen (one helicopter's damaged components),
// the crew chiefs screen (the repair jobs and the chiefs on them), the personnel screen (a crew member's condition and
// the player's care for it), the crew score list, the person screen and the plain screen form.
#pragma once

#include <array>
#include <string_view>

#include "Source/Campaign/FlightRoster.h"
#include "Source/Gui/Screen.h"

inline Handle form_Screen_Maintenance = 0;
inline Handle form_Screen_Crew_Chiefs = 0;
inline Handle form_Screen_Personnel = 0;
inline Handle form_Screen_Crew_List = 0;
inline Handle form_Screen_Person = 0;
inline Handle form_Screen_Plain_C = 0;

bool maintenance_register();
bool crew_chiefs_register();
bool personnel_register();
bool crew_list_register();
bool person_register();
bool plain_c_register();

// The helicopter that the maintenance and crew chiefs screens show, 0 to 5: both open on the same one.
inline size_t maint_selected_heli = 0;
// A helicopter's data changed since the maintenance screen last showed it.
inline std::array<bool, STABLE_SIZE> maint_heli_changed{};

void maintenance_mark_heli_changed(size_t heli);
// The repairs' name of component row i; empty for a row that has none.
std::string_view heli_component_name(size_t row);
// The text of a helicopter's fitness: kind 1 "ready" and the like, kind 0 its damage; empty for any other.
std::string_view maintenance_state_text(size_t heli, i32 kind);
// Refills the maintenance screen's two lists and component pictures for one helicopter.
void maintenance_show_heli(size_t heli);
