// The sounds of the helicopter's troubles, of the weather and of fire: each is brought about, heard in the mix, and
// gone again once its cause has ended.
#include <functional>

#include "SDK/Environment/Precipitation.h"
#include "SDK/Sound/Sample.h"
#include "SDK/Sound/Wav.h"
#include "Source/Audio/SoundFile.h"
#include "Source/Audio/Voices.h"
#include "Source/Controls/ControlTable.h"
#include "Source/Core/ControlWords.h"
#include "Source/Object/Effects/Smoke.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/View/Camera.h"
#include "Source/World/Ground.h"
#include "tests/Support/Events.h"
#include "tests/Support/Game.h"
#include "tests/Support/Mix.h"
#include "tests/Support/Reports.h"

namespace {

// Of a second: enough of a sample's opening to know it by.
constexpr size_t OPENING = SND_RATE / 4;
// How closely a stretch of the mix follows the opening, from 0 to 1: 1 when it plays alone.
constexpr double PLAYS = 0.6, SILENT = 0.3;
// Of full scale, on the sum of the two channels: a quieter stretch is taken for silence, whatever its shape.
constexpr double AUDIBLE = 100.0;

sVorlak& heli()
{
    return *vorlak_object(player_heli);
}

// The player's engines run without their own sound, so that nothing else fills the cabin.
void run_engines(EngineState state = EngineState::Running)
{
    heli().engines.state = state;
    heli().engines.power = 1.0f;
}

void set_damage(Component component, DamageLevel level)
{
    (*vorlak_damage(heli()))[component].level = level;
}

void lift(float height)
{
    heli().position.y += height;
    heli().matrix.position.y += height;
}

// Back onto the ground below, out of the air that it was held in.
void land()
{
    heli().flight_model.velocity = {};
    obj_send(heli().flight_model, MSG_EASY_FLIGHT_MODEL_121, true);
    run_engines(EngineState::Off);
}

void view_from(ViewMode mode)
{
    control_camera_mode({}, static_cast<Word>(mode));
}

void stop_the_rain()
{
    list_select_entry(*world_env, static_cast<u32>(world_env->precipitations.size()));
}

std::vector<float> opening_of(SoundEffect effect)
{
    const sSndSample* sample = snd_sample_get(sound_effect(effect));
    std::vector<i16> read(OPENING);
    read.resize(sample ? ds_stream_open(*sample)->read(read) : 0);
    return {read.begin(), read.end()};
}

// The best normalised correlation of the opening with any stretch of what was heard.
double presence(const MixRecorder& mix, std::span<const float> opening)
{
    if (opening.empty() || mix.left.size() < opening.size())
        return 0.0;
    std::vector<float> heard(mix.left.size());
    for (size_t i = 0; i < heard.size(); ++i)
        heard[i] = static_cast<float>(mix.left[i]) + static_cast<float>(mix.right[i]);
    double opening_energy = 0.0, heard_energy = 0.0;
    for (size_t i = 0; i < opening.size(); ++i) {
        opening_energy += opening[i] * opening[i];
        heard_energy += heard[i] * heard[i];
    }
    const double least_energy = AUDIBLE * AUDIBLE * static_cast<double>(opening.size());
    double best = 0.0;
    for (size_t lag = 0;; ++lag) {
        const float *from = heard.data() + lag, *pattern = opening.data();
        float product = 0.0f;
        for (size_t i = 0; i < opening.size(); ++i)
            product += from[i] * pattern[i];
        if (heard_energy > least_energy)
            best = std::max(best, std::abs(product) / std::sqrt(heard_energy * opening_energy));
        if (lag + opening.size() >= heard.size())
            return best;
        heard_energy += heard[lag + opening.size()] * heard[lag + opening.size()] - heard[lag] * heard[lag];
    }
}

struct sCause {
    const char* test_name;  // the cause
    SoundEffect effect;
    std::string options;
    std::function<void()> begin;
    std::function<void()> each_frame = [] {};
    std::function<void()> end = [] {};             // one that is done by itself needs none
    double heard_within = 1.0, gone_within = 1.0;  // seconds
};

const sCause CAUSES[] = {
    {"ADamagedEngine", FX_ENGINE_DAMAGED_IN, "-noterrain",
     [] {
         obj_send(heli(), Set_Engines, EngineState::Running);
         set_damage(Component::LeftEngine, DamageLevel::Moderate);
     },
     [] {}, [] { obj_send(heli(), Set_Engines, EngineState::Off); }},
    {"ADamagedRotor", FX_ROTOR_VIBRATION, "-noterrain",
     [] {
         run_engines(EngineState::Off);
         set_damage(Component::Rotor1, DamageLevel::Moderate);
     },
     [] {}, [] { set_damage(Component::Rotor1, DamageLevel::None); }},
    {"SinkingIntoTheDownwash", FX_CAVITATION, "-noterrain",
     [] {
         run_engines();
         lift(300.0f);
         keyboard_collective = false;
         input_collective = -0.3f;
     },
     [] {
         heli().flight_model.velocity = {0.0f, -9.0f, 0.0f};
     },
     [] { land(); }},
    {"DivingSteeply", FX_WIND_BUFFETING, "-noterrain",
     [] {
         run_engines();
         lift(300.0f);
     },
     [] {
         heli().flight_model.velocity = {0.0f, -20.0f, 0.0f};
     },
     land},
    {"StandingInTheOpen", FX_WIND_BLOWING, "", [] { view_from(ViewMode::Chase); }, [] {},
     [] { view_from(ViewMode::Inside); }},
    {"AStorm", FX_THUNDER, "-env:env_rain", [] {}, [] {}, stop_the_rain, 10.0, 7.0},
    {"ASwitch", FX_SWITCH, "-noterrain", [] { tap(Key::L); }},
    {"TheBladesStrikingTheGround", FX_HELI_ROTOR_STRIKE, "-noterrain",
     [] { mat3_rotate_z(heli().matrix.rotation, radians(60.0f)); }, [] {}, [] {}, 1.0, 2.0},
    {"ComingDownTooHard", FX_HELI_CRASH_SOFT, "-noterrain", [] { lift(4.0f); }, [] {}, [] {}, 1.5, 2.0},
    {"AFire", FX_BURNING, "-noterrain",
     [] {
         smoke_create(0, {.position = heli().position + Vec3{20.0f, 0.0f, 0.0f},
                          .kind = SmokeKind::Burning,
                          .lifetime = 2.0f,
                          .size = 2.5f});
     },
     [] {}, [] {}, 1.5, 1.5},
};

class HelicopterSounds : public GameTest, public testing::WithParamInterface<sCause> {
protected:
    void TearDown() override { EXPECT_EQ(test_reports(), 0u); }

