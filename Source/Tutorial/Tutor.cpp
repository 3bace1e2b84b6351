// The tutor: the one object of a lesson's mission that names its keyset and script files, runs the script while the
// lesson is flown, answers the methods that scripts call, flashes the head-up display's elements and boxes the
// cockpit's controls.
#include "Source/Tutorial/Tutor.h"

#include <algorithm>

#include "SDK/Input/InputMap.h"
#include "Source/Audio/Radio.h"
#include "Source/Cockpit/Hud.h"
#include "Source/Controls/Controls.h"
#include "Source/Core/ControlWords.h"
#include "Source/Core/GameState.h"
#include "Source/Mission/Objectives.h"
#include "Source/Object/Heli/Death.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Tutorial/DownReason.h"
#include "Source/Tutorial/Keysets.h"
#include "Source/Tutorial/Runner.h"
#include "Source/View/MessageLine.h"
#include "Source/World/Loading.h"

struct sTutorData {
    std::string data_folder, keyset_file, action_file, ffire_file, sound_folder;
    std::unique_ptr<ActionList> actions, ffire_actions;
    std::unique_ptr<sTutRun> run;
    std::array<std::vector<Handle>, TUTOR_TARGET_GROUPS> targets;
    std::optional<sFlightMoment> last_moment;  // of the frame before, for the reason when the pupil goes down
};

