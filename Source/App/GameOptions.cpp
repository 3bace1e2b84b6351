// The game's own options on the command line.
#include "Source/App/GameOptions.h"

#include <cmath>

#include "Platform/Text.h"
#include "Platform/Words.h"
#include "SDK/Environment/Satellite.h"
#include "Source/App/Modes.h"
#include "Source/Core/Options.h"
#include "Source/Core/Reports.h"

namespace {

constexpr size_t MAX_NET_NAME_LENGTH = 31;
constexpr std::string_view FIRST_MISSION = "first.mis";
constexpr float HALF_BLEND = 0.5f;

using Arguments = std::span<const std::string_view>;

std::string_view argument(Arguments arguments, size_t index)
{
    return index < arguments.size() ? arguments[index] : "";
}

// A text that is no number leaves the setting as it is.
template <class Number>
bool take_number(Number& setting, std::string_view text, Number unit = 1)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number;
    const bool taken = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc()
                       && std::isfinite(static_cast<double>(number * unit));
    if (taken)
        setting = number * unit;
    return taken;
}

// Over one of the player's options, which stays as "options.dat" has it.
template <class Number>
void take_override(std::optional<Number>& setting, std::string_view text)
{
    if (Number number; take_number(number, text))
        setting = number;
}

void take_name(std::string& setting, Arguments arguments, std::string_view extension)
{
    setting = std::string(arguments[0]).append(extension);
}

void take_area(Arguments arguments)
{
    constexpr std::pair<std::string_view, Area> AREAS[] = {{"bel", Area::Bel}, {"taj", Area::Taj}, {"sib", Area::Sib}};
    for (const auto& [name, area] : AREAS) {
        if (starts_with_nocase(arguments[0], name))
            game_settings.area = area;
    }
}

template <ReplayState STATE>
void take_replay(Arguments arguments)
{
    take_name(game_settings.replay_file, arguments, ".dat");
    game_settings.replay_request = STATE;
}

template <NetRole ROLE>
void take_net_role(Arguments arguments)
{
    game_settings.net_role = ROLE;
    if (!arguments.empty())
        game_settings.net_name = arguments[0].substr(0, MAX_NET_NAME_LENGTH);
}

void take_host_options(Arguments arguments)
{
    game_settings.host_options = {leading_number<float>(arguments[0]), leading_number<u32>(argument(arguments, 1)),
                                  leading_number<i32>(argument(arguments, 2)) != 0,
                                  leading_number<i32>(argument(arguments, 3)) != 0};
}

void take_grab_sequence(Arguments arguments)
{
    game_settings.grab = {std::string(arguments[0]), leading_number<u32>(argument(arguments, 1)),
                          leading_number<u32>(argument(arguments, 2))};
}

void skip_movie(Arguments)
{
    game_request_mode(game_settings.skip_gui ? GameMode::Flight : FIRST_MODE);
}

template <bool sGameSettings::*SETTING, bool VALUE = true>
void set(Arguments)
{
    game_settings.*SETTING = VALUE;
}

enum class Needs { Nothing, Argument };

struct sGameOption {
    std::string_view start;  // of the word
    Needs needs;
    void (*take)(Arguments arguments);
};

constexpr std::string_view DROP_MIPS = "dropmips";

using enum Needs;

