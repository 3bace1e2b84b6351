// The second page of the options: the flight model's switches, the reversed collective, the Russian voices and the
// hidden switches that play unlocks.
#include <array>

#include <fmt/core.h>

#include "Source/Audio/GameSound.h"
#include "Source/Core/Options.h"
#include "Source/Gui/Toggle.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Screens.h"

namespace {

constexpr std::string_view RUSSIAN_SWITCH = "o2russian", RUSSIAN_LABEL = "o2russianlab";
constexpr size_t SHOWN_HIDDEN_GROUPS = 3;  // the last two stay as their description leaves them

struct sOptionSwitch {
    std::string_view name;
    bool& value;
};

const std::array<sOptionSwitch, 10> SWITCHES = {{
    {"o2lagbutn", game_options.flight_lag},
    {"o2grndeffbutn", game_options.flight_ground_effect},
    {"o2stabilbutn", game_options.flight_stability},
    {"o2stallbutn", game_options.flight_stall},
    {"o2vortbutn", game_options.flight_vortex},
    {"o2revcolbutn", game_options.reverse_collective},
    {RUSSIAN_SWITCH, game_options.russian_voices},
    {"o2h1btn", game_options.hidden_switch[0]},
    {"o2h2btn", game_options.hidden_switch[1]},
    {"o2h3btn", game_options.hidden_switch[2]},
}};

bool options_flight_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    // The voices change only on the campaign's pages.
    set_region_flags_by_name(RUSSIAN_SWITCH, REGION_DISABLED, true);
    set_region_flags_by_name(RUSSIAN_LABEL, REGION_DISABLED, true);
    for (const sOptionSwitch& option : SWITCHES)
        handle_send(find_region_handle(option.name), MSG_ONOFF_SET_STATE, option.value ? 1 : 0);
    for (size_t group = 0; group < SHOWN_HIDDEN_GROUPS; ++group)
        set_region_flags_by_name(fmt::format("o2hidden{}", group + 1), REGION_SHOWN, game_options.hidden_unlock[group],
                                 true);
    return entered;
}

void options_flight_inform(sScreen&, Handle region, GuiNotice notice)
{
    const sOnOff* toggle = onoff_get(region);
    if (notice != GuiNotice::ToggleSet || !toggle)
        return;
    for (const sOptionSwitch& option : SWITCHES) {
        if (!screens_region_is(region, option.name))
            continue;
        const bool changed = option.value != (toggle->state != 0);
        option.value = toggle->state != 0;
        if (changed && option.name == RUSSIAN_SWITCH)
            sound_set_language_dirs();
    }
}

}  // namespace

bool options_flight_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Options_Flight, "Screen_Options_Flight", form_Screen,
               {method<options_flight_enter>(MSG_SCREEN_ENTER), method<options_flight_inform>(CB_INFORM_SCREEN)});
}
