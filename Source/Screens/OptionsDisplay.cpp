// The first page of the options: the flight's display mode, the detail sliders and the volumes. In a flight the
// settings that would need the display or the world loaded again are locked.
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "Source/Core/GameState.h"
#include "Source/Core/Options.h"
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

// Its low and high ends, and a step for each whole value between them.
template <class Number>
constexpr sOptionSlider whole_steps(std::string_view name, sOptionRange<Number> range, bool locked, float (*read)(),
                                    void (*write)(float))
{
    const auto low = static_cast<float>(range.low), high = static_cast<float>(range.high);
    return {name, low, high, static_cast<i32>(range.high - range.low) + 1, locked, read, write};
}

constexpr sOptionSlider kept_steps(std::string_view name, sOptionRange<float> range, float (*read)(),
                                   void (*write)(float))
{
    return {name, range.low, range.high, KEEP_STEPS, false, read, write};
}

constexpr i32 WORLD_DETAIL_STEPS = 10;
constexpr i32 MOST_TEXTURE_DROP = TERRAIN_TEXTURE_DROP_RANGE.high;  // the slider shows the detail that is kept

constexpr std::array<sOptionSlider, 11> SLIDERS = {{
    whole_steps(
        "oterrdet", TERRAIN_TEXTURE_DROP_RANGE, true,
        [] { return static_cast<float>(MOST_TEXTURE_DROP - game_options.terrain_texture_drop); },
        [](float v) { game_options.terrain_texture_drop = MOST_TEXTURE_DROP - rounded(v); }),
    {"oworlddet", static_cast<float>(WORLD_DETAIL_RANGE.low), static_cast<float>(WORLD_DETAIL_RANGE.high),
     WORLD_DETAIL_STEPS, true, [] { return static_cast<float>(game_options.world_detail); },
     [](float v) { game_options.world_detail = static_cast<u32>(rounded(v)); }},
    kept_steps(
        "odrawdist", DRAW_DISTANCE_RANGE, [] { return game_options.draw_distance; },
        [](float v) { game_options.draw_distance = v; }),
    whole_steps(
        "oterrgeom", TERRAIN_GEOMETRY_RANGE, false, [] { return static_cast<float>(game_options.terrain_geometry); },
        [](float v) {
            game_options.terrain_geometry = rounded(v);
            options_apply_terrain_geometry();
        }),
    whole_steps(
        "oshapedet", SHAPE_DETAIL_RANGE, true, [] { return static_cast<float>(game_options.shape_detail); },
        [](float v) { game_options.shape_detail = rounded(v); }),
    whole_steps(
        "ospecfx", EFFECTS_LEVEL_RANGE, false, [] { return static_cast<float>(game_options.effects_level); },
        [](float v) { game_options.effects_level = rounded(v); }),
    kept_steps(
        "orotorvol", VOLUME_RANGE, [] { return game_options.rotor_volume; },
        [](float v) { game_options.rotor_volume = v; }),
    kept_steps(
        "oradvol", VOLUME_RANGE, [] { return game_options.radio_volume; },
        [](float v) { game_options.radio_volume = v; }),
    kept_steps(
        "osndfxvol", VOLUME_RANGE, [] { return game_options.effects_volume; },
        [](float v) { game_options.effects_volume = v; }),
    whole_steps(
        "oradmsglv", SOUND_LEVEL_RANGE, false, [] { return static_cast<float>(game_options.radio_message_level); },
        [](float v) { game_options.radio_message_level = rounded(v); }),
    whole_steps(
        "osndfxlv", SOUND_LEVEL_RANGE, false, [] { return static_cast<float>(game_options.sound_effects_level); },
        [](float v) { game_options.sound_effects_level = rounded(v); }),
}};

constexpr std::array<std::string_view, 4> LOCKED_LABELS = {"oterrdetlab", "oworlddetlab", "oshapedetlab", "oscrreslab"};

void show_mode()
{
    const sResolution& mode =
        FLIGHT_RESOLUTIONS[static_cast<size_t>(std::clamp(game_options.resolution_index, 0, LAST_MODE))];
    screens_set_text(MODE_TEXT, fmt::format("{} X {} X {}", mode.width, mode.height, mode.bits));
    set_region_flags_by_name(MODE_UP, REGION_DISABLED, game_options.resolution_index >= LAST_MODE);
    set_region_flags_by_name(MODE_DOWN, REGION_DISABLED, game_options.resolution_index <= 0);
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
    game_options.resolution_index = std::clamp(game_options.resolution_index + step, 0, LAST_MODE);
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
