// The training screen: the lessons of "trn_miss.dat" in the GUI folder, each open once the one before is done, the
// briefing of the chosen one, and its flight.
#include "Source/Tutorial/TrainingScreen.h"

#include "Shared/Token/Blocks.h"
#include "Source/Campaign/Briefing.h"
#include "Source/Campaign/CombatMissions.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Options.h"
#include "Source/Core/Reports.h"
#include "Source/Core/Settings.h"
#include "Source/Gui/Listbox.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Screens/MissionLists.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Tutorial/Tutor.h"

namespace {

constexpr std::string_view LESSON_LIST = "trainlb", BRIEFING_TEXT = "trnbrief";
constexpr size_t TITLE_MOST = 31, FILE_MOST = 15;
constexpr u32 LESSONS_THAT_OPEN_ONE_EACH = 5;  // lessons 1 to 5 open with the one before; the rest with the sixth
constexpr size_t TRAINING_DONE_UNLOCK = 1;     // the hidden option that finished training gives

struct sTrainingScreen {
    std::vector<sTrainingMission> missions;
    bool read = false;
    i32 selected = -1;
};

sTrainingScreen training;

bool read_mission(sTokenFile& file, sTrainingMission& mission)
{
    FixedText<TITLE_MOST> title{};
    FixedText<FILE_MOST> mission_file{}, terrain{}, environment{};
    if (!read_values(file, title, mission_file, mission.area, terrain, mission.time_of_day, mission.ambient,
                     environment))
        return false;
    mission.title = title.view();
    mission.mission_file = std::string(mission_file.view()) + ".mis";
    mission.terrain_area = terrain.view();
    mission.environment_file = std::string(environment.view()) + ".w";
    return true;
}

const sTrainingMission* mission_at(i32 index)
{
    return index >= 0 && index < static_cast<i32>(training.missions.size())
               ? &training.missions[static_cast<size_t>(index)]
               : nullptr;
}

i32 selected_index()
{
    const sListbox* list = listbox_get(find_region_handle(LESSON_LIST));
    return list ? list->selected : -1;
}

void show_briefing(i32 index)
{
    if (const sTrainingMission* mission = mission_at(index)) {
        load_briefing_text(briefing_path(mission->mission_file));
        screens_set_text(BRIEFING_TEXT, briefing_text());
    }
}

bool lesson_open(u32 item)
{
    if (item == 0)
        return true;
    return tutorial_is_complete(static_cast<i32>(std::min(item, LESSONS_THAT_OPEN_ONE_EACH + 1) - 1));
}

// The last lesson that is open is chosen.
Handle fill_list()
{
    const Handle list = find_region_handle(LESSON_LIST);
    handle_send(list, MSG_LIST_CLEAR);
    Handle chosen = 0;
    for (u32 item = 0; item < training.missions.size(); ++item) {
        const Handle row = handle_send(list, MSG_LIST_ADD_ITEM, -1);
        handle_send(row, MSG_SET_TEXT, training.missions[item].title.c_str());
        const bool open = lesson_open(item);
        set_region_flags(row, REGION_DISABLED, !open);
        if (open && item <= LESSONS_THAT_OPEN_ONE_EACH + 1)
            chosen = row;
    }
    handle_send(list, MSG_WIDGET_INIT);
    return chosen;
}

bool training_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    combat_mission_set_active(false);
    mission_lists_free();  // a combat mission looked at earlier must not plan a lesson's route
    if (!training.read) {
        training.missions = training_missions_read();
        training.read = true;
    }
    const Handle chosen = fill_list();
    if (tutorial_is_complete(static_cast<i32>(LESSONS_THAT_OPEN_ONE_EACH)))
        game_options.hidden_unlock[TRAINING_DONE_UNLOCK] = true;
    handle_send(chosen, MSG_ONOFF_SET_STATE, 1);
    show_briefing(selected_index());
    return entered;
}

