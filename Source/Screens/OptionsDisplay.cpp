// The first page of the options: the flight's display mode, the detail sliders and the volumes. In a flight the
// settings that would need the display or the world loaded again are locked.
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "Source/App/GameState.h"
#include "Source/App/Options.h"
#include "Source/Gui/Slider.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Screens.h"
#include "Source/View/GameDisplay.h"

namespace {

constexpr std::string_view MODE_TEXT = "oscrres", MODE_UP = "oscrresup", MODE_DOWN = "oscrresdn";
constexpr i32 LAST_MODE = static_cast<i32>(FLIGHT_RESOLUTIONS.size()) - 1;
constexpr i32 KEEP_STEPS = 0;

i32 rounded(float value)
{
    return static_cast<i32>(std::lrint(value));
}

// A slider and the option that it edits.
struct sOptionSlider {
    std::string_view name;
    float low, high;
    i32 steps;    // KEEP_STEPS leaves those of the file
    bool locked;  // in a flight
    float (*read)();
    void (*write)(float value);
};

constexpr std::array<sOptionSlider, 11> SLIDERS = {{
    {"oterrdet", 0, 4, 5, true, [] { return 4.0f - opt_terrain_texture_drop; },
     [](float v) { opt_terrain_texture_drop = 4 - rounded(v); }},
    {"oworlddet", 4096, 40960, 10, true, [] { return static_cast<float>(opt_world_detail); },
     [](float v) { opt_world_detail = static_cast<u32>(rounded(v)); }},
    {"odrawdist", 1000, 5000, KEEP_STEPS, false, [] { return opt_draw_distance; },
     [](float v) { opt_draw_distance = v; }},
    {"oterrgeom", 0, 6, 7, false, [] { return static_cast<float>(opt_terrain_geometry); },
     [](float v) {
         opt_terrain_geometry = rounded(v);
         options_apply_terrain_geometry();
     }},
    {"oshapedet", 0, 4, 5, true, [] { return static_cast<float>(opt_shape_detail); },
     [](float v) { opt_shape_detail = rounded(v); }},
    {"ospecfx", 0, 4, 5, false, [] { return static_cast<float>(opt_effects_level); },
     [](float v) { opt_effects_level = rounded(v); }},
    {"orotorvol", 0, 1, KEEP_STEPS, false, [] { return opt_rotor_volume; }, [](float v) { opt_rotor_volume = v; }},
    {"oradvol", 0, 1, KEEP_STEPS, false, [] { return opt_radio_volume; }, [](float v) { opt_radio_volume = v; }},
    {"osndfxvol", 0, 1, KEEP_STEPS, false, [] { return opt_effects_volume; }, [](float v) { opt_effects_volume = v; }},
    {"oradmsglv", 0, 2, 3, false, [] { return static_cast<float>(opt_radio_message_level); },
     [](float v) { opt_radio_message_level = rounded(v); }},
    {"osndfxlv", 0, 2, 3, false, [] { return static_cast<float>(opt_sound_effects_level); },
     [](float v) { opt_sound_effects_level = rounded(v); }},
}};

constexpr std::array<std::string_view, 4> LOCKED_LABELS = {"oterrdetlab", "oworlddetlab", "oshapedetlab", "oscrreslab"};

void show_mode()
{
    const sResolution& mode = FLIGHT_RESOLUTIONS[static_cast<size_t>(std::clamp(opt_display_mode, 0, LAST_MODE))];
    screens_set_text(MODE_TEXT, fmt::format("{} X {} X {}", mode.width, mode.height, mode.bits));
    set_region_flags_by_name(MODE_UP, REGION_DISABLED, opt_display_mode >= LAST_MODE);
    set_region_flags_by_name(MODE_DOWN, REGION_DISABLED, opt_display_mode <= 0);
}

void set_up_sliders()
{
    for (const sOptionSlider& slider : SLIDERS) {
        const Handle handle = find_region_handle(slider.name);
        slider_set_range(handle, slider.low, slider.high);
        if (slider.steps != KEEP_STEPS)
            slider_set_steps(handle, slider.steps);
        slider_set_value(handle, slider.read());
    }
}

// In a flight only what needs no new display or world may change.
void lock_for_flight()
{
    const bool locked = gui_flight_request == FlightRequest::Options;
    for (const sOptionSlider& slider : SLIDERS) {
        if (slider.locked)
            set_region_flags_by_name(slider.name, REGION_DISABLED, locked);
    }
    for (const std::string_view name : LOCKED_LABELS)
        set_region_flags_by_name(name, REGION_DISABLED, locked);
    if (locked) {
        for (const std::string_view name : {MODE_TEXT, MODE_UP, MODE_DOWN})
            set_region_flags_by_name(name, REGION_DISABLED, true);
    } else {
        set_region_flags_by_name(MODE_TEXT, REGION_DISABLED, false);
    }
}

bool options_display_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    set_up_sliders();
    show_mode();
    lock_for_flight();
    return entered;
}

bool options_display_leave(sScreen& screen)
{
    display_choose_resolution();
    return form_send(screen, form_Screen, MSG_SCREEN_LEAVE);
}

void step_mode(i32 step)
{
    opt_display_mode = std::clamp(opt_display_mode + step, 0, LAST_MODE);
    show_mode();
}

void options_display_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (notice == GuiNotice::ButtonPressed && screens_region_is(region, MODE_UP))
        step_mode(1);
    else if (notice == GuiNotice::ButtonPressed && screens_region_is(region, MODE_DOWN))
        step_mode(-1);
    if (notice != GuiNotice::SliderReleased)
        return;
    for (const sOptionSlider& slider : SLIDERS) {
        if (screens_region_is(region, slider.name))
            slider.write(slider_get_value(region));
    }
}

}  // namespace

bool options_display_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Options_Display, "Screen_Options_Display", form_Screen,
               {method<options_display_enter>(MSG_SCREEN_ENTER), method<options_display_leave>(MSG_SCREEN_LEAVE),
                method<options_display_inform>(CB_INFORM_SCREEN)});
}