namespace {

constexpr size_t TUTOR_STRING_MOST = 258;
constexpr u32 TUTOR_WORLD_FLAGS = WORLD_OUT_OF_GRID | WORLD_OUT_OF_SIDE_LISTS;

using TutorString = FixedText<TUTOR_STRING_MOST>;

struct sTutorGlobals {
    bool saved_no_radio = false;
};

sTutorGlobals globals;

void tutor_construct(sTutor& tutor)
{
    if (obj_get(tutor_object)) {
        app_error_box("More than one Tutor is present in data file!\n");
        return;
    }
    form_send(tutor, form_World, MSG_CONSTRUCT);
    tutor.data = new sTutorData;
    tutor_object = tutor.handle;
    tutor.world_flags |= TUTOR_WORLD_FLAGS;
    cockpit_set_light_colour(HudLight::All, HUD_DEFAULT_COLOUR);
    cockpit_set_view_mode(HUD_FULL);
    tutor.state = TutorState::Constructed;
    tutor_landing_allowed = true;
    globals.saved_no_radio = game_settings.no_radio;
    tutor.radio_off = game_settings.no_radio;
}

// A lesson in which the pupil was killed counts for nothing.
void record_lessons_done(const sTutor& tutor)
{
    for (u32 lesson = 0; lesson < TUTORIAL_LESSONS && !tutor.player_killed; ++lesson) {
        if (tutor.completed[lesson])
            tutorial_progress_record(lesson);
    }
}

// What the lesson changed of the game around it goes back as it was.
void give_back_the_game()
{
    tutor_highlights_clear();
    game_settings.no_radio = globals.saved_no_radio;
    cockpit_set_view_mode(HUD_FULL);
    tutor_landing_allowed = false;
    iom_disable_action(ALL_ACTIONS, false);  // the actions outlast the mission, and the next flight needs them all
}

void tutor_destroy(sTutor& tutor)
{
    if (!tutor.data)
        return;
    tutor_object = 0;
    record_lessons_done(tutor);
    tutor_run_free(tutor.data->run);
    tutor_actions_free(tutor.data->actions);
    tutor_actions_free(tutor.data->ffire_actions);
    delete std::exchange(tutor.data, nullptr);
    tutor.completed = {};
    tutor.player_killed = false;
    tutor.state = TutorState::Constructed;
    give_back_the_game();
    tutor_progress_io(TUTOR_PROGRESS_FOLDER, TUTOR_PROGRESS_FILE, false);
    form_send(tutor, form_World, MSG_DESTROY);
}

// Refuses a second tutor, so that the loader lets it go.
bool tutor_db_add(sTutor& tutor, sObjectDb& db)
{
    return tutor.data && form_send(tutor, form_World, MSG_DB_ADD, db);
}

bool read_string(sTokenFile& file, std::string& text)
{
    TutorString read{};
    if (!read_value(file, read))
        return false;
    text = read.view();
    return true;
}

// A group number, then a block for each target that holds its name.
bool read_targets(sTutor& tutor, sTokenFile& file, std::array<bool, TUTOR_TARGET_GROUPS>& seen)
{
    u32 group = 0;
    if (!read_value(file, group) || group >= TUTOR_TARGET_GROUPS || std::exchange(seen[group], true))
        return false;
    return read_blocks(file, [&](TokenId) {
        TutorString name{};
        const sWorldSymbol* symbol = read_value(file, name) ? world_symbol_find(name.view()) : nullptr;
        if (!symbol || symbol->kind != SymbolKind::Object)
            return false;
        tutor.data->targets[group].push_back(symbol->object);
        return true;
    });
}

bool is_setting(TokenId id)
{
    return id == KR_Tutor_Path || id == KR_Tutor_Keyset || id == KR_Tutor_Action || id == KR_Tutor_ActFFire
           || id == KR_Tutor_Sound_Path || id == KR_Tutor_Radio;
}

bool read_setting(sTutor& tutor, sTokenFile& file, TokenId id)
{
    sTutorData& data = *tutor.data;
    switch (id) {
    case KR_Tutor_Path: return read_string(file, data.data_folder);
    case KR_Tutor_Keyset: return read_string(file, data.keyset_file);
    case KR_Tutor_Action: return read_string(file, data.action_file);
    case KR_Tutor_ActFFire: return read_string(file, data.ffire_file);
    case KR_Tutor_Sound_Path: return read_string(file, data.sound_folder);
    default: {
        u32 radio = 1;
        if (!read_value(file, radio))
            return false;
        tutor.radio_off = game_settings.no_radio = radio == 0;
        return true;
    }
    }
}

bool read_own_block(sTutor& tutor, sTokenFile& file, TokenId id, std::vector<TokenId>& seen,
                    std::array<bool, TUTOR_TARGET_GROUPS>& groups_seen)
{
    if (id == KR_Tutor_Target)
        return read_targets(tutor, file, groups_seen);
    if (!is_setting(id))
        return true;  // passed over
    if (std::ranges::find(seen, id) != seen.end())
        return false;
    seen.push_back(id);
    return read_setting(tutor, file, id);
}

bool tutor_failed()
{
    return report_failure("Failed to load tutor object\n");
}

// A file that is there but says nothing would fly a lesson in which nobody speaks: it is named.
std::unique_ptr<ActionList> read_script(const sTutorData& data, const std::string& file_name)
{
    std::unique_ptr<ActionList> actions = tutact_file_read(data.data_folder, file_name);
    if (!actions)
        app_error_box("Tutor: could not find/parse tutorial action file {} in dir {}\n", file_name, data.data_folder);
    else if (actions->empty())
        app_error_box("Tutor: the tutorial action file {} in dir {} holds no statement\n", file_name, data.data_folder);
    return actions;
}

void read_scripts(sTutorData& data)
{
    if (!keyset_file_read(data.data_folder, data.keyset_file, true))
        app_error_box("Tutor: could not find/parse keyset file {} in dir {}\n", data.keyset_file, data.data_folder);
    else if (keyset_list().empty())
        app_error_box("Tutor: the keyset file {} in dir {} defines no keyset\n", data.keyset_file, data.data_folder);
    data.actions = read_script(data, data.action_file);
    if (!data.ffire_file.empty())
        data.ffire_actions = read_script(data, data.ffire_file);
}

bool tutor_load(sTutor& tutor, sTokenFile& file)
{
    world_log("Reading Tutor");
    if (!tutor.data)
        return tutor_failed();
    std::vector<TokenId> seen;
    std::array<bool, TUTOR_TARGET_GROUPS> groups_seen{};
    bool good = true;
    read_game_blocks(file, [&](TokenId id) {
        good = is_form_token(id) ? load_form_part(tutor, file, id) : read_own_block(tutor, file, id, seen, groups_seen);
        return good;
    });
    const sTutorData& data = *tutor.data;
    if (!good || data.data_folder.empty() || data.keyset_file.empty() || data.action_file.empty()
        || data.sound_folder.empty())
        return tutor_failed();
    read_scripts(*tutor.data);
    tutor.state = TutorState::Loaded;
    return true;
}

bool write_targets(const sTutorData& data, sTokenFile& file)
{
    for (u32 group = 0; group < TUTOR_TARGET_GROUPS; ++group) {
        if (data.targets[group].empty())
            continue;
        const bool written = write_block(file, KR_Tutor_Target, [&] {
            return write_value(file, group) && std::ranges::all_of(data.targets[group], [&](Handle target) {
                       const sWorld* object = world_object(target);
                       return !object || write_item(file, KR_ObjName, object->name());
                   });
        });
        if (!written)
            return false;
    }
    return true;
}

bool tutor_save(sTutor& tutor, sTokenFile& file)
{
    if (!tutor.data)
        return true;
    const sTutorData& data = *tutor.data;
    const auto string_item = [&](TokenId id, const std::string& text) {
        return text.empty() || write_item(file, id, std::string_view(text));
    };
    return write_form_block(tutor, file, form_Tutor, [&] {
        return string_item(KR_Tutor_Path, data.data_folder) && string_item(KR_Tutor_Keyset, data.keyset_file)
               && string_item(KR_Tutor_Action, data.action_file) && string_item(KR_Tutor_ActFFire, data.ffire_file)
               && string_item(KR_Tutor_Sound_Path, data.sound_folder)
               && (!tutor.radio_off || write_item(file, KR_Tutor_Radio, 0u)) && write_targets(data, file);
    });
}

void start_run(sTutor& tutor, std::unique_ptr<ActionList>& actions, TutorState next)
{
    sTutorData& data = *tutor.data;
    if (actions)
        data.run = tutor_run_create(*actions);
    tutor.state = data.run ? next : TutorState::Ending;
}

void start_friendly_fire(sTutor& tutor, sTutorData& data)
{
    tutor_run_free(data.run);
    if (data.ffire_actions)
        tutor_actions_reset(*data.ffire_actions);
    start_run(tutor, data.ffire_actions, TutorState::FriendlyFireRunning);
}

// A frame of the lesson, by where it stands.
void step_state(sTutor& tutor, sTutorData& data)
{
    switch (tutor.state) {
    case TutorState::Loaded: start_run(tutor, data.actions, TutorState::Running); break;
    case TutorState::Running:
    case TutorState::FriendlyFireRunning:
        tutor_set_sound_folder(data.sound_folder);
        if (!tutor_run_step(data.run.get()))
            tutor.state = TutorState::Ending;
        break;
    case TutorState::FriendlyFireAsked: start_friendly_fire(tutor, data); break;
    case TutorState::Ending:
        tutor_run_free(data.run);
        tutor.state = TutorState::Ended;
        break;
    default: break;
    }
}

void tutor_update(sTutor& tutor)
{
    if (!tutor.data)
        return;
    sTutorData& data = *tutor.data;
    if (const sHelis* heli = player_heli_object(); heli && heli->is_alive())
        data.last_moment = flight_moment_of(*heli);
    if (tutor.player_killed && tutor.state != TutorState::Ended)
        tutor.state = TutorState::Ending;
    step_state(tutor, data);
    tutor_flash_lights();
}

bool tutor_mission_complete(sTutor& tutor, i32 lesson)
{
    if (lesson < 0 || lesson >= static_cast<i32>(TUTORIAL_LESSONS))
        return false;
    tutor.completed[static_cast<size_t>(lesson)] = true;
    return true;
}

bool tutor_check_targets(sTutor& tutor, u32 group)
{
    if (!tutor.data || group >= TUTOR_TARGET_GROUPS)
        return false;
    std::vector<Handle>& targets = tutor.data->targets[group];
    while (!targets.empty()) {
        const sWorld* target = world_object(targets.front());
        if (target && target->is_alive())
            return true;
        targets.erase(targets.begin());
    }
    return false;
}

u32 tutor_radio(sTutor&, u32 value)
{
    if (value == 0 || value == 1) {
        game_settings.no_radio = value == 0;
        return value == 0;
    }
    return game_settings.no_radio;
}

bool tutor_friendly_fire(sTutor& tutor)
{
    if (tutor.state == TutorState::FriendlyFireAsked || tutor.state == TutorState::FriendlyFireRunning || !tutor.data
        || !tutor.data->ffire_actions)
        return false;
    tutor.state = TutorState::FriendlyFireAsked;
    return true;
}

bool tutor_score_range(sTutor&, i32 low, i32 high)
{
    const i32 score = combat_score_get();
    return low <= score && score <= high;
}

bool tutor_playing_sound(sTutor& tutor)
{
    return tutor.data && tutor_run_playing_sound(tutor.data->run.get());
}

// In place of the instruction that was showing when the player went down, why he did: the script says no more.
void tutor_player_killed(sTutor& tutor)
{
    if (!std::exchange(tutor.player_killed, true))
        debug_text_set_line(tutor_down_text(tutor.data ? tutor.data->last_moment : std::nullopt), 0, MESSAGE_FOR_GOOD);
}

bool tutor_auto_pilot(sTutor&, u32 mode)
{
    set_autopilot_mode(static_cast<AutopilotMode>(std::min<u32>(mode, 2)));
    input_pitch = input_roll = input_yaw = 0.0f;
    return true;
}

bool tutor_landing_gear(sTutor&, bool allowed)
{
    tutor_landing_allowed = allowed;
    return allowed;
}

}  // namespace

