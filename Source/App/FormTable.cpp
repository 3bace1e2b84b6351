// The game's forms: registered from one table in the order of their tokens, which world, mission and GUI files name
// them by (`Source/Core/FormLookup.h` answers for the tokens).
#include "Source/App/FormTable.h"

#include <algorithm>

#include "Source/Audio/Ambient.h"
#include "Source/Cockpit/Cockpit.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Cursor.h"
#include "Source/Gui/Editbox.h"
#include "Source/Gui/Graphic.h"
#include "Source/Gui/Group.h"
#include "Source/Gui/GuiIcon.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Popup.h"
#include "Source/Gui/Screen.h"
#include "Source/Gui/Slider.h"
#include "Source/Gui/TextArea.h"
#include "Source/Gui/Toggle.h"
#include "Source/Mission/FormationFocus.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/Objectives.h"
#include "Source/Mission/OrderForms.h"
#include "Source/Mission/RallyPoint.h"
#include "Source/Mission/Sargewpt.h"
#include "Source/Object/Aircraft/Airfield.h"
#include "Source/Object/Aircraft/Bombers.h"
#include "Source/Object/Effects/Cable.h"
#include "Source/Object/Effects/Debris.h"
#include "Source/Object/Effects/Destruction.h"
#include "Source/Object/Effects/Eject.h"
#include "Source/Object/Effects/Explosion.h"
#include "Source/Object/Effects/Gunfire.h"
#include "Source/Object/Effects/NavigationLight.h"
#include "Source/Object/Effects/Smoke.h"
#include "Source/Object/Effects/Trails.h"
#include "Source/Object/Effects/Wreck.h"
#include "Source/Object/Ground/Cargo.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/Object/Gunnery/Gunner.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/Object/Weapons/Blastwave.h"
#include "Source/Object/Weapons/Countermeasures.h"
#include "Source/Object/Weapons/Guided.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/Object/Weapons/WeaponTypes.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Campaign/CrewScreens.h"
#include "Source/Screens/Maps/FlightMapScreen.h"
#include "Source/Screens/Maps/MapWidget.h"
#include "Source/Screens/Maps/MissionPlan.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Screens/Screens.h"
#include "Source/Screens/Team/TeamScreens.h"
#include "Source/Tutorial/TrainingScreen.h"
#include "Source/Tutorial/Tutor.h"
#include "Source/View/Camera.h"
#include "Source/World/Cultural.h"
#include "Source/World/Mobile.h"

