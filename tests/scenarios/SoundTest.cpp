// The world's sounds in a running mission: ambient loops, destroyed objects, fires, engines and radio calls.
#include "Source/App/FlightMode.h"
#include "Source/App/Mission.h"
#include "Source/Audio/GameSound.h"
#include "Source/Audio/Radio.h"
#include "Source/Audio/SoundFile.h"
#include "Source/Audio/Voices.h"
#include "Source/Object/Effects/Smoke.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/View/Camera.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Events.h"
#include "tests/Support/Game.h"
#include "tests/Support/Mix.h"
#include "tests/Support/Reports.h"

namespace {

constexpr double AUDIBLE = 200.0;

const std::string GENERATOR = R"(
    KR_Cultural ( KR_World ( KR_ObjName ( Generator ) KR_Position ( 1000 0 0 )
        KR_Ambient_Sound ( KR_Normal ( genset ) KR_Dying ( fuelfire ) KR_Attenuation ( 20 300 ) KR_FX_Level ( KR_High ) )
    ) ))";

class Sound : public GameTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start_flight(GENERATOR));
        listen_from(0.0f);
        run_seconds(0.6);
    }
    void TearDown() override { EXPECT_EQ(test_reports(), 0u); }

    static void listen_from(float x)
    {
        main_camera_object()->view_mode = ViewMode::Frozen;
        obj_send(*main_camera_object(), MSG_SET_MATRIX, {MAT3_IDENTITY, {x, 0, 0}});
    }

    double level_over(double seconds)
    {
        run_frames(2);
        mix.clear();
        run_seconds(seconds);
        return mix.level();
    }

    // What is said from now on, without the silence around it. Afterwards it may all be said again.
    std::vector<i16> speech()
    {
        mix.clear();
        run_seconds(7.0);
        radio_reset();
        std::vector<i16> heard;
        std::copy_if(mix.left.begin(), mix.left.end(), std::back_inserter(heard), [](i16 value) { return value != 0; });
        return heard;
    }

    template <class... Call>
    std::vector<i16> said_alone(Call... call)
    {
        radio_say(call...);
        return speech();
    }

    MixRecorder mix;
};

TEST_F(Sound, AnAmbientLoopStartsInRangeAndStopsInAPause)
{
    EXPECT_EQ(level_over(0.3), 0.0);
    listen_from(990.0f);
    const double near = level_over(2.5);
    EXPECT_GT(near, AUDIBLE);

    game_set_paused(true);
    EXPECT_EQ(level_over(0.3), 0.0);
    game_set_paused(false);
    EXPECT_NEAR(level_over(2.5), near, near / 10);

    listen_from(900.0f);
    EXPECT_NEAR(level_over(1.0), near / 5, near / 10);
    EXPECT_GT(MixRecorder::level(mix.right), MixRecorder::level(mix.left));
    listen_from(0.0f);
    EXPECT_EQ(level_over(0.3), 0.0);
}

TEST_F(Sound, ADestroyedObjectIsHeardOnceMore)
{
    listen_from(990.0f);
    const double loop = level_over(0.5);
    handle_send(world_find_object("Generator"), MSG_DIE);
    EXPECT_GT(level_over(0.5), 2 * loop);
    run_seconds(4.0);
    EXPECT_EQ(level_over(0.3), 0.0);
}

TEST_F(Sound, AFireIsHeardWhileItsFlamesLast)
{
    ASSERT_TRUE(smoke_create(0, {.position = {-2000, 0, 0}, .kind = SmokeKind::Column}));
    listen_from(-1990.0f);
    EXPECT_GT(level_over(1.0), AUDIBLE);
    run_seconds(75.0);
    EXPECT_EQ(level_over(0.5), 0.0) << "the smoke goes on without it";
}

TEST_F(Sound, AnAmbientSoundSurvivesSavingAndARestart)
{
    ASSERT_TRUE(worlddb_save(*world_db, "data/eng/test.dat") && game_restart_mission());
    const sAmbientSound& sound = world_object(world_find_object("Generator"))->ambient;
    EXPECT_EQ(sound.dying.view(), "fuelfire");
    EXPECT_EQ(sound.max_distance, 300.0f);
    EXPECT_EQ(sound.level, FxLevel::High);
    listen_from(990.0f);
    EXPECT_GT(level_over(0.3), AUDIBLE);
}

TEST_F(Sound, AnEngineGoesFromItsStartToASeamlessLoopAndStaysStopped)
{
    constexpr size_t LOOP_LENGTH = 4 * SND_RATE;
    const SampleHandle start = sound_effect(FX_ENGINE_WINDUP_IN), run = sound_effect(FX_ENGINE_RUNNING_IN);
    GameVoice voice = sound_start_voice_3d_params({}, {.sample = start, .flags = VOICE_FLAT});
    voice = sound_start_voice_3d_params(voice, {.sample = run, .flags = VOICE_FLAT, .loop = true});
    run_seconds(7.5);
    EXPECT_EQ(sound_voice_sample(voice), start);
    run_seconds(1.0);
    EXPECT_EQ(sound_voice_sample(voice), run);

    ASSERT_GT(level_over(4.5), AUDIBLE);
    EXPECT_TRUE(std::equal(mix.left.begin() + LOOP_LENGTH, mix.left.end(), mix.left.begin()));
    const auto is_click = [](int a, int b) { return std::abs(a - b) > 3000; };
    EXPECT_EQ(std::adjacent_find(mix.left.begin(), mix.left.end(), is_click), mix.left.end());

    sound_voice_stop(voice);
    game_set_paused(true);
    run_frames();
    game_set_paused(false);
    EXPECT_EQ(level_over(0.3), 0.0);
}

