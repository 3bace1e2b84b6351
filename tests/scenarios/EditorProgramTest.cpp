// The editor in a real Quelm program, on an X display of its own, driven by xdotool's keys and clicks and by a
// virtual joystick plugged into the program, and seen through its pictures and the missions that it saves.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <regex>
#include <thread>

#include <gtest/gtest.h>

#include "Platform/Files.h"
#include "Platform/Input.h"
#include "tests/Support/Sandbox.h"
#include "tests/Support/Tokens.h"
#include "tests/scenarios/NetworkPlayers.h"

namespace {

using namespace std::chrono_literals;

constexpr i16 LEVER_DOWN = 32767, LEVER_CLIMB = -20000, THROTTLE_FULL = -32767, THROTTLE_SHUT = 32767;
constexpr int THROTTLE = 2;  // the collective in a flight, the camera's speed in the editor
// Of the display: the ground below a sky that moves, whether the game fills the display or the editor's window
// stands in its middle; and a place for the pointer outside that window.
constexpr const char* GROUND = "[1024x300+0+468]";
constexpr sScreenPoint OUT_OF_THE_WAY = {1000, 8};

std::string read_file(const std::string& name)
{
    std::ifstream file(name);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Polls, since the program writes the file in its own time.
bool appears(const std::string& name, std::chrono::seconds within = 15s)
{
    for (const auto end = std::chrono::steady_clock::now() + within; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(200ms)) {
        if (std::filesystem::exists(name))
            return true;
    }
    return false;
}

// The height at which a saved mission puts the named object; NaN when it has none.
float saved_height(const std::string& mission, const std::string& name)
{
    const std::regex position("KR_ObjName \\( " + name + " \\)\\s*KR_Position \\( \\S+ (\\S+) ");
    std::smatch match;
    const std::string text = read_file(mission);
    return std::regex_search(text, match, position) ? std::stof(match[1]) : NAN;
}

// ImageMagick's count of the pixels that differ in that part of two pictures; or that differ by more than a shade, as
// a picture differs from itself seen through a dimmed dialog.
long pixels_changed(const std::string& first, const std::string& second, const std::string& part,
                    const std::string& fuzz = "0%")
{
    const sCommandResult result =
        run_command("compare -metric AE -fuzz " + fuzz + " '" + first + part + "' '" + second + part + "' null:");
    return std::strtol(result.output.c_str(), nullptr, 10);
}

// The editor's window stands in the middle of the display, and its dialogs in the middle of that. Below the middle
// it shows the ground, which stands still while the sky moves, and the lower half of every dialog.
constexpr const char* EDITOR_GROUND = "[640x240+192+384]";
constexpr long SETTLED = 60, CHANGED = 400;  // pixels: a blinking caret, and the least that a dialog's coming changes

// After `act`, the editor's window as it changed from `before` and then stood still, or only changed when the world
// flies on; empty when it never did. The pictures are taken until then, since a busy machine draws late.
std::string picture_after(const sNetPlayerProcess& game, const std::string& before, const std::function<void()>& act,
                          bool flies = false)
{
    constexpr auto within = 30s;
    act();
    const auto end = std::chrono::steady_clock::now() + within;
    bool changed = false;
    std::string previous;
    for (int poll = 0; std::chrono::steady_clock::now() < end; ++poll) {
        const std::string now = game.picture("poll-" + std::to_string(poll % 2) + ".png");
        changed = changed || pixels_changed(before, now, EDITOR_GROUND) > CHANGED;
        if (changed && (flies || (!previous.empty() && pixels_changed(previous, now, EDITOR_GROUND) < SETTLED)))
            return now;
        previous = now;
    }
    return "";
}

// A picture of the display once two taken one after the other show the same ground, in a file of that name in the
// player's folder; empty when it never stood still. A busy machine draws late, so the pictures are taken until then.
std::string still_picture(const sNetPlayerProcess& game, const std::string& name)
{
    const auto end = std::chrono::steady_clock::now() + 30s;
    std::string previous = game.picture(name + "-0.png");
    for (int poll = 1; std::chrono::steady_clock::now() < end; ++poll) {
        const std::string now = game.picture(name + "-" + std::to_string(poll % 2) + ".png");
        if (pixels_changed(previous, now, GROUND) == 0)
            return now;
        previous = now;
    }
    return "";
}

// The trace's word that the dialog of that title stands open and takes the keys: before it, what is typed or clicked
// for the dialog goes to whatever stands there.
std::string dialog_shown(const std::string& title)
{
    return "The editor shows the dialog <" + title + ">";
}

// Into the dialog that has the keyboard, then the key that ends it, pressed and let go at once as a hand types it: a
// dialog takes a key that stays down for one that the user holds to repeat, and a busy machine lets a held key up late.
void type_into_dialog(const sNetPlayerProcess& game, const std::string& text, const std::string& end = "Return")
{
    game.type(text, "");
    game.tap(end);
}

// Whether the display's ground comes to differ from that picture's in more than that many pixels.
bool ground_changes(const sNetPlayerProcess& game, const std::string& from, long least)
{
    for (const auto end = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < end;) {
        if (pixels_changed(from, game.picture("changing.png"), GROUND) > least)
            return true;
    }
    return false;
}

class EditorProgram : public testing::Test {
protected:
    void SetUp() override
    {
        if (!net_players_can_run())
            GTEST_SKIP() << "needs Xvfb and xdotool";
    }

    // Once the plug-in has loaded and the editor takes the keys.
    static bool enter(const sNetPlayerProcess& game)
    {
        return game.traces_after([&] { game.key("ctrl+shift+F11"); }, "The editor mode has begun");
    }

    static bool leave(const sNetPlayerProcess& game)
    {
        return game.traces_after([&] { game.key("ctrl+shift+F12"); }, "The flight mode has begun");
    }

    // Ctrl+S in the editor, the name typed into the dialog once it is open; the file's path, once it is there and the
    // box that says so has been closed, and the editor stands still again: keys that come while the box closes are
    // passed over, as the box's own are.
    static std::string save_mission(const sNetPlayerProcess& game, const std::string& name)
    {
        if (!game.traces_after([&] { game.key("ctrl+s"); }, dialog_shown("Save Editor File...")))
            return "";
        const bool told = game.traces_after([&] { type_into_dialog(game, name); }, dialog_shown("Editor Informaiton"));
        const std::string file = game.file("data/eng/" + name + ".mis");
        const bool closed =
            told && game.traces_after([&] { game.tap("Return"); }, "The editor closes the dialog <Editor Informaiton>");
        return closed && appears(file) && !still_picture(game, "saved").empty() ? file : "";
    }
};

}  // namespace

TEST_F(EditorProgram, AJoystickFliesTheHelicopterAndTheEditorsCamera)
{
    sNetPlayerProcess game("PILOT", {"-skipgui", "-nomovie", "-mission:first"}, "", true);
    ASSERT_TRUE(game.shows_window()) << game.log_end();
    ASSERT_TRUE(game.joystick().set_axis(THROTTLE, LEVER_DOWN));
    ASSERT_TRUE(enter(game)) << game.log_end();
    const std::string on_the_pad = save_mission(game, "pad");
    ASSERT_FALSE(on_the_pad.empty()) << game.log_end();
    ASSERT_TRUE(leave(game)) << game.log_end();

    // The engines, whose rotor is up to speed once they run; then the lever up, until it has climbed well clear.
    ASSERT_TRUE(game.traces_after([&] { game.key("e"); }, "The player's engines start")) << game.log_end();
    ASSERT_TRUE(game.traces("The player's engines run")) << game.log_end();
    game.joystick().set_axis(THROTTLE, LEVER_CLIMB);
    ASSERT_TRUE(game.traces("The player's helicopter climbs through 20 m", 120s)) << game.log_end();
    game.joystick().set_axis(THROTTLE, LEVER_DOWN);
    ASSERT_TRUE(enter(game)) << game.log_end();
    const std::string climbed = save_mission(game, "climbed");
    ASSERT_FALSE(climbed.empty()) << game.log_end();
    EXPECT_GT(saved_height(climbed, "Player"), saved_height(on_the_pad, "Player") + 5) << "the lever lifted it";

    // The world stands still, and so does the camera until the throttle moves it; once the throttle is shut, the
    // camera stops.
    game.point(OUT_OF_THE_WAY);
    const std::string resting = still_picture(game, "resting");
    ASSERT_FALSE(resting.empty()) << "the world stands still";
    EXPECT_EQ(pixels_changed(resting, game.picture("still.png"), GROUND), 0);
    game.joystick().set_axis(THROTTLE, THROTTLE_FULL);
    const bool flew = ground_changes(game, resting, 10000);
    game.joystick().set_axis(THROTTLE, THROTTLE_SHUT);
    EXPECT_TRUE(flew) << "the camera flew";
    const std::string stopped = still_picture(game, "stopped");
    EXPECT_FALSE(stopped.empty()) << "and stopped";
    EXPECT_GT(pixels_changed(resting, stopped, GROUND), 10000);
    EXPECT_TRUE(game.running()) << game.log_end();
}

// Each start loads the mission that the last one saved, and its objectives, which the save takes along. The world
// stands still in the flight too, so that what the editor saves is what was loaded.
TEST_F(EditorProgram, AMissionSavedLoadedAndSavedAgainKeepsItsBytes)
{
    std::vector<std::string> logs;
    const auto load_and_save = [&](const std::string& mission, const std::string& name) {
        const sNetPlayerProcess game("PILOT", {"-skipgui", "-nomovie", "-noupdate", "-mission:" + mission});
        if (!game.shows_window() || !enter(game))
            return std::string();
        const std::string saved = save_mission(game, name);
        logs.push_back(game.log());
        return saved;
    };
    const std::string once = load_and_save("first", "once");
    ASSERT_FALSE(once.empty());
    const std::string twice = load_and_save("once", "twice");
    ASSERT_FALSE(twice.empty());
    const std::string text = read_file(once);
    EXPECT_NE(text.find("KR_ObjName ( Player )"), std::string::npos);
    EXPECT_EQ(read_file(twice), text);

    const std::string objectives = read_file(files_game_folder() + "/data/eng/first.sco");
    ASSERT_NE(objectives.find("DESCRIPTION"), std::string::npos);
    EXPECT_EQ(read_file(once.substr(0, once.size() - 4) + ".sco"), objectives);
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[1].find("no file"), std::string::npos) << "the saved mission flies with its objectives";
}

