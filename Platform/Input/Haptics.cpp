// Force feedback on a joystick that has it: its effects made, changed and played.
#include "Platform/Haptics.h"

#include <algorithm>

#include "Platform/Input/Sources.h"

namespace {

constexpr int FULL_GAIN = 100;

Sint16 level(i32 strength)
{
    return std::clamp(strength, -HAPTIC_FULL_STRENGTH, HAPTIC_FULL_STRENGTH) * INT16_MAX / HAPTIC_FULL_STRENGTH;
}

SDL_HapticCondition condition(Uint16 type, i32 strength)
{
    const Sint16 coefficient = level(strength);
    return {.type = type,
            .length = SDL_HAPTIC_INFINITY,
            .right_sat = {UINT16_MAX, UINT16_MAX},
            .left_sat = {UINT16_MAX, UINT16_MAX},
            .right_coeff = {coefficient, coefficient},
            .left_coeff = {coefficient, coefficient}};
}

SDL_HapticEffect describe(const sHapticEffect& effect)
{
    const SDL_HapticDirection direction = {SDL_HAPTIC_POLAR, {effect.direction}};
    switch (effect.kind) {
    case HapticKind::Spring: return {.condition = condition(SDL_HAPTIC_SPRING, effect.strength)};
    case HapticKind::Damper: return {.condition = condition(SDL_HAPTIC_DAMPER, effect.strength)};
    case HapticKind::Push:
        return {.constant = {.type = SDL_HAPTIC_CONSTANT,
                             .direction = direction,
                             .length = SDL_HAPTIC_INFINITY,
                             .level = level(effect.strength)}};
    case HapticKind::Jolt: break;
    }
    return {.periodic = {.type = SDL_HAPTIC_SAWTOOTHDOWN,
                         .direction = direction,
                         .length = effect.duration,
                         .period = effect.period,
                         .magnitude = level(effect.strength),
                         .offset = level(effect.offset)}};
}

class ForceJoystick : public HapticDevice {
public:
    ForceJoystick(SDL_Joystick* joystick, SDL_Haptic* haptic) : joystick_(joystick), haptic_(haptic)
    {
        SDL_HapticSetAutocenter(haptic, 0);
        SDL_HapticSetGain(haptic, FULL_GAIN);
    }

    ~ForceJoystick() override
    {
        SDL_HapticClose(haptic_);
        SDL_JoystickClose(joystick_);
    }

    bool attached() const override { return SDL_JoystickGetAttached(joystick_); }

    std::optional<HapticId> create(const sHapticEffect& effect) override
    {
        SDL_HapticEffect described = describe(effect);
        const int id = SDL_HapticNewEffect(haptic_, &described);
        return id >= 0 ? std::optional(id) : std::nullopt;
    }

    bool change(HapticId id, const sHapticEffect& effect) override
    {
        SDL_HapticEffect described = describe(effect);
        return SDL_HapticUpdateEffect(haptic_, id, &described) == 0;
    }

    bool start(HapticId id) override { return SDL_HapticRunEffect(haptic_, id, 1) == 0; }

private:
    SDL_Joystick* joystick_;
    SDL_Haptic* haptic_;
};

SDL_Haptic* open_haptic_of(SDL_Joystick* joystick)
{
    const bool started = SDL_WasInit(SDL_INIT_HAPTIC) || SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    return started && SDL_JoystickIsHaptic(joystick) == SDL_TRUE ? SDL_HapticOpenFromJoystick(joystick) : nullptr;
}

}  // namespace

std::unique_ptr<HapticDevice> haptic_open()
{
    const int count = static_cast<int>(joysticks_attached().size());
    for (int index = 0; index < count; ++index) {
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        if (!joystick)
            continue;
        if (SDL_Haptic* haptic = open_haptic_of(joystick))
            return std::make_unique<ForceJoystick>(joystick, haptic);
        SDL_JoystickClose(joystick);
    }
    return nullptr;
}