namespace {

// In the order of their tokens. A slot with a token alone is a form still to come: training, the campaign, the team
// and network play.
constexpr sFormSlot FORM_TABLE[] = {
    {KR_Base, &form_Base, base_register},
    {KR_Common, &form_Common_Types, common_register, classes_tidy},
    {KR_World, &form_World, world_register},
    {KR_Mobile, &form_Mobile, mobile_register},
    {KR_Flare, &form_Flare, flare_register},
    {KR_Flier, &form_Flier, flier_register},
    {KR_Heli, &form_Helis, heli_register, heli_unregister},
    {KR_FormationObj, &form_Vorlak_Data, vorlak_data_register},
    {KR_Cultural, &form_Cultural, cultural_register},
    {KR_HeliGroup, &form_Group_AI, group_ai_register},
    {KR_A_Camera, &form_Mobile_Camera, mobile_camera_register},
    {KR_Grunit, &form_Grunit, grunit_register},
    {KR_Sarge, &form_Sarge, sarge_register},
    {KR_Sargewpt, &form_Sargewpt, sargewpt_register},
    {KR_Transit, &form_Transit_Order, transit_order_register},
    {KR_Land, &form_Land_Order, land_order_register},
    {KR_Patrol, &form_Patrol_Order, patrol_order_register},
    {KR_Wait, &form_Wait_Order, wait_order_register},
    {KR_Deploy, &form_Deploy_Order, deploy_order_register},
    {KR_Pickup, &form_Pickup_Order, pickup_order_register},
    {KR_Engage, &form_Engage_Order, engage_order_register},
    {KR_Take_Off, &form_Take_Off_Order, take_off_order_register},
    {KR_Regroup, &form_Regroup_Order, regroup_order_register},
    {KR_Cargo, &form_Cargo, cargo_register},
    {KR_Cable, &form_Cable, cable_register},
    {KR_Grall, &form_Grall, grall_register},
    {KR_Weapon, &form_Weapon, weapon_register, weapon_unregister},
    {KR_Bullet, &form_Bullet, bullet_register},
    {KR_Guided, &form_Guided, guided_register},
    {KR_Rocket, &form_Rocket, rocket_register},
    {KR_Bomb, &form_Bomb, bomb_register},
    {KR_Rally_Point, &form_Rally_Point, rally_point_register},
    {KR_Cockpit, &form_Cockpit, cockpit_register},
    {KR_Hwpnsys, &form_Weapon_System, weapon_system_register},
    {KR_Gunner, &form_Gunner, gunner_register},
    {KR_Explode, &form_Explode, explode_register},
    {KR_Dead_Form, &form_Dead, dead_register},
    {KR_Vorlak, &form_Vorlak, vorlak_register},
    {KR_Easyheli, &form_Easy_Flight_Model, easyheli_register},
    {KR_Debris, &form_Debris, debris_register},
    {KR_Sm_Trail, &form_Smoke_Trail, smoke_trail_register},
    {KR_Man, &form_Man, man_register},
    {KR_Tutor, &form_Tutor, tutor_register, tutor_tidy},
    {KR_CMeasure, &form_Chaff, chaff_register},
    {KR_Nav_Light, &form_Navigation_Light, nav_light_register},
    {KR_Rocket_Glow, &form_Rocket_Glow, rocket_glow_register},
    {KR_Shell_Cases, &form_Shell_Cases, shell_cases_register},
    {KR_Crater, &form_Debris_Source, debris_source_register},
    {KR_Smoke, &form_Smoke, smoke_register},
    {KR_Aircraft, &form_Taxi_Plane, taxi_plane_register, taxi_plane_tidy},
    {KR_Airfield, &form_Airfield, airfield_register},
    {KR_Bombers, &form_Bombers, bombers_register},
    {KR_Blastwave, &form_Blastwave, blastwave_register},
    {KR_GUI_Manager, &form_Gui_Controller, gui_controller_register, gui_controller_tidy},
    {KR_Screen, &form_Screen, screen_register},
    {KR_Maingui, &form_Screen_Main_Menu, main_menu_register},
    {KR_Traingui, &form_Screen_Training, training_screen_register, training_screen_tidy},
    {KR_TeamForm, &form_Screen_Team_Flights, team_flights_register},
    {KR_SuppStat, &form_Screen_Supplies, supplies_register},
    {KR_CrewChiefs, &form_Screen_Crew_Chiefs, crew_chiefs_register},
    {KR_Maintain},
    {KR_Comgui, &form_Screen_Combat_Missions, combat_screen_register, combat_screen_tidy},
    {KR_MissPlan, &form_Screen_Mission_Planner, missplan_screen_register},
    {KR_Mission_Map, &form_MissMap, missmap_register},
    {KR_Flight_Map_Screen, &form_Screen_Flight_Map, flightmap_screen_register},
    {KR_Flight_Map, &form_FlightMap, flightmap_register},
    {KR_CampLaunch, &form_Screen_Load_Game, load_game_register},
    {KR_CampLoad, &form_Screen_Campaign_Load, campaign_load_register},
    {KR_NewCamp, &form_Screen_New_Campaign, new_campaign_register},
    {KR_Campgui, &form_Screen_Greenroom, greenroom_register, greenroom_tidy},
    {KR_CampBrief, &form_Screen_Plain_A, plain_a_register},
    {KR_CampOps, &form_Screen_Person, person_register},
    {KR_CampCrew, &form_Screen_Crew_Person, crew_person_register},
    {KR_CrewScores, &form_Screen_Crew_List, crew_list_register},
    {KR_PersonState, &form_Screen_Personnel, personnel_register},
    {KR_CampMtn, &form_Screen_Maintenance, maintenance_register},
    {KR_CampNews, &form_Screen_Newspaper, newspaper_register, newspaper_tidy},
    {KR_CampSvLd, &form_Screen_Campaign_Save_Load, campaign_save_load_register, campaign_save_load_tidy},
    {KR_GreenRoom, &form_Screen_Groups, groups_register},
    {KR_InstActgui, &form_Screen_Instant_Action, instant_action_register, instant_action_tidy},
    {KR_Netgui, &form_Screen_Network, netlobby_register, netlobby_tidy},
    {KR_Head2Head, &form_Screen_H2H_Lobby, h2h_lobby_register},
    {KR_H2HDbrf, &form_Screen_H2H_Debrief, h2h_debrief_register},
    {KR_NetCoop, &form_Screen_Net_Coop, netcoop_register},
    {KR_NetCamp, &form_Screen_Net_Campaign, netcamp_register, netcamp_tidy},
    {KR_NCmpSvLd, &form_Screen_Net_Campaign_Save_Load, netcamp_save_load_register},
    {KR_Teamgui, &form_Screen_Team_Select, team_select_register},
    {KR_Optiongui, &form_Screen_Options_Display, options_display_register},
    {KR_Optiongui2, &form_Screen_Options_Flight, options_flight_register},
    {KR_Debrief, &form_Screen_Plain_C, plain_c_register},
    {KR_Teamcrea, &form_Screen_New_Team, new_team_register, new_team_tidy},
    {KR_Teamsel, &form_Screen_Team_Crew, team_crew_register},
    {KR_Weapsel, &form_Screen_Weapons_Loadout, loadout_screen_register},
    {KR_CampDbrf, &form_Screen_Debrief, debrief_register},
    {KR_CampEnd, &form_Screen_Campaign_End, campaign_end_register},
    {KR_Region, &form_Region, region_register},
    {KR_Button, &form_Button, button_register},
    {KR_OnOff, &form_OnOff, onoff_register},
    {KR_State3, &form_State3, state3_register},
    {KR_GUI_Icon, &form_GUI_Icon, gui_icon_register},
    {KR_Graphic, &form_Graphic, graphic_register},
    {KR_Bitmap, &form_Bitmap, bitmap_register},
    {KR_Cursor, &form_Cursor, cursor_register},
    {KR_Popup, &form_Popup, popup_register},
    {KR_Editbox, &form_Editbox, editbox_register},
    {KR_Listbox, &form_Listbox, listbox_register},
    {KR_LBoxItem, &form_LBoxItem, lboxitem_register},
    {KR_CampClock, &form_Campclock, campclock_register},
    {KR_GUIGroup, &form_Group, group_register},
    {KR_TextArea, &form_TextArea, textarea_register},
    {KR_Slider, &form_Slider, slider_register},
    {KR_Eject, &form_Eject, eject_register},
};

constexpr bool comes_before(const sFormSlot& a, const sFormSlot& b)
{
    return a.token < b.token;
}

static_assert(std::is_sorted(std::begin(FORM_TABLE), std::end(FORM_TABLE), comes_before));

// From the start of the program: the front end's readers ask for form tokens without the forms.
[[maybe_unused]] const bool lookup_ready = (form_lookup_use(FORM_TABLE), true);

// The world's objects reach the effects, the weapon table, the score and the sound through these.
void fill_world_hooks()
{
    damage_hooks = {damage_effects_schedule,   destruction_explode,   destruction_smoke_column, dead_create,
                    weapon_penetration_of_hit, score_object_destroyed};
    ambient_hooks = {ambient_sound_read, ambient_sound_write, ambient_sound_start, ambient_sound_start_dying,
                     ambient_sound_stop};
}

}  // namespace

bool register_all_forms()
{
    fill_world_hooks();
    return std::all_of(std::begin(FORM_TABLE), std::end(FORM_TABLE),
                       [](const sFormSlot& slot) { return !slot.define || slot.define(); });
}

void tidy_all_forms()
{
    for (const sFormSlot& slot : FORM_TABLE) {
        if (slot.tidy)
            slot.tidy();
        if (slot.form)
            form_undefine(*slot.form);
    }
}