namespace {

constexpr sScreenPoint VIEW_MIDDLE = {512, 384}, DRAG_BY = {60, 0};

// Three kinds of the create dialog, by their places in the list that drops below its type's box; and the rows of the
// object list.
enum class Kind { World, Gralls, Helicopter };
constexpr int TYPE_ITEM[] = {0, 2, 6};
constexpr sScreenPoint TYPE_COMBO = {630, 304}, FIRST_OBJECT_ROW = {420, 276}, FIRST_ORDER_TYPE = {440, 332};
constexpr int HALT = 3, WAIT = 4;
constexpr int ROW_HEIGHT = 18;

sScreenPoint type_item(int item)
{
    return {TYPE_COMBO.x - 30, TYPE_COMBO.y + ROW_HEIGHT * (item + 1) + 6};
}

sScreenPoint object_row(int row)
{
    return {FIRST_OBJECT_ROW.x, FIRST_OBJECT_ROW.y + ROW_HEIGHT * row};
}

// The list of order types, of a squad's or of a waypoint's.
sScreenPoint order_type(int row)
{
    return {FIRST_ORDER_TYPE.x, FIRST_ORDER_TYPE.y + ROW_HEIGHT * row};
}

// A mission of the player's helicopter, parked on the pad of the base, to which the editor adds the rest. The world
// flies for some seconds before the editor stops it, in which the helicopter must stay on its wheels where the load
// stood it, or the second save would differ from the first by how far it sank.
constexpr const char* PARKED_PLAYER =
    "KR_WorldFile ( KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( Player ) KR_Shape ( skarn.s ) "
    "KR_Position ( -4200 30 -4800 ) KR_Direction ( 0 0 0 ) KR_Common ( KR_Common_Category ( VORLAK ) "
    "KR_Side ( FRIENDLY ) ) ) ) KR_Weapon_System ( Anti-Armor ) ) ) )";
constexpr auto PARKED_FLIGHT = 5s;

// Where the saved mission puts the named object, and its direction (pitch, yaw); empty when it has no such object.
std::vector<float> saved_placement(const std::string& text, const std::string& name)
{
    const std::regex placement("KR_ObjName \\( " + name
                               + " \\)\\s*KR_Position \\( (\\S+) (\\S+) (\\S+) \\)\\s*KR_Direction \\( (\\S+) (\\S+) ");
    std::smatch match;
    if (!std::regex_search(text, match, placement))
        return {};
    std::vector<float> values;
    for (size_t i = 1; i < match.size(); ++i)
        values.push_back(std::stof(match[i]));
    return values;
}

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A user at the keyboard, who looks at the screen after each step. Each step's picture is kept in the player's folder,
// numbered, for a person to look at.
class Hands {
public:
    explicit Hands(sNetPlayerProcess& game) : game_(game) { last_ = game_.picture("step-00-start.png"); }

