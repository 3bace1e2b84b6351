// The shipped screens name each object that the code looks up, once.
#include <filesystem>
#include <map>
#include <regex>

#include <gmock/gmock.h>

#include "UTILS/Forge/Screens/ScreenMaker.h"
#include "tests/Support/Sandbox.h"

namespace {

// The objects that the game's code finds by name in the front end: the controller's screens and pop-up, the map
// widgets' pictures and symbols, and the regions of the screens that are shipped now (the combat mission's with
// the prefix "o", instant action's with "i").
std::vector<std::string> looked_up_names()
{
    std::vector<std::string> names = {
        "mainmenu", "quitpopup", "options", "options2", "flightmapscreen", "combat", "leavedbrfdlg", "naviback",
        "bel_map", "taj_map", "fr_rwing2", "fr2rwing2", "goinstact", "gocredits",
        // Instant action and the combat mission.
        "flybel", "flytaj", "bellb", "scorelb", "selbel", "selbellab", "seltaj", "todset", "wthrset", "flycom",
        "replaycom",
        // The planner and the flight map.
        "ompmissmap", "ompbrieftxt", "obrfup", "obrfdn", "omptogglemapbrief", "ompshowenemy", "ompshowfriend",
        "ompnatoicon", "ompflymiss", "ompwptordersbtn", "ompwptnumbtn", "fmgflightmap", "fmgbrieftxt", "fmbrfup",
        "fmbrfdn", "fmgtogglemapbrief", "fmgshowenemy", "fmgshowfriend", "fmgnatoicon", "fmgtrackmode",
        "fmgshowenemytitle", "fmgshowfriendtitle", "fmgnatoicontitle", "fmtime", "fmgwptorders",
        // The debriefings.
        "odbteamsave",
        // The options.
        "oscrres", "oscrresup", "oscrresdn", "oterrdet", "oworlddet", "odrawdist", "oterrgeom", "oshapedet", "ospecfx",
        "orotorvol", "oradvol", "osndfxvol", "oradmsglv", "osndfxlv", "oterrdetlab", "oworlddetlab", "oshapedetlab",
        "oscrreslab", "o2lagbutn", "o2grndeffbutn", "o2stabilbutn", "o2stallbutn", "o2vortbutn", "o2revcolbutn",
        "o2russian", "o2russianlab"};
    for (const char* map : {"omp", "fmg"}) {
        for (const char* part : {"mapzoomin", "mapzoomout", "mapscrlft", "mapscrrgt", "mapscrup", "mapscrdn", "hgnum",
                                 "wptnum", "wptposbtn", "wptetabtn", "wpthgtbtn", "wptspdbtn", "wptaocthbtn",
                                 "wptaocnonthbtn", "wptwpnlowbtn", "wptfuellowbtn", "wptdmgtlbtn", "wptdmgbtn"})
            names.push_back(std::string(map) + part);
        for (int group = 1; group <= 5; ++group) {
            names.push_back(std::string(map) + "showhg" + std::to_string(group));
            names.push_back(std::string(map) + "group" + std::to_string(group));
        }
    }
    for (int n = 1; n <= 5; ++n)
        names.insert(names.end(), {"o2hidden" + std::to_string(n), "o2h" + std::to_string(n) + "btn"});
    // The team's pictures, the screens before a mission in both front ends, and the campaign's supplies.
    names.insert(names.end(), {"crewface",    "tgregbadge",   "tcregbadge", "tcrewface",  "kiacrewface",
                               "kiaawards",   "ogrflybutton", "otfflybut",  "owsflybut",  "ogeneraltxt",
                               "cgeneraltxt", "ogentxtlab",   "cgentxtlab", "otfcrwface", "ctfcrwface",
                               "oweaptxtbox", "cweaptxtbox",  "owlname",    "wlname",     "owldisp",
                               "wldisp",      "ammolb",       "ammonumlb",  "fuelsupp",   "timoutdlg"});
    for (const char* p : {"o", "c"}) {
        for (const char* part : {"tfhelipoollb", "tfpilotpoollb", "tfflightlistlb", "tfhelflghtlstlb", "tfhlpilotlb",
                                 "tfhlwsolb", "tfaddhelibut", "tfdelhelibut", "tfaddpilotbut", "tfdelpilotbut",
                                 "tfflightup", "tfflightdn", "wlaccload", "wlprevwl", "wlnextwl"})
            names.push_back(std::string(p) + part);
        for (int n = 1; n <= 6; ++n)
            names.push_back(std::string(p) + "wsheli" + std::to_string(n) + "but");
    }
    for (const char* p : {"", "o"}) {
        for (int n = 0; n < 6; ++n) {
            for (const char* family : {"flight", "flempty", "heli", "pilot", "gunner", "weapon"})
                names.push_back(std::string(p) + "gr" + family + "0" + std::to_string(n));
        }
    }
    for (const char* play : {"o", "i"}) {
        for (const char* part :
             {"dbmissionstatus", "dbscore", "dbobj", "dbfriendlb", "dbfkillslb", "dbenemylb", "dbekillslb"})
            names.push_back(std::string(play) + part);
    }
    for (const char* side : {"fr", "en"}) {
        for (const char* kind :
             {"inf",   "armor", "mech",  "recon", "spec", "eng", "whinf", "trans", "artly", "spart", "avn",
              "rwing", "mrnes", "paras", "radar", "aa",   "hq",  "rkart", "arsp",  "a_inf", "alpin"}) {
            names.push_back(std::string(side) + "_" + kind);
            names.push_back(std::string(side) + "2" + kind);
        }
    }
    return names;
}

}  // namespace

TEST(ShippedScreens, NameEachObjectThatTheCodeLooksUpOnce)
{
    std::filesystem::copy(QUELM_CONTENT_DIR, user_path("content"), std::filesystem::copy_options::recursive);
    const std::vector<sGuiFile> files =
        screens_files(recipe_read("content/gui/eng/front.screens", "content").statements);
    std::map<std::string, int> counts;
    const std::regex name_field(R"re((?:KR_Region_Name|KR_Graphic_Name) \( "([^"]+)" \))re");
    for (const sGuiFile& file : files) {
        for (auto match = std::sregex_iterator(file.text.begin(), file.text.end(), name_field);
             match != std::sregex_iterator(); ++match)
            ++counts[(*match)[1]];
    }
    for (const std::string& name : looked_up_names())
        EXPECT_EQ(counts[name], 1) << name;
}
