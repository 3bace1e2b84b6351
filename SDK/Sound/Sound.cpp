// The sound system.
#include "SDK/Sound/Sound.h"

#include "SDK/GEN/Base/Module.h"
#include "SDK/GEN/Streams/Stream.h"
#include "SDK/Sound/Channel.h"
#include "SDK/Sound/Listener.h"

namespace {

constexpr size_t DEFAULT_DATA_CHANNELS = 8;

constexpr sModuleStep STEPS[] = {
    {lists_init, lists_tidyup},
    {fileio_init, fileio_tidyup},
    {ds_open, ds_close},
    {snd_samples_create, snd_samples_destroy},
    {snd_voices_create, snd_voices_destroy},
    {nullptr, snd_free_all},  // the last tidy-up first stops what plays and lets go of what was loaded
};
constinit CountedModule module(STEPS, {.stop = audio_close});

}  // namespace

bool snd_init(ChannelPool pool)
{
    if (module.started())
        return module.init();
    snd_listener_reset();
    if (!module.init())
        return false;
    if (pool == ChannelPool::SetUpByCaller || ds_channels_setup(0, DEFAULT_DATA_CHANNELS, 0))
        return true;
    module.tidyup();
    return false;
}

void snd_tidyup()
{
    if (!module.started())
        fail(ERR_NOT_STARTED);
    module.tidyup();
}

bool snd_system_init(ChannelPool pool)
{
    return module.started() || snd_init(pool);
}

void snd_free_all()
{
    if (!module.started())
        return;
    snd_stop_all_voices();
    snd_release_loaded_samples();
    snd_free_parked_samples();
}

void snd_update()
{
    if (!module.started())
        return;
    audio_keep_time();
    snd_voices_update();
    snd_free_parked_samples();
}
