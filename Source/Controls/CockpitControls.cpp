// The cockpit's displays, lights and wipers.
#include "SDK/GEN/Maths/Scalar.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Audio/SoundEffects.h"
#include "Source/Audio/Voices.h"
#include "Source/Cockpit/Cockpit.h"
#include "Source/Cockpit/Hud.h"
#include "Source/Cockpit/Instruments.h"
#include "Source/Cockpit/Mfd.h"
#include "Source/Controls/ControlTable.h"
#include "Source/View/Camera.h"

namespace {

constexpr Colour HUD_COLOURS[] = {HUD_DEFAULT_COLOUR, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
constexpr i32 BRIGHTER = 50, DIMMER = -50;  // 255ths in a second

u32 hud_colour_step = 0;  // presses of the colour key, for the life of the program

// A display's button is a set of bits: which display (the pilot's and the weapons officer's, left and right) and
// what the button does.
enum MfdButton : u32 {
    ON_THE_RIGHT = 0x08,
    OFFICERS = 0x02,
    PL = 0x05,
    CL = 0x06,
    PR = 0x09,
    CR = 0x0A,
    CYCLE = 0x10,
    CYCLE_SUB = 0x20,
    RANGE_UP = 0x40,
    RANGE_DOWN = 0x80,
    ZOOM = 0x100,
};

u32 button_display(Word button)
{
    return (button & ON_THE_RIGHT ? 1 : 0) + (button & OFFICERS ? 2 : 0);
}

// The range stays, so that the radar can be switched between air and ground.
void step_state(u32 display, const sMfdSelection& shown)
{
    mfd_set_page(display, shown.page, shown.state + 1);
    mfd_set_page_mode(display, shown.page, shown.mode);
}

// The page after the last is none, and the one after none is the first.
void step_page(u32 display, const sMfdSelection& shown)
{
    mfd_set_page(display, shown.page + 1 < MFD_PAGE_COUNT ? shown.page + 1 : MFD_PAGE_NONE, -1);
}

void control_mfd_button(const sInputEvent&, Word button)
{
    const u32 display = button_display(button);
    if (button & ZOOM) {
        mfd_notify_object(main_camera, display);
        return;
    }
    const std::optional<sMfdSelection> shown = mfd_get_page(display);
    if (!shown)
        return;
    if (button & (RANGE_UP | RANGE_DOWN))
        mfd_set_page_mode(display, shown->page, std::max(shown->mode + (button & RANGE_UP ? 1 : -1), -1));
    else if (button & CYCLE_SUB)
        step_state(display, *shown);
    else
        step_page(display, *shown);
}

void control_mfd_radar(const sInputEvent&, Word)
{
    for (u32 display = 0; display < MFD_COUNT; ++display) {
        if (const auto shown = mfd_get_page(display); shown && shown->page == MFD_PAGE_RADAR)
            step_state(display, *shown);
    }
}

void control_mfd02_toggles(const sInputEvent&, Word)
{
    bool& option = view_fast ? radar_shows_labels : radar_shows_friendlies;
    option = !option;
}

void control_cycle_hud(const sInputEvent&, Word)
{
    cockpit_set_view_mode((cockpit_set_view_mode(COCKPIT_QUERY) + 1) % HUD_MODE_COUNT);
}

void control_cycle_cockpit(const sInputEvent&, Word)
{
    const bool shown = handle_send(cockpit_object, Cockpit_Set_Mode, COCKPIT_QUERY) == COCKPIT_SHOWN;
    handle_send(cockpit_object, Cockpit_Set_Mode, shown ? COCKPIT_HIDDEN : COCKPIT_SHOWN);
}

// The key steps through the colours from one mission to the next, whatever the cockpit starts with.
void control_hud_colour(const sInputEvent&, Word)
{
    ++hud_colour_step;
    cockpit_set_light_colour(HudLight::All, HUD_COLOURS[hud_colour_step % std::size(HUD_COLOURS)]);
}

void control_hud_scores(const sInputEvent& event, Word)
{
    hud_shows_scores = event.value == INPUT_PRESSED;
}

void control_hud_radar(const sInputEvent&, Word)
{
    hud_shows_radar = !hud_shows_radar;
}

// At least one in every frame.
i32 brightness_step(Word rate_word)
{
    const auto rate = static_cast<i32>(rate_word);
    const i32 step = round_to_int(rate * frame_clock.frame_time);
    return step ? step : rate > 0 ? 1 : -1;
}

void control_hud_brightness(const sInputEvent&, Word rate)
{
    cockpit_adjust_light_level(HudLight::All, brightness_step(rate));
}

void control_light_brightness(const sInputEvent&, Word rate)
{
    Colour colour;
    if (!cockpit_own_light_colour(colour, false))
        return;
    const i32 level = colour_red(colour) + brightness_step(rate);
    if (!std::in_range<u8>(level))
        return;
    colour = colour_pack(level, level, level);
    cockpit_own_light_colour(colour, true);
}

void control_cockpit_light(const sInputEvent&, Word)
{
    cockpit_own_light_switch(OWN_LIGHT_TOGGLE);
}

void control_wipers(const sInputEvent&, Word intermittent)
{
    if (sInstrumentState* state = cockpit_instrument_state()) {
        state->wipers = !state->wipers;
        wipers_intermittent = state->wipers && intermittent;
    }
}

constexpr sControl CONTROLS[] = {
    {"mfd_pl_cycle", ON_PRESS, clicks<control_mfd_button>, PL | CYCLE},
    {"mfd_pr_cycle", ON_PRESS, clicks<control_mfd_button>, PR | CYCLE},
    {"mfd_cl_cycle", ON_PRESS, clicks<control_mfd_button>, CL | CYCLE},
    {"mfd_cr_cycle", ON_PRESS, clicks<control_mfd_button>, CR | CYCLE},
    {"mfd_pl_cycle_sub", ON_PRESS, clicks<control_mfd_button>, PL | CYCLE_SUB},
    {"mfd_pr_cycle_sub", ON_PRESS, clicks<control_mfd_button>, PR | CYCLE_SUB},
    {"mfd_cl_cycle_sub", ON_PRESS, clicks<control_mfd_button>, CL | CYCLE_SUB},
    {"mfd_cr_cycle_sub", ON_PRESS, clicks<control_mfd_button>, CR | CYCLE_SUB},
    {"mfd_pl_range", ON_PRESS, clicks<control_mfd_button>, PL | RANGE_UP},
    {"mfd_pr_range", ON_PRESS, clicks<control_mfd_button>, PR | RANGE_UP},
    {"mfd_cl_range", ON_PRESS, clicks<control_mfd_button>, CL | RANGE_UP},
    {"mfd_cr_range", ON_PRESS, clicks<control_mfd_button>, CR | RANGE_UP},
    {"mfd_pl_rrange", ON_PRESS, clicks<control_mfd_button>, PL | RANGE_DOWN},
    {"mfd_pr_rrange", ON_PRESS, clicks<control_mfd_button>, PR | RANGE_DOWN},
    {"mfd_cl_rrange", ON_PRESS, clicks<control_mfd_button>, CL | RANGE_DOWN},
    {"mfd_cr_rrange", ON_PRESS, clicks<control_mfd_button>, CR | RANGE_DOWN},
    {"mfd_pl_zoom", ON_PRESS, control_mfd_button, PL | ZOOM},
    {"mfd_pr_zoom", ON_PRESS, control_mfd_button, PR | ZOOM},
    {"mfd_cl_zoom", ON_PRESS, control_mfd_button, CL | ZOOM},
    {"mfd_cr_zoom", ON_PRESS, control_mfd_button, CR | ZOOM},
    {"mfd_radar", ON_PRESS, clicks<control_mfd_radar>},
    {"mfd02_toggles", ON_PRESS, clicks<control_mfd02_toggles>},

    {"cycle_hud", ON_PRESS, clicks<control_cycle_hud>},
    {"hud_colour", ON_PRESS, clicks<control_hud_colour>},
    {"hud_scores", ON_CHANGE, control_hud_scores},
    {"hud_radar", ON_PRESS, clicks<control_hud_radar>},
    {"inc_hud", WHILE_HELD, control_hud_brightness, BRIGHTER},
    {"dec_hud", WHILE_HELD, control_hud_brightness, DIMMER},

    {"cycle_cpit", ON_PRESS, control_cycle_cockpit},
    {"toggle_light", ON_PRESS, clicks<control_cockpit_light>},
    {"inc_light", WHILE_HELD, control_light_brightness, BRIGHTER},
    {"dec_light", WHILE_HELD, control_light_brightness, DIMMER},
    {"toggle_wipers", ON_PRESS, clicks<control_wipers>, false},
    {"intermit_wipers", ON_PRESS, clicks<control_wipers>, true},
};

}  // namespace

constinit const ControlTable cockpit_controls = CONTROLS;

void control_click_switch()
{
    const sMobileCamera* camera = main_camera_object();
    if (camera && camera->is_inside())
        sound_play({.sample = sound_effect(FX_SWITCH), .flags = VOICE_FLAT});
}
