// The sound device: no device is no error.
#include <cstdlib>

#include <gtest/gtest.h>

#include "Platform/Audio/Audio.h"

// Where there is no sound card, looking for one through the system's sound library, as SDL does on Linux, leaves no
// lines on standard error; where there is one, it opens and closes as quietly.
TEST(AudioOutput, LooksForASoundCardWithoutWritingOnStandardError)
{
    setenv("SDL_AUDIODRIVER", "alsa", true);  // the sandbox's is "none"; it sets that again for the next test
    testing::internal::CaptureStderr();
    audio_open(22050);
    audio_close();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