    // Follows what is heard for so long, doing what each frame needs.
    double presence_over(
        double seconds, std::span<const float> opening, const std::function<void()>& each_frame = [] {})
    {
        MixRecorder mix;
        for (int frame = 0; frame < std::lround(seconds / frame_time); ++frame) {
            each_frame();
            run_frames();
        }
        return presence(mix, opening);
    }
};

// In the cabin, with the engines off and the crew silent, by the pad of the first mission.
TEST_P(HelicopterSounds, IsHeardWhileItLastsAndNoLonger)
{
    const sCause& cause = GetParam();
    ASSERT_TRUE(start("-skipgui -nomovie -mission:first -no_radio " + cause.options) && run_frames(2));
    game_options.rotor_volume = 0.0f;  // the other helicopters start their engines
    obj_send(heli(), Set_Engines, EngineState::Off);
    run_engines(EngineState::Off);
    run_seconds(1.5);  // the first thunder comes later
    const std::vector<float> opening = opening_of(cause.effect);
    ASSERT_FALSE(opening.empty());
    EXPECT_LT(presence_over(1.0, opening), SILENT) << "before";

    cause.begin();
    EXPECT_GT(presence_over(cause.heard_within, opening, cause.each_frame), PLAYS);
    cause.end();
    run_seconds(cause.gone_within);
    EXPECT_LT(presence_over(1.0, opening), SILENT) << "afterwards";
}

INSTANTIATE_TEST_SUITE_P(Cause, HelicopterSounds, testing::ValuesIn(CAUSES),
                         [](const auto& row) { return std::string(row.param.test_name); });

}  // namespace
