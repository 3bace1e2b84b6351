// What each kind of action does when the runner reaches it, and whether a condition holds.
#include <cmath>

#include "SDK/GEN/Maths/Scalar.h"
#include "SDK/Input/InputMap.h"
#include "SDK/Sound/Sound.h"
#include "Source/Audio/Radio.h"
#include "Source/Controls/ControlTable.h"
#include "Source/Controls/Controls.h"
#include "Source/Core/ControlWords.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Tutorial/Keysets.h"
#include "Source/Tutorial/Runner.h"
#include "Source/View/MessageLine.h"
#include "Source/World/Mobile.h"

namespace {

constexpr float SPEECH_PRIORITY = 0.9f;
constexpr u32 SPEECH_FLAGS = SAMPLE_ADPCM | SAMPLE_STREAMED;

std::string sound_folder;

// Methods that write their answers through pointers get places of the runner's own, whatever the script says.
struct sScratch {
    float value[MAX_METHOD_ARGUMENTS];
};

bool takes_output(MethodId method, size_t argument)
{
    if (method == Get_Height.id || method == Get_Direction.id || method == Get_Speed.id)
        return argument == 0;
    return method == Get_Wpt_Info.id && argument < 2;
}

bool evaluate_method(const sTutParams& params)
{
    if (!obj_get(params.object) || params.method >= METHOD_COUNT)
        return false;
    sScratch scratch{};
    Word words[MAX_METHOD_ARGUMENTS] = {};
    for (size_t index = 0; index < MAX_METHOD_ARGUMENTS; ++index) {
        const bool given = index < params.argument_count;
        words[index] = takes_output(params.method, index) ? to_word<float*>(&scratch.value[index])
                       : given                            ? params.arguments[index]
                                                          : 0;
    }
    sObjectHeader* object = obj_get(params.object);
    return form_dispatch(object, object->form, params.method, words[0], words[1], words[2], words[3]) != 0;
}

// Nothing stays deflected while the inputs change.
void reset_player_controls()
{
    input_pitch = input_roll = input_collective = input_yaw = 0.0f;
    hat_view_centre();
}

void switch_inputs(std::string_view name, bool disable)
{
    reset_player_controls();
    if (keyset_is_all(name)) {
        iom_disable_action(ALL_ACTIONS, disable);
        // "All" is the helicopter's controls: Escape, pause and the game's other keys stay with the player.
        for (const sControl& control : session_controls)
            iom_disable_action(control.action, false);
        return;
    }
    if (const sTutKeyset* keyset = keyset_find(name)) {
        for (const std::string& entry : keyset->entries)
            iom_disable_action(entry, disable);
        return;
    }
    iom_disable_action(name, disable);
}

bool skip_requested()
{
    const Ref<sDInputDevice> keyboard = iom_get_device(FIRST_KEYBOARD);
    return keyboard && kbd_key_down(*keyboard, input_code(Key::PadDivide));
}

// Starts the speech, or answers whether the one that plays goes on: it has not ended, and the player has not cut it
// short.
bool speech_goes_on(sTutAction& action)
{
    if (action.voice != GameVoice::None)
        return sound_voice_sample(action.voice) && !skip_requested();
    action.voice = sound_start_voice_3d(GameVoice::None, {.sample = action.sample,
                                                          .flags = VOICE_FLAT,
                                                          .volume = game_options.radio_volume,
                                                          .priority = SPEECH_PRIORITY,
                                                          .order_key = 0.0f});
    return action.voice != GameVoice::None;
}

// True while the speech is to be waited for.
bool evaluate_wave(sTutAction& action)
{
    if (radio_is_speaking())
        return true;
    if (!action.sample) {
        action.sample = snd_sample_load_from(sound_folder, action.params.name, SPEECH_FLAGS);
        if (!action.sample)
            return false;
    }
    if (speech_goes_on(action))
        return true;
    sound_voice_free(action.voice);
    snd_sample_release(action.sample);
    action.sample = 0;
    return false;
}

bool hold_timer(sTutRun& run, sTutAction& action, bool inside)
{
    const float hold = action.params.hold;
    if (action.timer <= 0.0f && !action.has(TUTACT_LATCHED))
        action.timer = std::abs(hold);
    action.timer -= run.step;
    if (!inside) {
        action.flags &= ~TUTACT_LATCHED;
        action.timer = std::abs(hold);
        return false;
    }
    if (action.timer > 0.0f)
        return false;
    const bool fires = !action.has(TUTACT_LATCHED);
    if (hold < 0.0f)
        action.flags |= TUTACT_LATCHED;
    return fires;
}

float wrap_degrees(float degrees)
{
    const float rest = std::fmod(degrees, 360.0f);
    return rest < 0.0f ? rest + 360.0f : rest;
}

bool in_band(float value, const sTutParams& params)
{
    return value >= params.target - params.tolerance && value <= params.target + params.tolerance;
}

bool heading_in_band(const sTutParams& params)
{
    float radians = 0.0f;
    handle_send(player_heli, Get_Direction, radians);
    const float heading = wrap_degrees(radians * SHORT_DEGREES_PER_RADIAN);
    float target = params.target;
    if (target < 0.0f) {
        float bearing = 0.0f;
        handle_send(player_heli, Get_Wpt_Info, &bearing, nullptr, -1);
        target = bearing * SHORT_DEGREES_PER_RADIAN;
    }
    target = wrap_degrees(target);
    float low = wrap_degrees(target - params.tolerance), high = wrap_degrees(target + params.tolerance);
    if (high < low) {
        if (heading >= low)
            high += 360.0f;
        else if (heading <= high)
            low -= 360.0f;
    }
    return low <= heading && heading <= high;
}

bool waypoint_in_band(const sTutRun& run, const sTutParams& params)
{
    if (params.distance < 0.0f) {
        const i32 reached = tutor_player_waypoint();
        return reached > 0 && reached != run.last_waypoint && (reached == params.waypoint || params.waypoint <= 0);
    }
    const auto near = [&](i32 number) {
        float distance = 0.0f;
        return handle_send(player_heli, Get_Wpt_Info, nullptr, &distance, number) > 0 && distance <= params.distance;
    };
    if (params.waypoint > 0)
        return near(params.waypoint);
    for (i32 number = 1;; ++number) {
        float distance = 0.0f;
        if (handle_send(player_heli, Get_Wpt_Info, nullptr, &distance, number) <= 0)
            return false;
        if (distance <= params.distance)
            return true;
    }
}

bool evaluate_key(std::string_view name)
{
    const std::optional<i32> value = iom_get_action_value(name);
    if (!value) {
        app_error_box("Tutorial Exception\nAttempt to wait for button \"{}\" which is not currently enabled!\n", name);
        return true;
    }
    return tutor_key_pressed(name) || *value == 1;
}

// Fires every time that its seconds have passed; never for none.
bool evaluate_secs(sTutRun& run, sTutAction& action)
{
    if (action.timer <= 0.0f)
        action.timer = action.params.seconds;
    action.timer -= run.step;
    return action.timer <= 0.0f && action.params.seconds > 0.0f;
}

// What the player's helicopter answers; 0 when it does not.
float player_reading(Method<bool(float&)> which)
{
    float value = 0.0f;
    handle_send(player_heli, which, value);
    return value;
}

}  // namespace

void tutor_set_sound_folder(std::string_view folder)
{
    sound_folder = folder;
}

bool tutact_evaluate(sTutRun& run, sTutAction& action)
{
    sTutParams& params = action.params;
    switch (action.type) {
    case ActionType::None: return false;
    case ActionType::Wave: return evaluate_wave(action);
    case ActionType::Method: return evaluate_method(params);
    case ActionType::Enable:
    case ActionType::Disable: switch_inputs(params.name, action.type == ActionType::Disable); return false;
    case ActionType::Text: debug_text_set_line(params.text, 0, params.seconds); return false;
    case ActionType::Break: run.break_requested = true; return false;
    case ActionType::Secs: return evaluate_secs(run, action);
    case ActionType::Height: return hold_timer(run, action, in_band(player_reading(Get_Height), params));
    case ActionType::Speed: return hold_timer(run, action, in_band(player_reading(Get_Speed), params));
    case ActionType::Direction: return hold_timer(run, action, heading_in_band(params));
    case ActionType::Waypoint: return hold_timer(run, action, waypoint_in_band(run, params));
    case ActionType::Key: return evaluate_key(params.name);
    }
    app_error_box("TutAct, {}: Cannot evaluate unknown type!\n", __LINE__);
    return false;
}
