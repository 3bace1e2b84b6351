// The game's sound from start-up to tidy-up: the output, the samples' folders and the frame's update.
#include "Source/Audio/GameSound.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Audio/Ambient.h"
#include "Source/Audio/Radio.h"
#include "Source/Audio/SoundFile.h"
#include "Source/Audio/Voices.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"
#include "Source/World/Viewpoint.h"
#include "Source/World/World.h"

namespace {

constexpr size_t STREAMING_CHANNELS = 7, DATA_CHANNELS = 12;
constexpr size_t DATA_CHANNEL_BYTES = 0x10000;

constexpr std::string_view LANGUAGE_CODES[] = {"eng", "fre", "ger"};  // by Language

constexpr float FASTEST_LISTENER = 200.0f;  // metres a second; more is a cut to another view
constexpr float LISTENER_SETTLING = 0.2f;   // seconds

struct sListener {
    Vec3 position, velocity;
};

bool data_loaded;
sListener listener;

// The views move the camera without giving it a velocity. Without one, the helicopter that it follows would be heard
// to fly away.
void move_listener(const Vec3& position)
{
    const float seconds = frame_clock.frame_time;
    const Vec3 step = position - std::exchange(listener.position, position);
    if (vec3_dotf(step, step) < FASTEST_LISTENER * seconds * FASTEST_LISTENER * seconds)
        listener.velocity += (step - listener.velocity * seconds) * (1.0f / (seconds + LISTENER_SETTLING));
}

void update_listener()
{
    if (game_state.paused || game_get_mode() == GameMode::FrontEnd)
        return;
    const sWorld* camera = world_object(main_camera);
    const Mat3& axes = camera ? camera->matrix.rotation : MAT3_IDENTITY;
    move_listener(camera ? camera->position : frame_viewpoint.position);
    snd_set_listener(0, &listener.position, &axes.forward, &axes.up, &listener.velocity);
}

}  // namespace

bool sound_init()
{
    if (game_settings.no_sound)
        return true;
    if (!snd_system_init(ChannelPool::SetUpByCaller))
        return false;
    if (ds_channels_setup(STREAMING_CHANNELS, DATA_CHANNELS, DATA_CHANNEL_BYTES))
        return true;
    snd_tidyup();
    return false;
}

bool sound_read_data()
{
    if (game_settings.no_sound)
        return true;
    data_loaded = sound_set_language_dirs() && sound_file_read();
    return data_loaded || report_failure("Problem reading sound data");
}

void sound_tidyup()
{
    if (game_settings.no_sound)
        return;
    sound_stop_all();
    sound_effects_release();
    data_loaded = false;
    snd_tidyup();
}

bool sound_is_ready()
{
    return data_loaded;
}

bool sound_stop_all()
{
    radio_reset();
    if (!data_loaded)
        return game_settings.no_sound;
    sound_voices_free_all();
    snd_stop_all_voices();
    ambient_samples_release();
    listener = {};
    return true;
}

void sound_frame_update()
{
    if (!data_loaded)
        return;
    update_listener();
    radio_queue_service();
    sound_voices_update(listener.position);
}

bool sound_set_language_dirs()
{
    const auto language = static_cast<size_t>(game_settings.language);
    if (language >= std::size(LANGUAGE_CODES))
        return report_failure("Language not recognised");
    const std::string own = fmt::format("sound\\{}\\", LANGUAGE_CODES[language]);
    const std::string radio = (game_options.russian_voices ? "sound\\rus\\" : own) + "radio\\";

    sound_folders.effects = game_options.russian_voices ? "sound\\eng\\fx\\" : own + "fx\\";
    sound_folders.tutor = own + "radio\\tutor";
    sound_folders.pilot = radio + "pilot\\";
    sound_folders.weapons_officer = radio + "wo\\";
    sound_folders.veskora = radio + "Veskora\\";
    for (size_t crew = 0; crew < sound_folders.crews.size(); ++crew)
        sound_folders.crews[crew] = fmt::format("{}heli{}\\", radio, crew + 1);
    return true;
}

void sound_set_sample_dir(std::string_view folder)
{
    snd_set_directory(folder);
}

SampleHandle sound_load_sample(std::string_view name, u32 flags)
{
    if (game_settings.no_sound)
        return 0;
    const SampleHandle sample = snd_sample_load(name, flags);
    if (!sample)
        app_error_box("Couldn't open sound <{}>", name);
    return sample;
}
