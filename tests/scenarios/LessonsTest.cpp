// Every lesson flown to its end by keys, as a pupil would fly it, following what the instructor shows on the message
// line; the weapons' lessons strike their targets with the player's own weapons, as the winning tests do. A lesson that
// is over is left with Escape at once, with no question. The lesson counts only once the program has ended well: the
// next run opens the next lesson, and a crash counts for nothing.
#include <functional>

#include "SDK/Input/InputMap.h"
#include "Source/App/MissionWorld.h"
#include "Source/App/Modes.h"
#include "Source/Audio/Radio.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Weapons/Launch.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/Tutorial/Runner.h"
#include "Source/Tutorial/Tutor.h"
#include "Source/View/MessageLine.h"
#include "Source/World/Ground.h"
#include "Source/World/WorldSymbols.h"
#include "tests/Support/Game.h"
#include "tests/Support/KeyboardPilot.h"
#include "tests/Support/Mix.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"

namespace {

constexpr double STEP_LIMIT = 120;                        // seconds that a pupil may take over one step of a lesson
constexpr float FIRING_RANGE = 250, FIRING_HEIGHT = 150;  // metres from the target, and above it
constexpr float TRANSIT_HEIGHT = 35;                      // metres above the ground, clear of the woods

sHelis& heli()
{
    return *player_heli_object();
}

Vec3 place_of(std::string_view name)
{
    const sWorld* object = world_object(world_find_object(name));
    return object ? object->position : Vec3{};
}

Vec3 waypoint(i32 number)
{
    float bearing = 0, distance = 0;
    handle_send(player_heli, Get_Wpt_Info, &bearing, &distance, number);
    return heli().position + Vec3{std::sin(bearing), 0, std::cos(bearing)} * distance;
}

// A place so far ahead on the heading, for the pilot to fly at about that many metres a second.
Vec3 ahead(float heading_degrees, float speed)
{
    const float radians = heading_degrees / DEGREES_PER_RADIAN<float>;
    return heli().position + Vec3{std::sin(radians), 0, std::cos(radians)} * (speed / 0.16f);
}

// Pointing from the one place at the other, for the rockets, which fly where they point.
Mat34 aimed_at(const Vec3& from, const Vec3& to)
{
    const Vec3 forward = vec3_normalize(to - from);
    const Vec3 right = vec3_normalize(vec3_cross(AXIS_Y, forward));
    return {{right, vec3_cross(forward, right), forward}, from};
}

class Lessons : public GameTest, public testing::WithParamInterface<int> {
protected:
    bool start_lesson(int lesson)
    {
        frame_time = 0.1;
        return start(fmt::format("-skipgui -nomovie -appstop -no_sound -dev:nul -world:belworld -area:bel "
                                 "-mission:trn{}",
                                 lesson))
               && run_frames(2) && mission_load_all_tiles();
    }

    static bool says(std::string_view words) { return message_line_text().starts_with(words); }

    // Runs the frames until the instructor says it, doing `each` every frame.
    bool until_told(std::string_view words, const auto& each)
    {
        const bool told = run_until(
            [&] {
                each();
                return says(words);
            },
            STEP_LIMIT);
        EXPECT_TRUE(told) << "waited for \"" << words << "\", it says \"" << message_line_text()
                          << "\"; the helicopter " << (heli().is_alive() ? "flies" : "is down") << " at "
                          << heli().position.x << ", " << heli().position.z << ", " << heli().height() << " m up";
        return told;
    }
    bool until_told(std::string_view words)
    {
        return until_told(words, [] {});
    }

    // At a height as the pupil reads it on the head-up display, which measures from the skids.
    void hover(const Vec3& place, float height, std::optional<Vec3> facing = {})
    {
        pilot.steer(place, height - heli().landing_offset.height, facing.value_or(place));
    }

    bool take_off_after_the_engines() { return until_told("The engines are starting") && run_seconds(1); }

