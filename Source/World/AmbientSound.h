// The sound that a world object carries: a loop while it stands, and perhaps one more when it is destroyed. The game's
// sound reads, writes, starts and stops it (Source/Audio/Ambient.h), through the hooks that the game fills in as it
// registers its forms.
#pragma once

#include "SDK/GEN/Base/FixedText.h"
#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/ObjectTable.h"

struct sTokenFile;
enum class FxLevel : i32;
enum class GameVoice : u32;

// What the object's file says.
struct sAmbientDescription {
    FixedText<9> normal, dying;  // samples among the effects, without ".wav"; empty for none
    bool has_range;
    float min_distance, max_distance;
    FxLevel level;
};

struct sAmbientSound : sAmbientDescription {
    GameVoice voice;

    bool is_started() const { return voice != GameVoice{}; }
};

// The contents of KR_Ambient_Sound, and the whole block; the starts and the stop.
struct sAmbientHooks {
    void (*read)(sAmbientSound& sound, sTokenFile& file) = [](sAmbientSound&, sTokenFile&) {};
    bool (*write)(const sAmbientSound& sound, sTokenFile& file) = [](const sAmbientSound&, sTokenFile&) {
        return true;
    };
    void (*start)(Handle object, sAmbientSound& sound) = [](Handle, sAmbientSound&) {};
    void (*start_dying)(Handle object, const Vec3& position, sAmbientSound& sound) = [](Handle, const Vec3&,
                                                                                        sAmbientSound&) {};
    void (*stop)(sAmbientSound& sound) = [](sAmbientSound&) {};
};
inline sAmbientHooks ambient_hooks;