TEST_F(Sound, AnUrgentCallDisplacesAQueuedOne)
{
    const std::vector<i16> mayday = said_alone(PilotCall::HitAndGoingDown);
    ASSERT_GT(MixRecorder::level(mayday), AUDIBLE);

    radio_say(PilotCall::UndercarriageIsUp);
    radio_say(PilotCall::HitAndGoingDown);
    radio_say(PilotCall::NavigationLightsOn);
    EXPECT_TRUE(speech() == mayday);
}

TEST_F(Sound, SpeakersTakeTurnsByUrgency)
{
    std::vector<i16> expected = said_alone(VeskoraCall::Fire);
    const std::vector<i16> wilco = said_alone(CrewCall::AcknowledgePlayerOrder, 3);
    EXPECT_FALSE(wilco == said_alone(CrewCall::AcknowledgePlayerOrder, 4));
    expected.insert(expected.end(), wilco.begin(), wilco.end());

    radio_say(CrewCall::AcknowledgePlayerOrder, 3);
    radio_say(OfficerCall::WeHaveBeenHit, 77);  // the fire is the same news
    radio_say(VeskoraCall::Fire, 77);
    EXPECT_TRUE(speech() == expected);
}

TEST_F(Sound, ACallIsDroppedWhenRepeatedStaleOrUnwanted)
{
    radio_say(VeskoraCall::FuelWarning);
    run_seconds(2.5);
    EXPECT_TRUE(said_alone(VeskoraCall::FuelWarning).empty());

    const std::vector<i16> mayday = said_alone(PilotCall::HitAndGoingDown);
    radio_say(OfficerCall::TankSelected);
    EXPECT_TRUE(said_alone(PilotCall::HitAndGoingDown) == mayday);

    EXPECT_TRUE(said_alone(CrewCall::IAmEjecting, -1).empty());
    game_options.radio_message_level = 0;
    EXPECT_TRUE(said_alone(OfficerCall::TankSelected).empty());
}

TEST_F(Sound, APauseLosesNoCall)
{
    const std::vector<i16> fire = said_alone(VeskoraCall::Fire);
    radio_say(VeskoraCall::Fire);
    run_seconds(0.5);
    game_set_paused(true);
    EXPECT_EQ(level_over(0.3), 0.0);
    game_set_paused(false);
    EXPECT_TRUE(speech() == fire);
}

TEST_F(Sound, EveryCallIsRecordedInEveryVoice)
{
    for (const bool russian : {false, true}) {
        game_options.russian_voices = russian;
        ASSERT_TRUE(sound_set_language_dirs());
        std::vector<std::pair<Speaker, std::string>> voices = {{Speaker::Pilot, sound_folders.pilot},
                                                               {Speaker::WeaponsOfficer, sound_folders.weapons_officer},
                                                               {Speaker::Veskora, sound_folders.veskora}};
        for (const std::string& folder : sound_folders.crews)
            voices.emplace_back(Speaker::Crew, folder);

        for (const auto& [speaker, folder] : voices) {
            for (const sRadioRecord& call : radio_records(speaker))
                EXPECT_TRUE(files_exist(folder + call.file.c_str() + ".wav")) << folder << call.file.view();
        }
    }
}

using FrontEndSound = GameTest;

TEST_F(FrontEndSound, TheMainMenuHasItsAirAndItsButtonsAreHeard)
{
    MixRecorder mix;
    ASSERT_TRUE(start("-nomovie -noterrain -dev:nul") && run_seconds(1.0));
    mix.clear();
    run_seconds(1.0);
    const double air = mix.level();
    EXPECT_GT(air, AUDIBLE / 4);

    point_at(500, 260);  // instant action
    run_frames(2);
    mix.clear();
    tap(MouseButton::Left);
    run_seconds(0.3);
    EXPECT_GT(mix.level(), 2 * air);
}

using CabinSound = GameTest;

// Heard from the cockpit, the air rushing past tells fast flight from a hover.
TEST_F(CabinSound, FastFlightIsHeardOverTheRotor)
{
    MixRecorder mix;
    // The quietest half second of three seconds. The radio's calls, such as the warning that repeats while the lever
    // stands high, come and go over the rotor and the air, and are louder than the air itself.
    const auto steady_level = [&] {
        double least = std::numeric_limits<double>::max();
        for (int spell = 0; spell < 6; ++spell) {
            mix.clear();
            run_seconds(0.5);
            least = std::min(least, mix.level());
        }
        return least;
    };
    ASSERT_TRUE(start_flight("", "-dev:nul -mission:first"));
    tap(Key::E);
    run_seconds(14.0);
    tap(Key::H);
    press(Key::W);
    run_seconds(6.0);
    release(Key::W);
    run_seconds(3.0);
    ASSERT_TRUE(player_heli_object()->engines_running());
    const double hover = steady_level();

    press(Key::Up);
    run_until([] { return vec3_length(player_heli_object()->velocity) > 70.0f; }, 20.0);
    const double fast = steady_level();
    release(Key::Up);
    EXPECT_GT(fast, 1.1 * hover);
    EXPECT_EQ(test_reports(), 0u);
}

using SoundFile = GameTest;

TEST_F(SoundFile, ABrokenOneStopsTheStart)
{
    write_user_file("data/eng/eng/sound.dat", stoken_wrap_text("comment ( ) KR_Doppler ( 1 )"));
    EXPECT_FALSE(start_flight());
}

TEST_F(SoundFile, IsNotNeededWithoutSound)
{
    write_user_file("data/eng/eng/sound.dat", "");
    ASSERT_TRUE(start_flight(GENERATOR, "-noterrain -dev:nul -no_sound"));
    EXPECT_EQ(sound_start_voice_3d({}, {.sample = sound_effect(FX_RAIN)}), GameVoice::None);
    EXPECT_EQ(test_reports(), 0u);
}

}  // namespace