    // From above and beside it, with the heaviest of the weapons that hurt it, as often as it takes.
    bool strike(std::string_view name)
    {
        const Handle target = world_find_object(name);
        for (int shot = 0; shot < 12 && world_object(target) && world_object(target)->is_alive(); ++shot) {
            const sWeaponSlot* chosen = nullptr;
            for (const sWeaponSlot& slot : weapon_system_object(heli().weapon_system)->slots()) {
                const sWeaponType* type = weapon_type_get(slot.type);
                if (type && slot.shots_carried > 0
                    && weapon_effective_against(slot.type, object_get_common_type(target))
                    && (!chosen || type->damage > weapon_type_get(chosen->type)->damage))
                    chosen = &slot;
            }
            if (!chosen)
                return false;
            const Vec3 at = place_of(name);
            const Vec3 away = vec3_normalize(Vec3{heli().position.x - at.x, 0, heli().position.z - at.z});
            const float range = std::clamp(FIRING_RANGE, weapon_type_get(chosen->type)->min_range,
                                           weapon_type_get(chosen->type)->max_range);
            const Vec3 from = at + away * range + Vec3{0, FIRING_HEIGHT, 0};
            const Handle projectile =
                weapon_launch(player_heli, from, aimed_at(from, at), target, chosen->type, true, 0);
            run_until([&] { return keep_flying(), !world_object(projectile); }, 30);
            run_until([&] { return keep_flying(), false; }, 0.2);
        }
        return !world_object(target) || !world_object(target)->is_alive();
    }

    // The program ends, and starts again: what the record says then.
    // Straight to the front end, which no visit from the flight holds open, and the lesson is put away.
    bool escape_leaves_at_once()
    {
        pilot.let_go();
        if (!tutorial_lesson_over())
            return false;
        tap(Key::Escape);
        return run_until([] { return game_get_mode() == GameMode::FrontEnd; }, 2)
               && gui_flight_request == FlightRequest::None && !tutor_object;
    }

    bool kept_after_a_restart(int lesson)
    {
        pilot.let_go();
        stop();
        return start("-nomovie -dev:nul -noterrain") && tutorial_is_complete(lesson);
    }

    // Each lesson flown as its lines ask, from the pad where it starts.
    void fly_lesson(int lesson);
    void climb_to_a_hover(const Vec3& pad);
    void turn_on_the_pedals(const Vec3& pad);
    void fly_forwards_and_turn(const Vec3& pad);
    void land_on_the_gear(const Vec3& pad);
    void fly_the_waypoints(const Vec3& pad);
    void strike_the_targets();
    void strike_with_the_gunner(const Vec3& pad);

    KeyboardPilot pilot;
    std::function<void()> keep_flying = [] {};
};

void Lessons::fly_lesson(int lesson)
{
    const Vec3 pad = heli().position;
    switch (lesson) {
    case 1: return climb_to_a_hover(pad);
    case 2: return turn_on_the_pedals(pad);
    case 3: return fly_forwards_and_turn(pad);
    case 4: return land_on_the_gear(pad);
    case 5: return fly_the_waypoints(pad);
    case 6: return strike_the_targets();
    default: return strike_with_the_gunner(pad);
    }
}

void Lessons::climb_to_a_hover(const Vec3& pad)
{
    ASSERT_TRUE(until_told("Press E to start the engines"));
    tap(Key::E);
    ASSERT_TRUE(until_told("Hold W until TQ reads 85 %"));
    // Three metres high on the display, within the four that the lesson allows.
    ASSERT_TRUE(until_told("Lesson complete", [&] { hover(pad, 13); }));
}

void Lessons::turn_on_the_pedals(const Vec3& pad)
{
    ASSERT_TRUE(take_off_after_the_engines());
    ASSERT_TRUE(until_told("Pedals", [&] { hover(pad, 20); }));
    ASSERT_TRUE(until_told("Now hold A", [&] { hover(pad, 20, pad + Vec3{1000, 0, 0}); }));
    ASSERT_TRUE(until_told("Back to north", [&] { hover(pad, 20, pad + Vec3{-1000, 0, 0}); }));
    ASSERT_TRUE(until_told("Ease the lever down", [&] { hover(pad, 20, pad + Vec3{0, 0, 1000}); }));
    ASSERT_TRUE(until_told("Lesson complete", [&] { hover(pad, 5, pad + Vec3{0, 0, 1000}); }));
}

void Lessons::fly_forwards_and_turn(const Vec3& pad)
{
    ASSERT_TRUE(take_off_after_the_engines());
    ASSERT_TRUE(until_told("Up arrow", [&] { hover(pad, 30); }));
    ASSERT_TRUE(until_told("Turn right", [&] { hover(ahead(0, 20), 30); }));
    ASSERT_TRUE(until_told("Down arrow", [&] { hover(ahead(90, 20), 30); }));
    const Vec3 stop_at = heli().position;
    ASSERT_TRUE(until_told("Lesson complete", [&] { hover(stop_at, 30); }));
}

void Lessons::land_on_the_gear(const Vec3& pad)
{
    ASSERT_TRUE(take_off_after_the_engines());
    const Vec3 spot = waypoint(1);
    ASSERT_TRUE(run_until([&] { return hover(pad, 20), heli().position.y - heli().ground_height > 10; }, 60));
    tap(Key::G);
    ASSERT_TRUE(until_told("Lower the gear", [&] { hover(spot, TRANSIT_HEIGHT); }));
    tap(Key::G);
    ASSERT_TRUE(until_told("Lesson complete", [&] { hover(spot, 0); }));
}

void Lessons::fly_the_waypoints(const Vec3& pad)
{
    ASSERT_TRUE(take_off_after_the_engines());
    ASSERT_TRUE(until_told("Fly to the first", [&] { hover(pad, 25, waypoint(1)); }));
    ASSERT_TRUE(until_told("Now the second", [&] { hover(waypoint(1), TRANSIT_HEIGHT); }));
    ASSERT_TRUE(until_told("And the third", [&] { hover(waypoint(2), TRANSIT_HEIGHT); }));
    ASSERT_TRUE(until_told("Lesson complete", [&] { hover(waypoint(3), TRANSIT_HEIGHT); }));
}

void Lessons::strike_the_targets()
{
    ASSERT_TRUE(take_off_after_the_engines());
    ASSERT_TRUE(until_told("Press Backspace", [&] { hover(waypoint(1), 40); }));
    tap(Key::Backspace);
    ASSERT_TRUE(until_told("Enter: gun or rockets", [&] { hover(waypoint(1), 40); }));
    keep_flying = [this, at = heli().position] { hover(at, 40); };
    for (const char* target : {"Target1", "Target2", "Target3"})
        EXPECT_TRUE(strike(target)) << target;
    ASSERT_TRUE(until_told("Lesson complete", keep_flying));
}

void Lessons::strike_with_the_gunner(const Vec3& pad)
{
    ASSERT_TRUE(take_off_after_the_engines());
    ASSERT_TRUE(until_told("T: the gunner", [&] { hover(pad, 40, place_of("Tank1")); }));
    keep_flying = [this, pad] { hover(pad, 40); };
    for (const char* target : {"Tank1", "Tank2"})
        EXPECT_TRUE(strike(target)) << target;
    ASSERT_TRUE(until_told("Both tanks are burning", keep_flying));
}

}  // namespace

