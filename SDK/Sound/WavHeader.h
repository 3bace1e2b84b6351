// The headers of sound files. Each reader leaves the stream at the first byte of the sound.
#pragma once

#include "SDK/GEN/Streams/Stream.h"
#include "SDK/Sound/Wav.h"

std::optional<sWaveFormat> wav_read_pcm_header(sStream& file);
std::optional<sWaveFormat> wav_read_adpcm_header(sStream& file);