    // Does it, then waits for the editor's window to change and to stand still again, or only to change when the world
    // flies on; false when it never did.
    bool see(const std::string& step, const std::function<void()>& act, bool flies = false)
    {
        const std::string seen = picture_after(game_, last_, act, flies);
        if (!seen.empty())
            keep(seen, step);
        return !seen.empty();
    }

    // The same, once the dialog of that title has opened: what is typed or clicked for it then reaches it.
    bool opens(const std::string& step, const std::string& dialog, const std::function<void()>& act)
    {
        bool opened = false;
        return see(step, [&] { opened = game_.traces_after(act, dialog_shown(dialog)); }) && opened;
    }

    // Return for the dialog that has the keyboard, with the pointer out of the way first: once the last dialog has
    // closed, the editor looks where the pointer stands, and the ground's spinning mark would follow it there.
    bool answer(const std::string& step)
    {
        return see(step, [&] {
            game_.point(OUT_OF_THE_WAY);
            tap("Return");
        });
    }

    // A picture of the step as it stands, without waiting for a change.
    void look(const std::string& step) { keep(game_.picture("look.png"), step); }

    // One of the editor's own keys, which the game reads.
    void key(const std::string& keys) const { game_.key(keys); }
    // A key for the dialog that has the keyboard.
    void tap(const std::string& keys) const { game_.tap(keys); }
    // Puts the focus in the field of the access key and types over what it held.
    void retype(const std::string& access, const std::string& text) const
    {
        tap("alt+" + access);
        tap("ctrl+a");
        type_into_dialog(game_, text, "Tab");
    }
    // With the left button held, in five steps; with that key held too when one is named.
    void drag(sScreenPoint from, sScreenPoint by, const std::string& held = "") const
    {
        game_.point(from);
        if (!held.empty())
            game_.press(held);
        mouse("mousedown 1");
        for (int step = 1; step <= 5; ++step) {
            game_.point({from.x + by.x * step / 5, from.y + by.y * step / 5});
            std::this_thread::sleep_for(200ms);
        }
        mouse("mouseup 1");
        if (!held.empty())
            game_.release(held);
        std::this_thread::sleep_for(500ms);
    }

private:
    void keep(const std::string& picture, const std::string& step)
    {
        using std::filesystem::copy_options;
        last_ = game_.file(numbered(step));
        std::filesystem::copy_file(picture, last_, copy_options::overwrite_existing);
        if (const char* folder = std::getenv("QUELM_EDITOR_PICTURES"))  // for a person to look at
            std::filesystem::copy_file(last_, std::filesystem::path(folder) / std::filesystem::path(last_).filename(),
                                       copy_options::overwrite_existing);
    }
    std::string numbered(const std::string& step)
    {
        const std::string number = std::to_string(++steps_);
        return "step-" + std::string(2 - std::min<size_t>(2, number.size()), '0') + number + "-" + step + ".png";
    }
    void mouse(const std::string& command) const
    {
        run_command("DISPLAY=:" + std::to_string(game_.display()) + " xdotool " + command);
    }

