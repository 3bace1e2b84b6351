// A lesson's script: the records that the tutorial action file is read into, one per statement part, and the reader.
#include "Source/Tutorial/Actions.h"

#include "SDK/Sound/Sound.h"

namespace {

u32 flags_of_type(ActionType type)
{
    switch (type) {
    case ActionType::Wave: return TUTACT_WAIT;
    case ActionType::Method:
    case ActionType::Secs:
    case ActionType::Height:
    case ActionType::Direction:
    case ActionType::Speed:
    case ActionType::Waypoint:
    case ActionType::Key: return TUTACT_CONDITION;
    default: return 0;
    }
}

void stop_speech(sTutAction& action)
{
    sound_voice_free(action.voice);
    if (action.sample)
        snd_sample_release(action.sample);
    action.sample = 0;
}

}  // namespace

std::unique_ptr<sTutAction> tutact_create(ActionType type, const sTutParams& params, bool is_not, bool wait)
{
    if (static_cast<u32>(type) >= ACTION_TYPE_COUNT)
        return nullptr;
    auto action = std::make_unique<sTutAction>();
    action->type = type;
    action->flags = flags_of_type(type) | (is_not ? TUTACT_NOT : 0) | (wait ? TUTACT_WAIT : 0);
    action->params = params;
    return action;
}

void tutor_actions_reset(ActionList& list)
{
    for (const std::unique_ptr<sTutAction>& action : list) {
        action->timer = 0.0f;
        action->flags &= ~TUTACT_LATCHED;
        stop_speech(*action);
        tutor_actions_reset(action->children);
    }
}

void tutor_actions_free(std::unique_ptr<ActionList>& list)
{
    if (list)
        tutor_actions_reset(*list);
    list.reset();
}
