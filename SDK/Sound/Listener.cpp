// The ear, and how a voice sounds to it.
#include "SDK/Sound/Listener.h"

#include <utility>

#include "SDK/GEN/Maths/Matrix.h"

namespace {

constexpr int PAN_STEPS = 64;  // from straight ahead to straight aside

struct sSndListener {
    u32 owner = 0;
    float doppler_factor = 1.0f;
    float rolloff_factor = 1.0f;
    Mat3 orientation = MAT3_IDENTITY;
    Vec3 position = {};
    Vec3 velocity = {};
};

sSndListener listener;

float distance_factor(const sSndVoice& voice)
{
    if (voice.distance < voice.min_distance)
        return 1.0f;
    if (!(voice.distance <= voice.max_distance) || voice.min_distance <= 0.0f)
        return 0.0f;
    return 1.0f / ((voice.distance / voice.min_distance - 1.0f) * listener.rolloff_factor + 1.0f);
}

bool is_meant_for_listener(const sSndVoice& voice)
{
    return !(voice.flags & (voice.owner == listener.owner ? VOICE_NOT_FOR_OWNER : VOICE_FOR_OWNER_ONLY));
}

// 1 - cos of the angle from straight ahead.
float pan_at_step(int step)
{
    const auto aside = static_cast<float>(step), ahead = static_cast<float>(PAN_STEPS - step);
    return 1.0f - ahead / std::hypot(aside, ahead);
}

}  // namespace

void snd_listener_reset()
{
    listener = {};
}

void snd_set_listener(u32 owner, const Vec3* position, const Vec3* front, const Vec3* top, const Vec3* velocity)
{
    listener.owner = owner;
    listener.position = position ? *position : listener.position;
    listener.velocity = velocity ? *velocity : listener.velocity;
    if (front && top)
        listener.orientation = {vec3_normalize_fast(vec3_cross(*top, *front)), *top, *front};
}

float snd_set_doppler_factor(float factor)
{
    return std::exchange(listener.doppler_factor, factor);
}

float snd_set_rolloff_factor(float factor)
{
    return std::exchange(listener.rolloff_factor, factor);
}

void snd_voice_attenuate(sSndVoice& voice)
{
    const bool is_positional = !(voice.flags & (VOICE_FLAT | VOICE_AT_LISTENER));
    if (!is_positional) {
        voice.position = listener.position;
        voice.velocity = {};
    }
    voice.relative_position = voice.position - listener.position;
    voice.distance = is_positional ? fast_sqrt(vec3_dotf(voice.relative_position, voice.relative_position)) : 0.0f;

    const float factor = is_positional ? distance_factor(voice) : 1.0f;
    voice.effective_priority = factor * voice.priority;
    voice.effective_volume = is_meant_for_listener(voice) ? factor * voice.volume : 0.0f;
}

float snd_voice_pan(const sSndVoice& voice)
{
    const Vec3 heard = vec3_mul_mat3_transposed(voice.relative_position, listener.orientation);
    const float steps = PAN_STEPS * std::abs(heard.x) / (std::abs(heard.x) + std::abs(heard.z));
    if (!std::isfinite(steps))  // at, above or below the listener
        return 0.0f;

    const int step = static_cast<int>(steps);
    const float fraction = steps - static_cast<float>(step);
    const float pan = step + 1 < PAN_STEPS ? std::lerp(pan_at_step(step), pan_at_step(step + 1), fraction) : 1.0f;
    return std::copysign(pan, heard.x);
}

sAudioPlace snd_voice_place(const sSndVoice& voice)
{
    const Vec3 direction = vec3_normalize(voice.relative_position);
    return {.sideways = vec3_dotf(direction, listener.orientation.right),
            .distance = voice.distance,
            .min_distance = voice.min_distance,
            .max_distance = voice.max_distance,
            .source_speed = vec3_dotf(direction, voice.velocity) * listener.doppler_factor,
            .listener_speed = vec3_dotf(direction, listener.velocity) * listener.doppler_factor};
}