    sNetPlayerProcess& game_;
    std::string last_;
    int steps_ = 0;
};

// The type from its list by clicks, whose first template the dialog then offers; the count typed, and 20 m for the
// spacing of several, or for one, whose spacing is disabled, its distance from the camera.
bool place_objects(const sNetPlayerProcess& game, Hands& hands, Kind kind, const std::string& count)
{
    hands.key("F2");
    hands.key("F1");  // the select tool, which empties the selection
    hands.key("F5");
    const bool placed = hands.opens("create-dialog", "Create New Objects", [&] { game.click(VIEW_MIDDLE); })
                        && hands.see("type-list", [&] { game.click(TYPE_COMBO); })
                        && hands.see("type-chosen", [&] { game.click(type_item(TYPE_ITEM[static_cast<int>(kind)])); })
                        && hands.see("placed", [&] {
                               hands.retype("n", count);
                               hands.retype(count == "1" ? "i" : "d", "20");
                               game.point(OUT_OF_THE_WAY);  // where the ground's spinning mark does not follow it
                               hands.tap("Return");
                           });
    return placed && !game.traces(dialog_shown("Editor Error"), 0ms);  // which refuses a count or a distance
}

}  // namespace

// The whole of the editor's work by a user's keys and clicks, in a mission of the player's parked helicopter: three
// kinds of object placed, all named, two tanks made a squad with an order and then moved and turned, a helicopter made
// a group with a route and a wait, the mission saved and flown; then the next start loads it, finds it as it was and
// saves it to the same bytes.
TEST_F(EditorProgram, AMissionIsMadeSavedFlownLoadedAndSavedAgainByAUsersKeysAndClicks)
{
    write_token_text(net_player_folder("PILOT") + "/data/eng/parked.mis", PARKED_PLAYER, 'w', '1');
    std::string made;
    {
        sNetPlayerProcess game("PILOT", {"-skipgui", "-nomovie", "-mission:parked"}, "", true);
        ASSERT_TRUE(game.shows_window()) << game.log_end();
        ASSERT_TRUE(game.joystick().set_axis(THROTTLE, THROTTLE_SHUT));
        game.key("F2");  // the chase view, from which the editor's camera looks down on the pad
        std::this_thread::sleep_for(PARKED_FLIGHT);
        Hands hands(game);
        bool entered = false;
        ASSERT_TRUE(hands.see("editor", [&] { entered = enter(game); }) && entered) << game.log_end();
        // Forwards a little on the joystick's throttle, and stopped, still above the ground that it looks down on.
        ASSERT_TRUE(hands.see("camera-flown", [&] {
            game.point(OUT_OF_THE_WAY);
            game.joystick().set_axis(THROTTLE, THROTTLE_FULL);
            std::this_thread::sleep_for(50ms);
            game.joystick().set_axis(THROTTLE, THROTTLE_SHUT);
        }));

        const auto place = [&](Kind kind, const std::string& count) { return place_objects(game, hands, kind, count); };
        // Names each of the selected objects in the list, in its order.
        const auto name = [&](const std::vector<std::string>& names) {
            if (!hands.opens("object-list", "Dialog", [&] { hands.key("c"); }))
                return false;
            for (size_t row = 0; row < names.size(); ++row) {
                if (!hands.opens("name-entry", "Name",
                                 [&] {
                                     game.click(object_row(static_cast<int>(row)));
                                     hands.tap("alt+e");
                                 })
                    || !hands.see("name-typed", [&] {
                           hands.tap("ctrl+a");
                           type_into_dialog(game, names[row]);
                       }))
                    return false;
            }
            return hands.answer("named");
        };

        ASSERT_TRUE(place(Kind::Gralls, "2"));
        ASSERT_TRUE(name({"Alpha", "Bravo"}));
        ASSERT_TRUE(hands.opens("squad", "Dialog", [&] { hands.key("g"); }));
        ASSERT_TRUE(hands.opens("squad-orders", "Dialog", [&] { hands.tap("alt+o"); }));
        ASSERT_TRUE(hands.opens("order-types", "Orders", [&] { hands.tap("alt+a"); }));
        ASSERT_TRUE(hands.opens("halt-order", "Sarge Order", [&] {
            game.click(order_type(HALT));
            hands.tap("Return");
        }));
        for (const char* level : {"squad-orders-done", "squad-done", "squad-made"})
            ASSERT_TRUE(hands.answer(level)) << level;
        // The squad's tanks, still selected, slid aside on the ground and turned about their middle.
        hands.key("F2");
        hands.drag(VIEW_MIDDLE, DRAG_BY, "ctrl");
        hands.look("moved");
        hands.key("F3");
        hands.drag({VIEW_MIDDLE.x + DRAG_BY.x, VIEW_MIDDLE.y}, {100, 0});
        hands.look("turned");

        ASSERT_TRUE(place(Kind::Helicopter, "1"));
        ASSERT_TRUE(name({"Hawk"}));
        ASSERT_TRUE(hands.opens("heli-group", "Edit Heli Group", [&] { hands.key("h"); }));
        ASSERT_TRUE(hands.opens("route", "Edit Waypoints", [&] { hands.tap("alt+w"); }));
        for (int waypoint = 0; waypoint < 2; ++waypoint) {
            ASSERT_TRUE(hands.opens("waypoint", "Edit Waypoint", [&] { hands.tap("alt+a"); }));
            if (waypoint == 1) {
                ASSERT_TRUE(hands.opens("order-types", "Select New Order Type", [&] { hands.tap("alt+a"); }));
                ASSERT_TRUE(hands.opens("wait-order", "Edit Wait Order", [&] {
                    game.click(order_type(WAIT));
                    hands.tap("Return");
                }));
                ASSERT_TRUE(hands.see("wait-done", [&] {
                    hands.retype("t", "30");
                    hands.tap("Return");
                }));
            }
            ASSERT_TRUE(hands.see("waypoint-done", [&] { hands.tap("Return"); }));
        }
        for (const char* level : {"route-done", "group-made"})
            ASSERT_TRUE(hands.answer(level)) << level;

        ASSERT_TRUE(place(Kind::World, "1"));
        ASSERT_TRUE(name({"Beacon"}));

        made = save_mission(game, "made");
        hands.look("saved");
        ASSERT_FALSE(made.empty()) << game.log_end();
        ASSERT_TRUE(hands.see(
            "flying", [&] { game.key("ctrl+shift+F12"); }, true))
            << game.log_end();
        std::this_thread::sleep_for(5s);
        hands.look("flown");
        EXPECT_TRUE(game.running()) << game.log_end();
    }
    // What was saved: the names, the tanks 20 m apart in their squad, moved aside together and turned a quarter of a
    // half turn, the parked helicopter on its wheels as high as the placed one, the squad's order, and the group's two
    // waypoints with the wait at the second.
    const std::string text = read_file(made);
    const std::vector<float> alpha = saved_placement(text, "Alpha"), bravo = saved_placement(text, "Bravo"),
                             hawk = saved_placement(text, "Hawk"), beacon = saved_placement(text, "Beacon"),
                             player = saved_placement(text, "Player");
    ASSERT_TRUE(!alpha.empty() && !bravo.empty() && !hawk.empty() && !beacon.empty() && !player.empty()) << text;
    // Their ring stands in the plane of the camera, which looks a little down: from above they are a little closer.
    const float apart = std::hypot(alpha[0] - bravo[0], alpha[2] - bravo[2]);
    EXPECT_TRUE(apart > 17.0f && apart < 20.01f) << apart;
    const float middle_x = (alpha[0] + bravo[0]) / 2, middle_z = (alpha[2] + bravo[2]) / 2;
    EXPECT_GT(std::hypot(middle_x - hawk[0], middle_z - hawk[2]), 1.0f)
        << "placed where the helicopter was, then moved";
    for (const std::vector<float>* tank : {&alpha, &bravo})
        EXPECT_NEAR(std::remainder((*tank)[4] - hawk[4], 2 * std::numbers::pi), PI / 4, 0.05f);
    EXPECT_EQ(beacon[4], hawk[4]);
    EXPECT_EQ(player[1], hawk[1]);
    EXPECT_EQ(occurrences(text, "KR_GroupName ( squad1 )"), 2u);
    EXPECT_EQ(occurrences(text, "KR_GroupName ( Group1 )"), 1u);
    const size_t squad = text.find("KR_ObjName ( squad1 )"), group = text.find("KR_ObjName ( Group1 )");
    ASSERT_TRUE(squad != std::string::npos && group != std::string::npos) << text;
    EXPECT_NE(text.find("KR_Order", squad), std::string::npos);
    const std::string route = text.substr(group);
    EXPECT_EQ(occurrences(route, "KR_WayPoint ("), 2u) << route;
    EXPECT_GT(route.find("KR_Wait_For_Period ( 30 )"), route.rfind("KR_WayPoint (")) << route;

    sNetPlayerProcess game("PILOT", {"-skipgui", "-nomovie", "-noupdate", "-mission:made"});
    ASSERT_TRUE(game.shows_window()) << game.log_end();
    Hands hands(game);
    bool entered = false;
    ASSERT_TRUE(hands.see("editor-again", [&] { entered = enter(game); }) && entered) << game.log_end();
    const std::string again = save_mission(game, "again");
    hands.look("saved-again");
    ASSERT_FALSE(again.empty()) << game.log_end();
    EXPECT_EQ(read_file(again), text);
}