bool tutor_register()
{
    const bool defined =
        world_register()
        && form_define<sTutor>(
            form_Tutor, "Tutor", form_World,
            {method<tutor_construct>(MSG_CONSTRUCT), method<tutor_destroy>(MSG_DESTROY), method<tutor_load>(MSG_LOAD),
             method<tutor_save>(MSG_SAVE), method<tutor_update>(MSG_UPDATE), method<tutor_db_add>(MSG_DB_ADD),
             method<tutor_highlight>(Highlight), method<tutor_mission_complete>(Mission_Complete),
             method<tutor_check_targets>(Check_Targets), method<tutor_radio>(Radio),
             method<tutor_friendly_fire>(Friendly_Fire), method<tutor_score_range>(Score_Range),
             method<tutor_playing_sound>(Playing_Sound), method<tutor_player_killed>(Player_Killed),
             method<tutor_auto_pilot>(Auto_Pilot), method<tutor_landing_gear>(Landing_Gear)});
    if (defined)
        tutor_progress_io(TUTOR_PROGRESS_FOLDER, TUTOR_PROGRESS_FILE, true);
    control_flight_over_hook = tutorial_lesson_over;
    return defined;
}

bool tutorial_lesson_over()
{
    const sTutor* tutor = obj_as<sTutor>(tutor_object, form_Tutor);
    return tutor && tutor->data
           && (tutor->state >= TutorState::FriendlyFireAsked || tutor->player_killed
               || std::ranges::find(tutor->completed, true) != tutor->completed.end());
}

void tutor_tidy()
{
    control_flight_over_hook = nullptr;
    keyset_list_free();
}
