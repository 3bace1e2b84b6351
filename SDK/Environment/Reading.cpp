// What the readers of the environment file share.
#include "SDK/Environment/Reading.h"

#include <cstdio>

bool env_read_time(sTokenFile& file, float& seconds)
{
    constexpr size_t MAX_LENGTH = 9;
    constexpr float SIXTY = 60.0f;
    FixedText<MAX_LENGTH> text;
    float hour = 0.0f, minute = 0.0f, second = 0.0f;
    if (!read_value(file, text) || std::sscanf(text.c_str(), "%f:%f:%f", &hour, &minute, &second) < 1)
        return false;
    seconds = (hour * SIXTY + minute) * SIXTY + second;
    return true;
}