// On a machine without a joystick the keypad flies the editor's camera, tapped as a hand taps it; two tanks are placed
// and saved, and the next start flies that mission. A save that fails on the way says so over the world, with no
// picture of the save dialog left under its message.
TEST_F(EditorProgram, WithoutAJoystickTheKeypadFliesTheCameraAndTheTanksItPlacesAreSavedAndFlown)
{
    if (!controllers_attached(DeviceType::Joystick).empty())
        GTEST_SKIP() << "this machine has a joystick";
    write_token_text(net_player_folder("PILOT") + "/data/eng/parked.mis", PARKED_PLAYER, 'w', '1');
    std::string saved;
    {
        sNetPlayerProcess game("PILOT", {"-skipgui", "-nomovie", "-mission:parked"});
        ASSERT_TRUE(game.shows_window()) << game.log_end();
        game.key("F2");  // the chase view, from which the editor's camera looks down on the pad
        std::this_thread::sleep_for(PARKED_FLIGHT);
        Hands hands(game);
        bool entered = false;
        ASSERT_TRUE(hands.see("editor", [&] { entered = enter(game); }) && entered) << game.log_end();
        game.point(OUT_OF_THE_WAY);
        // Turned round to the right, a third of a right angle a tap, and a little forwards, still above the pad.
        ASSERT_TRUE(hands.see("keypad-turned", [&] {
            for (int tap = 0; tap < 3; ++tap)
                hands.tap("KP_6");
        })) << "the camera turned";
        ASSERT_TRUE(hands.see("keypad-forward", [&] { hands.tap("KP_Add"); })) << "and flew forwards";
        ASSERT_TRUE(place_objects(game, hands, Kind::Gralls, "2")) << game.log_end();
        saved = save_mission(game, "keytanks");
        ASSERT_FALSE(saved.empty()) << game.log_end();
        std::filesystem::create_directories(game.file("data/eng/blocked.mis"));  // where no file can go
        // Keys that come as the message before closes are passed over, as the dialog's own are: so Ctrl+S again.
        ASSERT_TRUE(game.traces_after_tries([&] { game.key("ctrl+s"); }, dialog_shown("Save Editor File..."), 3));
        const std::string dialog = still_picture(game, "dialog");
        ASSERT_FALSE(dialog.empty());
        ASSERT_TRUE(game.traces_after([&] { type_into_dialog(game, "blocked"); }, dialog_shown("Editor Error")));
        hands.look("failed-save");
        // Where the save dialog's type and buttons stood, beside the message, the world shows again.
        EXPECT_GT(pixels_changed(dialog, game.picture("failed.png"), "[135x46+545+489]", "15%"), CHANGED);
        ASSERT_TRUE(game.traces_after([&] { game.tap("Return"); }, "The editor closes the dialog <Editor Error>"));
        ASSERT_TRUE(leave(game)) << game.log_end();
    }
    const std::string text = read_file(saved);
    EXPECT_EQ(occurrences(text, "KR_Grall ("), 2u) << text;

    sNetPlayerProcess game("PILOT", {"-skipgui", "-nomovie", "-mission:keytanks"});
    ASSERT_TRUE(game.shows_window()) << game.log_end();
    ASSERT_TRUE(game.traces("The flight mode has begun")) << game.log_end();
    Hands hands(game);
    std::this_thread::sleep_for(5s);
    hands.look("keytanks-flown");
    EXPECT_TRUE(game.running()) << game.log_end();
}