// The first that fits is taken.
// clang-format off
constexpr sGameOption OPTIONS[] = {
    {"appstop", Nothing, set<&sGameSettings::stop_on_errors>},
    {"noterrain", Nothing, set<&sGameSettings::no_terrain>},
    {"worldlog", Nothing, [](Arguments) { world_log_open(); }},
    {"terrain", Argument, [](Arguments a) { take_name(game_settings.terrain_name, a, ""); }},
    {"world", Argument, [](Arguments a) { take_name(game_settings.world_file, a, ".dat"); }},
    {"mission", Argument, [](Arguments a) { take_name(game_settings.mission_file, a, ".mis"); }},
    {DROP_MIPS, Argument, [](Arguments a) { game_settings.dropped_mips = std::max(leading_number<i32>(a[0]), 0); }},
    {"area", Argument, take_area},
    {"record", Argument, take_replay<ReplayState::Recording>},
    {"playback", Argument, take_replay<ReplayState::Playing>},
    {"nethost", Nothing, take_net_role<NetRole::Host>},
    {"netclient", Nothing, take_net_role<NetRole::Client>},
    {"dm", Argument, take_host_options},
    {"smal", Nothing, set<&sGameSettings::full_terrain, false>},  // -smallt
    {"env", Argument, [](Arguments a) { take_name(game_settings.environment_file, a, ".w"); }},
    {"no_sound", Nothing, set<&sGameSettings::no_sound>},
    {"no_radio", Nothing, set<&sGameSettings::no_radio>},
    {"detail", Argument, [](Arguments a) { take_override(game_settings.world_detail, a[0]); }},
    {"allsarges", Nothing, set<&sGameSettings::all_squads>},
    {"noupdate", Nothing, set<&sGameSettings::world_update, false>},
    {"nomovie", Nothing, skip_movie},
    {"nearclip", Argument, [](Arguments a) { take_number(game_settings.near_clip, a[0]); }},
    {"farclip", Argument, [](Arguments a) { take_override(game_settings.far_clip, a[0]); }},
    {"fov", Argument, [](Arguments a) { take_number(game_settings.field_of_view, a[0], radians(1.0f)); }},
    {"tod", Argument, [](Arguments a) { take_number<float>(game_settings.time_of_day, a[0], SECONDS_PER_HOUR); }},
    {"ambien", Argument, [](Arguments a) { take_number(game_settings.ambient_light, a[0]); }},  // -ambient
    {"pjrecord", Argument, take_grab_sequence},
    {"game", Argument,
     [](Arguments a) { game_settings.theatre = *(game_settings.game_theatre = starts_with_nocase(a[0], "camp1") ? 1 : 2); }},
    {"skipgui", Nothing, set<&sGameSettings::skip_gui>},
    {"e3dem", Nothing, set<&sGameSettings::demo>},  // -e3demo
    {"timeout", Argument, [](Arguments a) { take_number(game_settings.demo_timeout, a[0]); }},
    {"ir", Nothing, set<&sGameSettings::infrared>},
    {"tex_fiddle", Nothing, [](Arguments) { game_settings.gui_bitmap_blend = HALF_BLEND; }},
    {"text_pos_flag", Nothing, set<&sGameSettings::check_text_fit>},
    {"no_cm", Nothing, set<&sGameSettings::no_cm>},
    {"check_shapes", Nothing, set<&sGameSettings::check_shapes>},
    {"3dfx_mf", Nothing, set<&sGameSettings::plain_mfd>},  // -3dfx_mfd
    {"optics", Nothing, set<&sGameSettings::optics>},
};
// clang-format on

bool names_a_flight()
{
    const sGameSettings usual;
    return !game_settings.mission_file.empty() || game_settings.area != usual.area
           || game_settings.world_file != usual.world_file;
}

}  // namespace

bool game_cmdline_option(const sOption& option)
{
    const auto known =
        std::ranges::find_if(OPTIONS, [&](auto& row) { return starts_with_nocase(option.name, row.start); });
    if (!option.is_switch() || known == std::end(OPTIONS))
        return true;

    // This one may have its number straight after its name.
    const std::string_view attached = option.name.substr(known->start.size());
    const Arguments arguments =
        known->start == DROP_MIPS && !attached.empty() ? Arguments(&attached, 1) : option.arguments;
    if (known->needs == Nothing || !argument(arguments, 0).empty())
        known->take(arguments);
    return true;
}

bool game_cmdline()
{
    cmdline_parse(game_cmdline_option);
    if (!names_a_flight())
        game_settings.mission_file = FIRST_MISSION;
    return true;
}
