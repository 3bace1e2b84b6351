// Recording a flight and playing it back, and the list of flights that the demo plays.
#include "Source/App/Replay.h"

#include "SDK/Environment/Satellite.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Input/InputMap.h"
#include "Source/Controls/Controls.h"
#include "Source/Core/ControlWords.h"
#include "Source/Core/Folders.h"
#include "Source/World/Loading.h"

namespace {

constexpr size_t MAX_REPLAYS = 10;

struct sReplayList {
    std::vector<sReplayEntry> entries;
    size_t next = 0;
} list;

bool start_recording(const std::string& path)
{
    if (!replay_record_start(path))
        return false;
    iom_record(true);
    replay_clock_record(true);
    return true;
}

bool start_playback(const std::string& path)
{
    if (!replay_play_start(path))
        return false;
    bind_replay_controls(true);
    iom_playback(true);
    replay_clock_play(true);
    return true;
}

void stop_recording()
{
    iom_record(false);
    replay_clock_record(false);
    if (game_settings.replay_request == ReplayState::Recording)
        game_settings.replay_request = ReplayState::Idle;  // or it would start again, over the file
    if (!replay_record_stop())
        app_error_box("Cannot write replay <{}>", game_settings.replay_file);
}

void stop_playback()
{
    iom_playback(false);
    replay_clock_play(false);
    replay_play_stop();
    input_pitch = input_roll = input_collective = input_yaw = 0.0f;
    bind_replay_controls(false);
}

void stop_replay()
{
    if (replay_state() == ReplayState::Recording)
        stop_recording();
    else if (replay_state() == ReplayState::Playing)
        stop_playback();
}

bool read_entry(sTokenFile& file)
{
    sReplayEntry entry{};
    if (!read_or_report(file, "Cannot read the replay", entry.replay_file, entry.mission_file, entry.hour,
                        entry.ambient_light, entry.environment_file, entry.world_file, entry.title, entry.number))
        return false;
    entry.replay_file += ".dat";
    if (!entry.mission_file.empty())
        entry.mission_file += ".mis";
    entry.environment_file += ".w";
    entry.world_file += ".dat";
    list.entries.push_back(std::move(entry));
    return list.entries.size() < MAX_REPLAYS;
}

}  // namespace

void replay_set_state(ReplayState state, std::string_view file)
{
    if (state == ReplayState::Idle) {
        stop_replay();
        return;
    }
    const std::string path = data_path(file);
    if (replay_state() != ReplayState::Idle
        || (state == ReplayState::Recording ? start_recording : start_playback)(path))
        return;
    game_settings.replay_request = ReplayState::Idle;
    app_error_box("Cannot start replay <{}>", path);
}

void replays_read()
{
    replays_free();
    if (const TokenFilePtr file = stoken_open(data_path("replays.dat"), SFT_READ, 0, 0)) {
        read_game_blocks(*file, [&](TokenId id) {
            return id == KR_Mission ? read_entry(*file) : report_at(*file, "Expected to read 'KR_Mission'");
        });
    }
}

void replays_free()
{
    list = {};
}

bool replays_choose_next()
{
    if (list.entries.empty())
        return false;
    const sReplayEntry& entry = list.entries[list.next];
    list.next = (list.next + 1) % list.entries.size();
    game_settings.replay_file = entry.replay_file;
    game_settings.mission_file = entry.mission_file;
    game_settings.environment_file = entry.environment_file;
    game_settings.time_of_day = entry.hour * SECONDS_PER_HOUR;
    game_settings.ambient_light = entry.ambient_light;
    return true;
}
