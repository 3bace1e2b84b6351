// What the command line and "settings.ini" choose. The player's own options are in Options.h.
#pragma once

#include <optional>
#include <string>

#include "SDK/GEN/Maths/Scalar.h"
#include "SDK/GEN/Streams/Journal.h"
#include "Source/Core/Options.h"

enum class Area { Bel = 1, Taj, Sib };

// The world file that the area's missions are flown in; empty for a number that names no area.
constexpr std::string_view area_world_file(Area area)
{
    switch (area) {
    case Area::Bel: return "belworld.dat";
    case Area::Taj: return "tajworld.dat";
    case Area::Sib: return "sibworld.dat";
    }
    return {};
}

enum class Language { English, French, German, Italian, Spanish };
enum class NetRole { None = -1, Host, Client };
enum class VideoResolution { Low, High };  // 320 and 640 pixels across

// The rules that a host gives on the command line.
struct sHostOptions {
    float time_limit;  // seconds
    u32 kill_limit;
    bool armour, invulnerability;
};

// The frames between the first and the last are written as pictures.
struct sGrabSequence {
    std::string base_name = "scrgrab";
    u32 first_frame = 0, last_frame = 0;
};

struct sGameSettings {
    bool stop_on_errors = false;  // a report asks whether to go on
    bool world_log = false;
    Language language = Language::English;
    VideoResolution video_resolution = VideoResolution::High;

    // The mission. The front end and mission files change these too.
    Area area = Area::Bel;
    std::string terrain_name = "FULL_AREA";
    std::string world_file = "world.dat";
    std::string mission_file;
    std::string environment_file = "world.w";
    float time_of_day = 9 * 3600.0f;  // seconds after midnight
    float ambient_light = 0.2f;
    i32 detail_level = 40960;         // scenery is loaded up to the detail class of this / 4096; set-up chooses it
    std::optional<u32> world_detail;  // over the player's option, for this run alone
    bool full_terrain = true;         // else it has half the width
    i32 theatre = 1;                  // of a new campaign
    std::optional<i32> game_theatre;  // chosen by -game:, where the new campaign screen starts each time
    std::optional<i32> dropped_mips;  // overrides the player's two texture options

    float near_clip = 1.0f;                        // metres; the far one is `settings_far_clip()`
    std::optional<float> far_clip;                 // over the player's draw distance, for this run alone
    float field_of_view = SHORT_PI<float> / 3.0f;  // radians

    ReplayState replay_request = ReplayState::Idle;
    std::string replay_file = "NONE";

    NetRole net_role = NetRole::None;
    std::string net_name;  // the session to host, or the address to join
    std::optional<sHostOptions> host_options;

    bool demo = false;
    float demo_timeout = 40.0f;  // seconds without a touch of the controls
    sGrabSequence grab;

    bool skip_gui = false;
    bool no_terrain = false;
    bool no_sound = false;
    bool no_radio = false;
    bool all_squads = false;  // every squad appears, whatever its chance
    bool world_update = true;
    bool check_shapes = false;      // set-up loads every shape once
    bool infrared = false;          // each flight starts in the infrared view
    bool optics = false;            // the weapons officer's left display starts on the optics
    bool no_cm = false;             // for the campaign hub
    bool check_text_fit = false;    // the GUI reports texts that overflow
    bool plain_mfd = false;         // the cockpit's displays do without a render target
    float gui_bitmap_blend = 1.0f;  // the opacity of the menus' pictures
};

inline sGameSettings game_settings;

// The command line's choice, else the player's.
inline float settings_far_clip()
{
    return game_settings.far_clip.value_or(game_options.draw_distance);
}

inline u32 settings_world_detail()
{
    return game_settings.world_detail.value_or(game_options.world_detail);
}
