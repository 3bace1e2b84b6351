// The forms that a region statement may name, and the levels of blocks that each one's description nests.
#include "UTILS/Forge/Screens/GuiForms.h"

namespace {

constexpr std::string_view REGION = "KR_Region", BUTTON = "KR_Button", ONOFF = "KR_OnOff", STATE3 = "KR_State3";

constexpr sGuiForm REGION_FORMS[] = {
    {"region", {REGION}},
    {"button", {BUTTON, REGION}},
    {"onoff", {ONOFF, BUTTON, REGION}},
    {"state3", {STATE3, ONOFF, BUTTON, REGION}},
    {"icon", {"KR_GUI_Icon", STATE3, ONOFF, BUTTON, REGION}},
    {"item", {"KR_LBoxItem", STATE3, ONOFF, BUTTON, REGION}},
    {"listbox", {"KR_Listbox", REGION}},
    {"slider", {"KR_Slider", REGION}},
    {"editbox", {"KR_Editbox", REGION}},
    {"textarea", {"KR_TextArea", REGION}},
    {"campclock", {"KR_CampClock", REGION}},
    {"flightmap", {"KR_Flight_Map", REGION}},
    {"missmap", {"KR_Mission_Map", REGION}},
};

// The forms of the screens, as the form table names their keywords.
constexpr std::string_view SCREEN_FORMS[] = {
    "Screen",     "Maingui",           "Traingui",    "TeamForm", "SuppStat", "CrewChiefs", "Maintain",  "Comgui",
    "MissPlan",   "Flight_Map_Screen", "CampLaunch",  "CampLoad", "NewCamp",  "Campgui",    "CampBrief", "CampOps",
    "CampCrew",   "CrewScores",        "PersonState", "CampMtn",  "CampNews", "CampSvLd",   "GreenRoom", "InstActgui",
    "Netgui",     "Head2Head",         "H2HDbrf",     "NetCoop",  "NetCamp",  "NCmpSvLd",   "Teamgui",   "Optiongui",
    "Optiongui2", "Debrief",           "Teamcrea",    "Teamsel",  "Weapsel",  "CampDbrf",   "CampEnd",
};

}  // namespace

const sGuiForm* gui_region_form(std::string_view word)
{
    for (const sGuiForm& form : REGION_FORMS) {
        if (form.word == word)
            return &form;
    }
    return nullptr;
}

bool gui_is_screen_form(std::string_view keyword)
{
    for (const std::string_view form : SCREEN_FORMS) {
        if (form == keyword)
            return true;
    }
    return false;
}
