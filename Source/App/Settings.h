// What the command line and "settings.ini" choose. The player's own options are in Options.h.
#pragma once

#include <string>

#include "Platform/Types.h"

enum class Area { Bel = 1, Taj, Sib };
enum class Language { English, French, German, Italian, Spanish };
enum class NetRole { None = -1, Host, Client };
enum class ReplayState { None, Record, Playback };

struct sGameSettings {
    bool stop_on_errors = false;  // a report asks whether to go on
    bool world_log = false;
    Language language = Language::English;

    // The mission. The front end and mission files change these too.
    Area area = Area::Bel;
    std::string terrain_name = "FULL_AREA";
    std::string world_file = "world.dat";
    std::string mission_file;
    std::string environment_file = "world.w";
    float time_of_day = 9 * 3600.0f;  // seconds after midnight
    float ambient_light = 0.2f;
    i32 detail_level = 40960;  // scenery is loaded up to the detail class of this / 4096

    float near_clip = 1.0f;  // metres
    float far_clip = 5000.0f;
    float field_of_view = 1.0471967f;  // radians

    ReplayState replay_request = ReplayState::None;
    std::string replay_file = "NONE";

    NetRole net_role = NetRole::None;
    std::string net_name;  // the session to host, or the address to join

    bool skip_gui = false;
    bool no_terrain = false;
    bool no_sound = false;
    bool no_radio = false;
    bool all_squads = false;  // every squad appears, whatever its chance
    bool world_update = true;
};

inline sGameSettings game_settings;
