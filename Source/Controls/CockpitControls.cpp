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

// The displays: the pilot's and the weapons officer's, left and right.
enum Display : u32 { PL, PR, CL, CR };

void control_mfd_page(const sInputEvent&, Word display)
{
    if (const auto shown = mfd_get_page(display))
        mfd_set_page(display, shown->page + 1 < MFD_PAGE_COUNT ? shown->page + 1 : MFD_PAGE_NONE, -1);
}

// The range stays, so that the radar can be switched between air and ground.
void step_state(u32 display, const sMfdSelection& shown)
{
    mfd_set_page(display, shown.page, shown.state + 1);
    mfd_set_page_mode(display, shown.page, shown.mode);
}

void control_mfd_state(const sInputEvent&, Word display)
{
    if (const auto shown = mfd_get_page(display))
        step_state(display, *shown);
}

template <i32 Step>
void control_mfd_range(const sInputEvent&, Word display)
{
    if (const auto shown = mfd_get_page(display))
        mfd_set_page_mode(display, shown->page, std::max(shown->mode + Step, -1));
}

void control_mfd_zoom(const sInputEvent&, Word display)
{
    mfd_notify_object(main_camera, display);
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

// A colour that is not in the table is followed by the first.
void control_hud_colour(const sInputEvent&, Word)
{
    const Colour now = cockpit_light_colour(HudLight::Text) | COLOUR_ALPHA_MASK;
    const size_t next = std::ranges::find(HUD_COLOURS, now) - HUD_COLOURS + 1;
    cockpit_set_light_colour(HudLight::All, HUD_COLOURS[next < std::size(HUD_COLOURS) ? next : 0]);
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
    {"mfd_pl_cycle", ON_PRESS, clicks<control_mfd_page>, PL},
    {"mfd_pr_cycle", ON_PRESS, clicks<control_mfd_page>, PR},
    {"mfd_cl_cycle", ON_PRESS, clicks<control_mfd_page>, CL},
    {"mfd_cr_cycle", ON_PRESS, clicks<control_mfd_page>, CR},
    {"mfd_pl_cycle_sub", ON_PRESS, clicks<control_mfd_state>, PL},
    {"mfd_pr_cycle_sub", ON_PRESS, clicks<control_mfd_state>, PR},
    {"mfd_cl_cycle_sub", ON_PRESS, clicks<control_mfd_state>, CL},
    {"mfd_cr_cycle_sub", ON_PRESS, clicks<control_mfd_state>, CR},
    {"mfd_pl_range", ON_PRESS, clicks<control_mfd_range<1>>, PL},
    {"mfd_pr_range", ON_PRESS, clicks<control_mfd_range<1>>, PR},
    {"mfd_cl_range", ON_PRESS, clicks<control_mfd_range<1>>, CL},
    {"mfd_cr_range", ON_PRESS, clicks<control_mfd_range<1>>, CR},
    {"mfd_pl_rrange", ON_PRESS, clicks<control_mfd_range<-1>>, PL},
    {"mfd_pr_rrange", ON_PRESS, clicks<control_mfd_range<-1>>, PR},
    {"mfd_cl_rrange", ON_PRESS, clicks<control_mfd_range<-1>>, CL},
    {"mfd_cr_rrange", ON_PRESS, clicks<control_mfd_range<-1>>, CR},
    {"mfd_pl_zoom", ON_PRESS, control_mfd_zoom, PL},
    {"mfd_pr_zoom", ON_PRESS, control_mfd_zoom, PR},
    {"mfd_cl_zoom", ON_PRESS, control_mfd_zoom, CL},
    {"mfd_cr_zoom", ON_PRESS, control_mfd_zoom, CR},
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