TEST_P(Lessons, AreFinishedByKeysAndOpenTheNextAfterARestart)
{
    const int lesson = GetParam();
    ASSERT_TRUE(start_lesson(lesson));
    ASSERT_TRUE(tutor_object);
    fly_lesson(lesson);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(heli().is_alive());
    EXPECT_TRUE(run_until([this] { return keep_flying(), tutorial_lesson_over(); }, STEP_LIMIT))
        << "the last has been said";
    EXPECT_TRUE(escape_leaves_at_once());
    EXPECT_EQ(test_reports(), 0u);
    if (lesson <= static_cast<int>(TUTORIAL_LESSONS)) {
        EXPECT_TRUE(kept_after_a_restart(lesson - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Lessons, testing::Range(1, 8),
                         [](const auto& row) { return fmt::format("trn{}", row.param); });

TEST_F(Lessons, ACrashCountsForNothingAndShootingAFriendEndsTheLesson)
{
    ASSERT_TRUE(start_lesson(1));
    fly_lesson(1);
    obj_send(heli(), MSG_HELIS_27, DeathKind::ShotDown);
    run_frames(3);
    EXPECT_TRUE(says("You are down. The lesson is over")) << "no instruction is left standing";
    EXPECT_TRUE(escape_leaves_at_once());
    EXPECT_FALSE(kept_after_a_restart(0));

    ASSERT_TRUE(start_lesson(6));
    ASSERT_TRUE(take_off_after_the_engines());
    ASSERT_TRUE(until_told("Enter: gun or rockets", [&] {
        hover(waypoint(1), 40);
        if (says("Press Backspace"))
            tap(Key::Backspace);
    }));
    keep_flying = [this, at = heli().position] { hover(at, 40); };
    EXPECT_TRUE(strike("Our lorry"));
    EXPECT_TRUE(until_told("You destroyed one of our own", keep_flying));
    EXPECT_TRUE(escape_leaves_at_once());
    EXPECT_FALSE(kept_after_a_restart(5));
}

// The instructor answers a pupil who climbs past the height that he asked for, lets him go on once he is back, and,
// when he drops the lever and falls, says why he is down.
TEST_F(Lessons, TheInstructorAnswersAnOvershootAndSaysWhyThePupilIsDown)
{
    ASSERT_TRUE(start_lesson(1));
    const Vec3 pad = heli().position;
    ASSERT_TRUE(until_told("Press E to start the engines"));
    tap(Key::E);
    ASSERT_TRUE(until_told("Hold W until TQ reads 85 %"));
    ASSERT_TRUE(until_told("Too high: tap S", [&] { hover(pad, 30); }));
    ASSERT_TRUE(until_told("Hold 10 metres", [&] { hover(pad, 13); }));
    ASSERT_TRUE(until_told("Too high: tap S", [&] { hover(pad, 40); }));
    pilot.let_go();
    press(Key::S);
    EXPECT_TRUE(run_until([] { return !heli().is_alive(); }, 30)) << "the lever right down";
    release(Key::S);
    run_frames(2);
    EXPECT_TRUE(says("You hit the ground sinking")) << message_line_text();
    EXPECT_TRUE(escape_leaves_at_once());
    EXPECT_EQ(test_reports(), 0u);
}

// A lesson's route ends in the open: the pupil who flies on to its last waypoint keeps his engines.
TEST_F(Lessons, ThePupilFliesOnPastTheRoutesLastWaypoint)
{
    ASSERT_TRUE(start_lesson(5));
    fly_lesson(5);
    ASSERT_FALSE(HasFatalFailure());
    const Vec3 last = waypoint(3);
    ASSERT_TRUE(run_until([&] { return hover(last, TRANSIT_HEIGHT), tutor_player_waypoint() < 0; }, 60))
        << "the route is flown to its end";
    run_until([&] { return hover(last, TRANSIT_HEIGHT), !heli().is_alive(); }, 20);
    EXPECT_TRUE(heli().is_alive());
    EXPECT_EQ(heli().engines.state, EngineState::Running);
    EXPECT_GT(heli().position.y - heli().ground_height, 20.0f);
}

// A lesson's script that says nothing, or says it wrongly, is named in the lessons' folder as the other reports name
// their folders, with one separator between two names.
TEST_F(Lessons, AnEmptyOrDamagedScriptIsNamedInTheLessonsFolder)
{
    const struct {
        std::string_view script, named;
    } cases[] = {
        {"", "the tutorial action file trn1.act in dir data\\eng\\training\\ holds no statement"},
        {"AT METHOD Highlihgt 1 2 TO tutor END\n", "(data\\eng\\training\\trn1.act, line 1)"},
    };
    for (const auto& row : cases) {
        write_user_file("data/eng/training/trn1.act", row.script);
        testing::internal::CaptureStderr();
        const bool started = start("-skipgui -nomovie -no_sound -dev:nul -noterrain -area:bel "
                                   "-world:belworld -mission:trn1")
                             && run_frames(2);
        const std::string said = testing::internal::GetCapturedStderr();
        remove_user_file("data/eng/training/trn1.act");
        EXPECT_TRUE(started);
        EXPECT_NE(said.find(row.named), std::string::npos) << "said: " << said;
    }
}

// The instructor is heard, the script waits until he has finished, and keypad / cuts him short.
TEST_F(Lessons, TheScriptWaitsUntilTheInstructorHasBeenHeard)
{
    MixRecorder mix;
    frame_time = 1.0 / 30;
    ASSERT_TRUE(start("-skipgui -nomovie -appstop -dev:nul -noterrain -area:bel -world:belworld -mission:trn1"));
    ASSERT_TRUE(run_frames(3));
    EXPECT_TRUE(handle_send(tutor_object, Playing_Sound));
    EXPECT_FALSE(iom_get_action_value("toggle_engines")) << "the engines wait for his words";
    tap(Key::E);
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(heli().engines.state, EngineState::Off) << "and so does their key";
    mix.clear();
    ASSERT_TRUE(run_seconds(1));
    EXPECT_GT(mix.level(), 100.0) << "he is heard";
    ASSERT_TRUE(run_until([] { return !handle_send(tutor_object, Playing_Sound); }, 15));
    EXPECT_GT(game_state.sim_time, 2.0f);
    EXPECT_TRUE(iom_get_action_value("toggle_engines"));

    tap(Key::E);
    ASSERT_TRUE(run_until([] { return handle_send(tutor_object, Playing_Sound); }, 2));
    const float speaking_since = game_state.sim_time;
    ASSERT_TRUE(run_frames(5));
    press(Key::PadDivide);
    ASSERT_TRUE(run_frames(2));
    EXPECT_FALSE(handle_send(tutor_object, Playing_Sound)) << "cut short";
    EXPECT_LT(game_state.sim_time - speaking_since, 1.0f);
    release(Key::PadDivide);
    EXPECT_EQ(test_reports(), 0u);
}