bool training_leave(sScreen& screen)
{
    handle_send(find_region_handle(LESSON_LIST), MSG_LIST_CLEAR);
    screens_set_text(BRIEFING_TEXT, "");
    return screen_leave(screen);
}

void training_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (notice == GuiNotice::SelectionChanged && screens_region_is(region, LESSON_LIST) && selected_index() >= 0)
        show_briefing(selected_index());
}

// False, reported, with nothing set, for a lesson of no area.
bool set_flight(const sTrainingMission& mission)
{
    const std::string_view world = area_world_file(static_cast<Area>(mission.area));
    if (world.empty())
        return report_failure("The lesson {} is of the area {}, which has no world", mission.title, mission.area);
    game_settings.area = static_cast<Area>(mission.area);
    game_settings.world_file = world;
    game_settings.terrain_name = mission.terrain_area;
    game_settings.mission_file = mission.mission_file;
    game_settings.time_of_day = mission.time_of_day;
    game_settings.environment_file = mission.environment_file;
    game_settings.ambient_light = mission.ambient;
    return true;
}

void training_fly(sScreen&)
{
    training.selected = selected_index();
    const sTrainingMission* mission = mission_at(training.selected);
    if (training.selected < 0)
        return;
    if (!mission) {
        app_error_box("selected_mission greater than number available");
        return;
    }
    if (!set_flight(*mission))
        return;
    mission_scan_player(mission->mission_file);
    screens_request(GuiRequest::Flight);
}

// One block's lesson, while training has room for it; the answer is whether it held one more than that.
bool read_lesson(sTokenFile& file, TokenId id, std::vector<sTrainingMission>& missions)
{
    sTrainingMission mission{};
    if (id != KR_Mission)
        app_error_box("Expected to read 'KR_Mission'");
    else if (missions.size() == TRAINING_MOST)
        return true;
    else if (read_mission(file, mission))
        missions.push_back(std::move(mission));
    else
        app_error_box("Error in the lessons of {}", file.where());
    return false;
}

// The lessons of the file's blocks, as many as training offers; the answer is how many more it held.
u32 read_lessons(sTokenFile& file, std::vector<sTrainingMission>& missions)
{
    u32 left_out = 0;
    for (TokenId id; file.read_blockid(id);) {
        left_out += read_lesson(file, id, missions) ? 1 : 0;
        if (!file.read_end_block()) {
            app_error_box("Cannot find end of block");
            break;
        }
    }
    return left_out;
}

template <Method<void(i32)> WHICH>
void forward_to_list(sScreen&, i32 argument)
{
    handle_send(find_region_handle(LESSON_LIST), WHICH, argument);
}

}  // namespace

std::vector<sTrainingMission> training_missions_read()
{
    const std::string path = game_folders.gui + std::string(TRAINING_FILE);
    std::vector<sTrainingMission> missions;
    const TokenFilePtr file = stoken_open(path);
    if (!file) {
        app_error_box("Unable to open file {}", path);
        return missions;
    }
    const u32 left_out = read_lessons(*file, missions);
    if (left_out)
        app_error_box("{} holds {} lessons more than the {} that training offers", path, left_out, TRAINING_MOST);
    if (missions.empty())
        app_error_box("{} holds no lesson", path);
    return missions;
}

bool training_screen_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Training, "Screen_Training", form_Screen,
               {method<training_enter>(MSG_SCREEN_ENTER), method<training_leave>(MSG_SCREEN_LEAVE),
                method<training_inform>(CB_INFORM_SCREEN), method<training_fly>(CB_FLY_MISSION),
                method<forward_to_list<CB_LIST_UP>>(CB_LIST_UP), method<forward_to_list<CB_LIST_DN>>(CB_LIST_DN),
                method<forward_to_list<CB_LIST_SCROLL_UP>>(CB_LIST_SCROLL_UP),
                method<forward_to_list<CB_LIST_SCROLL_DN>>(CB_LIST_SCROLL_DN)});
}

void training_screen_tidy()
{
    training = {};
}
