// Spoken lines, by espeak-ng.
#pragma once

#include "UTILS/Forge/Sound/Signal.h"

// say "text" voice= speed= pitch= range=
Signal speech_say(const sStatement& line);
