// The editor in a flight, driven by keys, the mouse and a virtual joystick, with a small plug-in whose dialogs the
// test answers.
#include <cstring>
#include <functional>

#include "Platform/Input.h"
#include "Platform/Library.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Texture.h"
#include "Source/Editor/Commands.h"
#include "Source/Editor/EditorCallbacks.h"
#include "Source/Editor/EditorHost.h"
#include "Source/Editor/EditorIni.h"
#include "Source/Editor/EditorKeys.h"
#include "Source/Editor/EditorLibrary.h"
#include "Source/Editor/EditorMode.h"
#include "Source/Editor/Groups.h"
#include "Source/Editor/Selection.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/GroupInfo.h"
#include "Source/Mission/OrderInfo.h"
#include "Source/Mission/RallyPoint.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Gunnery/Sensors.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/View/Camera.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Display.h"
#include "tests/Support/Game.h"
#include "tests/Support/Joystick.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"

namespace {

std::string plugin(std::string_view variant)
{
    return std::string(TEST_EDITOR_PLUGINS) + "/test_editor_" + std::string(variant) + ".so";
}

using Answer = std::function<int(EditorCommand command, std::intptr_t arg, std::intptr_t arg2)>;
Answer answer;
std::vector<EditorCommand> asked;

int answer_dialog(u32 command, std::intptr_t arg, std::intptr_t arg2)
{
    asked.push_back(static_cast<EditorCommand>(command));
    return answer ? answer(static_cast<EditorCommand>(command), arg, arg2) : 1;
}

const std::string HOUSES =
    "KR_Cultural ( KR_World ( KR_ObjName ( Barn ) KR_Shape ( house.s ) KR_Position ( 0 0 60 ) ) ) "
    "KR_Cultural ( KR_World ( KR_ObjName ( Mill ) KR_Shape ( house.s ) KR_Position ( 25 0 60 ) ) )";

class Editor : public GameTest {
protected:
    void SetUp() override
    {
        answer = nullptr;
        asked.clear();
        editor_mode.library_path = plugin("good");
    }

    void TearDown() override
    {
        editor_mode.library_path.clear();
        editor_mode.editor_display.reset();
    }

    static void chord(Key key)
    {
        press(Key::LeftCtrl);
        press(Key::LeftShift);
        tap(key);
        release(Key::LeftShift);
        release(Key::LeftCtrl);
    }

    // The plug-in answers through the test once it is loaded.
    bool enter()
    {
        chord(Key::F11);
        if (!run_frames(2) || game_get_mode() != GameMode::Editor)
            return false;
        using SetAnswerer = void (*)(int (*)(u32, std::intptr_t, std::intptr_t));
        const auto set =
            reinterpret_cast<SetAnswerer>(library_symbol(editor_library().module, "test_editor_set_answerer"));
        if (set)
            set(answer_dialog);
        return set != nullptr;
    }

    bool leave()
    {
        chord(Key::F12);
        return run_frames(2) && game_get_mode() == GameMode::Flight;
    }

    // The camera 40 metres over the hills, tilted down onto a slope, as a user who places objects there holds it.
    void look_down_on_the_hills()
    {
        const Vec3 position{-730, ground_height_at(-730, 65) + 40, 65}, angles{0.5f, 0.7f, 0};
        editor_cb_set_state(EDITOR_STATE_CAMERA_POSITION, reinterpret_cast<std::intptr_t>(&position));
        editor_cb_set_state(EDITOR_STATE_CAMERA_ORIENTATION, reinterpret_cast<std::intptr_t>(&angles));
        run_frames(2);
    }

    // The camera looks along world z from the origin, a little above the ground.
    void look_north()
    {
        const Vec3 position{0, 5, 0}, angles{0, 0, 0};
        editor_cb_set_state(EDITOR_STATE_CAMERA_POSITION, reinterpret_cast<std::intptr_t>(&position));
        editor_cb_set_state(EDITOR_STATE_CAMERA_ORIENTATION, reinterpret_cast<std::intptr_t>(&angles));
        run_frames(2);
    }

    // A left click on the pixel where the point is seen.
    void click_at(const Vec3& point)
    {
        const Vec2 at = camera_project(*main_camera_object()->camera, point);
        point_at(static_cast<int>(at.x), static_cast<int>(at.y));
        run_frames();
        tap(MouseButton::Left);
        run_frames(2);
    }

    static const sWorld& object(std::string_view name) { return *world_object(world_find_object(name)); }

    // A click on the named house, which becomes the selection.
    bool select_house(std::string_view name)
    {
        click_at(object(name).position + Vec3{0, 2, 0});
        return editor_selected_objects() == std::vector{world_find_object(name)};
    }

    // New objects of the pattern at the middle of the picture, which become the selection.
    std::vector<Handle> place(const std::string& name, u32 type, u32 count, bool turned_as_the_camera = false)
    {
        Answer kept = std::move(answer);
        answer = [&](EditorCommand command, std::intptr_t arg, std::intptr_t) {
            if (command == EditorCommand::CreateObjects) {
                auto& dialog = *reinterpret_cast<sEditorCreateDialog*>(arg);
                dialog.object_type = static_cast<i32>(type);
                std::strncpy(dialog.reference_name, name.c_str(), sizeof dialog.reference_name - 1);
                dialog.count = count;
                dialog.spacing = 10;
                dialog.camera_distance = 50;
                dialog.layout_axis = dialog.orientation_axis = 3;
                dialog.orientation_camera_relative = turned_as_the_camera;
            }
            return 1;
        };
        tap(Key::F1);
        tap(Key::F5);
        run_frames();
        point_at(320, 240);
        run_frames();
        tap(MouseButton::Left);  // a quick click: its press and release fall in one frame
        run_frames(2);
        answer = std::move(kept);
        return editor_selected_objects();
    }

    // Ctrl+S, which asks the plug-in's dialog for a name.
    void press_save_key()
    {
        press(Key::LeftCtrl);
        run_frames();
        tap(Key::S);
        run_frames(2);
        release(Key::LeftCtrl);
    }

    // Ctrl+S, the plug-in's dialog answered with the name; what the file holds.
    std::string save(const char* name)
    {
        answer = [name](EditorCommand command, std::intptr_t arg, std::intptr_t size) {
            if (command == EditorCommand::SaveMission)
                std::strncat(reinterpret_cast<char*>(arg), name, static_cast<size_t>(size) - std::strlen(name) - 1);
            return 1;
        };
        press_save_key();
        return read_user_file(std::string("data/eng/") + name);
    }

    // The saved mission flown by a new start, which saves it again at once in the editor.
    std::string load_and_save(const std::string& mission, const char* name)
    {
        write_user_file("data/eng/" + mission + ".sco", stoken_wrap_text(R"("NUM OBJECTIVES" 0 "Disaster Score" 0 1
            "Failure Score" 1 2 "Success Score" 2 3 "Victory Score" 3 4 "Experience Threshold" 0)"));
        if (!start("-skipgui -nomovie -noupdate -dev:nul -no_sound -world:test -mission:" + mission) || !run_frames()
            || !enter())
            return "";
        return save(name);
    }

    static size_t objects_in_world() { return world_db->actives.handles().size() + world_db->statics.handles().size(); }
};

}  // namespace

TEST_F(Editor, EntersStoppingTheWorldFliesFreeAndLeavesTwentyTimesWithNothingLeftOver)
{
    VirtualJoystick joystick(6);
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    const Handle highest = obj_table_highest_handle();
    const size_t names = world_symbol_count(), textures = texture_count();
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(enter()) << round;
        EXPECT_TRUE(library_is_loaded(plugin("good")));
        const float sim_time = game_state.sim_time;
        const Vec3 start = main_camera_object()->position;
        joystick.set_axis(2, -32767);  // the throttle full forward
        run_seconds(1);
        joystick.set_axis(2, 32767);
        EXPECT_EQ(game_state.sim_time, sim_time) << "the world stands still";
        EXPECT_GT(vec3_length(main_camera_object()->position - start), 100.0f) << "the camera flies";
        ASSERT_TRUE(leave()) << round;
        EXPECT_FALSE(library_is_loaded(plugin("good"))) << "really unloaded";
    }
    EXPECT_EQ(obj_table_highest_handle(), highest);
    EXPECT_EQ(world_symbol_count(), names);
    EXPECT_EQ(texture_count(), textures);
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Editor, WorksInAWindowOfTheChosenModeAndLeavesTheDisplayAsItFoundIt)
{
    constexpr u32 WINDOW_KINDS = MODE_WINDOWED | MODE_FULL_SCREEN;
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    const sDisplayMode flight = *display_get_mode();
    ASSERT_EQ(flight.flags & WINDOW_KINDS, MODE_FULL_SCREEN);
    ASSERT_TRUE(enter());
    EXPECT_EQ(display_get_mode()->flags & WINDOW_KINDS, MODE_WINDOWED);
    EXPECT_EQ(display_get_mode()->width, flight.width);

    const sDeviceRequest large = {DEVICE_NUL, {MODE_WINDOWED, 800, 600, 16}};
    struct sCase {
        sDeviceRequest request;
        bool taken;
    } cases[] = {
        {{DEVICE_NUL, {MODE_FULL_SCREEN, 800, 600, 16}}, false},
        {{DEVICE_NUL | DEVICE_HAL2, {MODE_WINDOWED, 800, 600, 16}}, false},
        {{DEVICE_NUL, {MODE_WINDOWED, 800, 601, 20}}, false},  // no such depth: the mode that was stays
        {large, true},
    };
    for (const sCase& c : cases) {
        engine_last_error = 0;
        EXPECT_EQ(editor_set_display_mode(&c.request), c.taken) << c.request.mode.height;
        EXPECT_EQ(display_get_mode()->height, c.taken ? 600 : flight.height) << c.request.mode.height;
        EXPECT_EQ(engine_last_error == ERR_EDITOR_DISPLAY_REFUSED, c.request.mode.height == 600 && !c.taken);
    }
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(camera_get_params(*main_camera_object()->camera).viewport.width, 800) << "the camera fits the picture";

    ASSERT_TRUE(leave());
    EXPECT_EQ(display_get_mode()->flags, flight.flags);
    EXPECT_EQ(display_get_mode()->width, flight.width);
    ASSERT_TRUE(enter());
    EXPECT_EQ(display_get_mode()->width, 800) << "the choice is kept";
    ASSERT_TRUE(leave());
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Editor, APlugInThatIsMissingOrOfAnotherInterfaceIsRefusedAndTheFlightGoesOn)
{
    for (const std::string& path : {plugin("OTHER_STAMP"), plugin("nowhere")}) {
        ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
        editor_mode.library_path = path;
        const u32 reports = test_reports();
        chord(Key::F11);
        ASSERT_TRUE(run_frames(3));
        EXPECT_EQ(game_get_mode(), GameMode::Flight) << path;
        EXPECT_EQ(test_reports(), reports + 1) << "Could not load dynamic library";
        EXPECT_FALSE(editor_is_active());
        EXPECT_TRUE(run_frames(10));
        stop();
    }
}

// A plug-in whose tidy-up fails stays loaded, and the leave goes on all the same: the flight and its keys come back.
TEST_F(Editor, APlugInWhoseTidyUpFailsIsLeftAllTheSame)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    editor_mode.library_path = plugin("TIDYUP_FAILS");
    ASSERT_TRUE(enter());
    testing::internal::CaptureStderr();
    const bool left = leave();
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(left);
    EXPECT_FALSE(editor_is_active());
    EXPECT_NE(said.find("The editor could not be unloaded: it could not tidy up"), std::string::npos) << said;
    EXPECT_TRUE(library_is_loaded(plugin("TIDYUP_FAILS"))) << "kept, since it could not tidy up";
    tap(Key::P);
    run_frames(2);
    EXPECT_TRUE(game_state.paused) << "the flight's keys are bound again";
    std::string why;
    EXPECT_TRUE(editor_unload_library(why)) << why;
    EXPECT_FALSE(library_is_loaded(plugin("TIDYUP_FAILS")));
}

TEST_F(Editor, ObjectsAreSelectedMovedRotatedCreatedNamedDeletedAndTheMissionSaved)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_north();

    // Select, then drag on the plane that faces the camera.
    click_at(object("Barn").position + Vec3{0, 2, 0});
    ASSERT_EQ(editor_selected_objects(), std::vector{world_find_object("Barn")});
    tap(Key::F2);
    run_frames();
    const Vec3 before = object("Barn").position;
    const Vec2 at = camera_project(*main_camera_object()->camera, before);
    point_at(static_cast<int>(at.x), static_cast<int>(at.y));
    run_frames();
    press(MouseButton::Left);
    run_frames();
    point_at(static_cast<int>(at.x) + 40, static_cast<int>(at.y));
    run_frames(2);
    release(MouseButton::Left);
    run_frames();
    EXPECT_GT(object("Barn").position.x, before.x + 1.0f);
    EXPECT_NEAR(object("Barn").position.z, before.z, 0.01f) << "on the plane through it that faces the camera";

    // A hundred pixels to the right turn it a quarter of a half turn about world y.
    tap(Key::F3);
    run_frames();
    press(Key::ScrollLock);  // each object about itself
    release(Key::ScrollLock);
    press(MouseButton::Left);
    run_frames();
    for (int i = 0; i < 5; ++i) {
        move_mouse(20, 0);
        run_frames();
    }
    release(MouseButton::Left);
    run_frames();
    const Mat3& turned = object("Barn").matrix.rotation;
    EXPECT_NEAR(turned.forward.x, std::sin(PI / 4), 1e-3f);
    EXPECT_NEAR(vec3_dotf(turned.right, turned.up), 0.0f, 1e-5f);

    // Three tanks on a ring in front of the camera; they become the selection, and get names.
    answer = [](EditorCommand command, std::intptr_t arg, std::intptr_t) {
        if (command == EditorCommand::CreateObjects) {
            auto& dialog = *reinterpret_cast<sEditorCreateDialog*>(arg);
            dialog.object_type = 2;
            std::strcpy(dialog.reference_name, "Tank");
            dialog.count = 3;
            dialog.spacing = 10;
            dialog.camera_distance = 50;
            dialog.layout_axis = dialog.orientation_axis = 3;
        }
        if (command == EditorCommand::ObjectList) {
            int n = 0;
            for (sObjRefInfo& entry : *reinterpret_cast<EditorObjectList*>(arg))
                entry.name = "tank_" + std::to_string(n++);
        }
        return 1;
    };
    tap(Key::F1);  // which empties the selection
    tap(Key::F5);
    run_frames();
    point_at(320, 240);
    run_frames();
    press(MouseButton::Left);  // the create tool acts while the button is down
    run_frames();
    release(MouseButton::Left);
    run_frames();
    const std::vector<Handle> tanks = editor_selected_objects();
    ASSERT_EQ(tanks.size(), 3u);
    EXPECT_NEAR(vec3_length(world_object(tanks[0])->position - world_object(tanks[1])->position), 10.0f, 0.01f);
    EXPECT_EQ(editor_mode.state.tool, static_cast<i32>(EditorTool::Select));
    tap(Key::C);
    run_frames(2);
    for (int n = 0; n < 3; ++n)
        EXPECT_NE(world_find_object("tank_" + std::to_string(n)), 0u) << n;

    press(Key::T);  // onto the ground
    run_frames();
    release(Key::T);
    run_frames();
    EXPECT_EQ(world_object(tanks[0])->position.y, 0.0f);

    // Cancel in the name dialog changes nothing.
    answer = [](EditorCommand command, std::intptr_t arg, std::intptr_t) {
        if (command == EditorCommand::ObjectList)
            (*reinterpret_cast<EditorObjectList*>(arg))[0].name = "renamed";
        return 0;
    };
    tap(Key::C);
    run_frames(2);
    EXPECT_EQ(asked.back(), EditorCommand::ObjectList);
    EXPECT_EQ(world_find_object("renamed"), 0u);

    // The mill goes.
    answer = nullptr;
    click_at(object("Mill").position + Vec3{0, 2, 0});
    const Handle mill = world_find_object("Mill");
    ASSERT_EQ(editor_selected_objects(), std::vector{mill});
    press(Key::Delete);
    run_frames();
    release(Key::Delete);
    run_frames();
    EXPECT_EQ(world_find_object("Mill"), 0u);
    EXPECT_EQ(obj_get(mill), nullptr);

    // The new tanks go in the mission file, the houses' changes in the world file; then the flight goes on.
    answer = [](EditorCommand command, std::intptr_t arg, std::intptr_t size) {
        if (command != EditorCommand::SaveMission && command != EditorCommand::SaveWorld)
            return 1;  // the box that tells where the file went, whose text is no buffer to write a name in
        const char* name = command == EditorCommand::SaveMission ? "edited.mis" : "edited_world.dat";
        std::strncat(reinterpret_cast<char*>(arg), name, static_cast<size_t>(size) - std::strlen(name) - 1);
        return 1;
    };
    for (int file = 0; file < 2; ++file) {
        press(Key::LeftCtrl);
        run_frames();
        tap(Key::S);
        run_frames(2);  // the keys that a dialog saw are passed over
        release(Key::LeftCtrl);
        tap(Key::W);  // to the world file
        run_frames();
    }
    ASSERT_TRUE(user_file_exists("data/eng/edited.mis") && user_file_exists("data/eng/edited_world.dat"));
    ASSERT_TRUE(leave());
    const Vec3 moved = object("Barn").position;
    ASSERT_TRUE(run_frames(30));

    write_user_file("data/eng/edited.sco", stoken_wrap_text(R"("NUM OBJECTIVES" 0 "Disaster Score" 0 1
        "Failure Score" 1 2 "Success Score" 2 3 "Victory Score" 3 4 "Experience Threshold" 0)"));
    ASSERT_TRUE(start("-skipgui -nomovie -noterrain -dev:nul -no_sound -world:edited_world -mission:edited")
                && run_frames());
    EXPECT_NE(world_find_object("tank_2"), 0u);
    EXPECT_EQ(world_find_object("Mill"), 0u);
    EXPECT_NEAR(object("Barn").position.x, moved.x, 0.01f);

    // Loaded and saved again, the mission is the same to the byte.
    ASSERT_TRUE(enter());
    EXPECT_EQ(save("again.mis"), read_user_file("data/eng/edited.mis"));
    EXPECT_EQ(test_reports(), 0u);
}

// On hills, with the camera tilted down, as a user places them: each stands where a load would stand it, and finds
// what it refers to, so that the mission saved, loaded and saved again is the same to the byte.
TEST_F(Editor, PlacedObjectsStandAsLoadedOnesDoAndTheirMissionResavesToTheSameBytes)
{
    ASSERT_TRUE(start_flight(HOUSES, "-dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_down_on_the_hills();
    const std::vector<Handle> tanks = place("Tank", 2, 2, true);
    tap(Key::F2);  // away from the select tool, so that coming back to it empties the selection
    const std::vector<Handle> helis = place("Helicopter", 6, 1, true);
    ASSERT_EQ(tanks.size(), 2u);
    ASSERT_EQ(helis.size(), 1u);
    for (const Handle tank : tanks) {
        const sWorld& unit = *world_object(tank);
        Vec3 normal;
        EXPECT_EQ(unit.position.y, ground_height_at(unit.position.x, unit.position.z, &normal));
        const Mat3& m = unit.matrix.rotation;
        EXPECT_NEAR(vec3_dotf(m.up, normal), 1.0f, 1e-5f) << "upright on the slope";
        EXPECT_NEAR(vec3_dotf(m.right, m.forward), 0.0f, 1e-5f);
        EXPECT_NEAR(vec3_length(m.right), 1.0f, 1e-5f);
        EXPECT_NEAR(vec3_length(m.forward), 1.0f, 1e-5f);
    }
    const sHelis& heli = *heli_object(helis[0]);
    const float ground = ground_height_at(heli.position.x, heli.position.z);
    EXPECT_EQ(heli.ground_height, ground);
    EXPECT_EQ(heli.position.y, ground - heli.landing_offset.height) << "on its gear";
    EXPECT_EQ(heli.sensor, sensor_find_type(heli.type->sensor.view()));
    EXPECT_NE(heli.sensor, NO_SENSOR);

    const std::string once = save("placed.mis");
    ASSERT_NE(once.find("KR_Grunit"), std::string::npos);
    EXPECT_EQ(load_and_save("placed", "again.mis"), once);
    EXPECT_EQ(test_reports(), 0u);
}

// A tank and a helicopter on the hills, moved over the slope and turned by the arrow keys, stand where a load would
// stand them after every step: the tank on the ground along its slope, the helicopter on its gear.
TEST_F(Editor, MovedAndTurnedGroundUnitsAndHelicoptersStayOnTheGround)
{
    ASSERT_TRUE(start_flight(HOUSES, "-dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_down_on_the_hills();
    const std::vector<Handle> tanks = place("Tank", 2, 1, true);
    tap(Key::F2);
    const std::vector<Handle> helis = place("Helicopter", 6, 1, true);
    ASSERT_EQ(tanks.size(), 1u);
    ASSERT_EQ(helis.size(), 1u);
    const auto expect_standing = [&](const char* step) {
        const sWorld& tank = *world_object(tanks[0]);
        Vec3 normal;
        EXPECT_EQ(tank.position.y, ground_height_at(tank.position.x, tank.position.z, &normal)) << step;
        EXPECT_NEAR(vec3_dotf(tank.matrix.rotation.up, normal), 1.0f, 1e-5f) << step << ": along the slope";
        const sHelis& heli = *heli_object(helis[0]);
        EXPECT_EQ(heli.position.y, ground_height_at(heli.position.x, heli.position.z) - heli.landing_offset.height)
            << step << ": on its gear";
    };
    const auto hold = [this](Key key, std::initializer_list<Key> with) {
        for (const Key held : with)
            press(held);
        press(key);
        run_frames(30);
        release(key);
        for (const Key held : with)
            release(held);
        run_frames();
    };
    editor_selection_add({.kind = EditorPickKind::Object, .object = tanks[0], .ground_unit = true});
    const Vec3 before = world_object(tanks[0])->position;
    const float heli_before = world_object(helis[0])->matrix.rotation.forward.x;
    tap(Key::F2);
    hold(Key::Up, {Key::LeftShift});                 // up, which the ground takes back
    hold(Key::Up, {Key::LeftCtrl, Key::LeftShift});  // onwards over the slope
    EXPECT_GT(flat_distance(world_object(tanks[0])->position, before), 1.0f) << "moved";
    expect_standing("moved");
    tap(Key::F3);
    run_frames();
    hold(Key::Right, {Key::LeftShift});  // about y, and about the pair's centre
    hold(Key::Up, {Key::LeftShift});     // about x, which the ground takes back
    EXPECT_GT(std::abs(world_object(helis[0])->matrix.rotation.forward.x - heli_before), 0.1f) << "turned";
    expect_standing("turned");
    press(Key::O);  // upright again
    run_frames();
    release(Key::O);
    run_frames();
    expect_standing("upright");
    const std::string once = save("moved.mis");
    EXPECT_EQ(load_and_save("moved", "again.mis"), once) << "a load leaves them where they were";
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Editor, GroundUnitsAreGroupedIntoASquadWhoseNameIsReservedEvenWhenCancelled)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_north();
    const std::vector<Handle> tanks = place("Tank", 2, 2);
    ASSERT_EQ(tanks.size(), 2u);

    std::string proposed;
    size_t members = 0;
    int answer_given = 0;
    answer = [&](EditorCommand command, std::intptr_t arg, std::intptr_t arg2) {
        if (command == EditorCommand::GroupComposition) {
            const auto& record = *reinterpret_cast<sSquadEditRecord*>(arg);
            proposed = record.name.view();
            members = record.members.size();
            EXPECT_EQ(arg2, 0) << "no list of squads: the dialog offers the units in none";
        }
        return answer_given;
    };
    tap(Key::G);
    run_frames(2);
    EXPECT_EQ(proposed, "squad1");
    EXPECT_EQ(members, 2u);
    EXPECT_EQ(world_find_object("squad1"), 0u) << "cancelled";

    answer_given = 1;
    tap(Key::G);
    run_frames(2);
    EXPECT_EQ(proposed, "squad2") << "the first name stays reserved";
    const Handle squad = world_find_object("squad2");
    ASSERT_NE(squad, 0u);
    EXPECT_EQ(obj_as<sGrunit>(tanks[0], form_Grunit)->squad, squad);

    // What the status line of a picked unit shows: its name, and its squad's.
    char names[EDITOR_NAMES_SIZE];
    std::memset(names, '?', sizeof names);
    const auto object_names = editor_callbacks().object_names;
    ASSERT_EQ(object_names(tanks[0], EDITOR_NAMES_OF_OBJECT, names, sizeof names), names);
    EXPECT_STREQ(names, std::string(world_object(tanks[0])->name()).c_str());
    EXPECT_STREQ(names + EDITOR_NAME_FIELD, "squad2");
    for (const auto& [name, known] :
         {std::pair{"squad1", true}, std::pair{"squad2", true}, std::pair{"squad7", false}}) {
        std::strcpy(names, name);
        EXPECT_EQ(object_names(0, EDITOR_NAMES_IN_TABLE, names, sizeof names) != nullptr, known) << name;
    }

    tap(Key::G);  // units that are in a squad already
    run_frames(2);
    EXPECT_EQ(asked.back(), EditorCommand::UnmatchedGroup);
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Editor, EveryReferenceFileHasAPatternThatCanBePlaced)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_north();
    for (u32 type = 0; type < EDITOR_OBJECT_TYPES; ++type) {
        EditorObjectList names;
        ASSERT_EQ(editor_callbacks().scan_world_file(type, &names, 1), 1) << type;
        ASSERT_FALSE(names.empty()) << type;
        const size_t before = objects_in_world();
        const std::vector<Handle> made = place(std::string(names[0].name.view()), type, 1);
        EXPECT_EQ(made.size(), 1u) << names[0].name.view();
        EXPECT_EQ(world_symbol_find(names[0].name.view()), nullptr) << "the pattern is gone again";
        press(Key::Delete);
        run_frames();
        release(Key::Delete);
        run_frames();
        EXPECT_EQ(objects_in_world(), before) << names[0].name.view();
    }
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Editor, ASaveThatFailsSaysSoAndLeavesTheOldFile)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    write_user_file("data/eng/kept.mis", "old");
    ASSERT_TRUE(enter());
    std::string said;
    answer = [&](EditorCommand command, std::intptr_t arg, std::intptr_t size) {
        if (command == EditorCommand::SaveMission)  // a folder of that name stands in the way
            std::strncat(reinterpret_cast<char*>(arg), "kept.mis\\x.mis", static_cast<size_t>(size) - 16);
        if (command == EditorCommand::MessageBox)
            said = reinterpret_cast<const char*>(arg);
        return 1;
    };
    press_save_key();
    EXPECT_EQ(said.find("The file data/eng/kept.mis"), 0u) << said;
    EXPECT_NE(said.find("could not be saved: Not a directory."), std::string::npos) << said;
    EXPECT_EQ(std::ranges::count(asked, EditorCommand::MessageBox), 1) << "no word of a save";
    EXPECT_EQ(read_user_file("data/eng/kept.mis"), "old");
}

TEST_F(Editor, HelicoptersAreGroupedWithARouteAndAWaitAndUntouchedGroupsKeepTheirs)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_north();
    const std::vector<Handle> helis = place("Helicopter", 6, 2);
    ASSERT_EQ(helis.size(), 2u);

    size_t offered = 99;
    answer = [&](EditorCommand command, std::intptr_t arg, std::intptr_t arg2) {
        if (command != EditorCommand::EditHeliGroup)
            return 0;
        auto& info = *reinterpret_cast<sHeligroupInfo*>(arg);
        offered = reinterpret_cast<const EditorObjectList*>(arg2)->size();
        EXPECT_EQ(info.name.view(), "Group1");
        EXPECT_EQ(info.members.size(), 2u);
        for (const float z : {200.0f, 400.0f}) {
            sWaypointInfo& waypoint = info.waypoints.emplace_back();
            waypoint.position = {0, 50, z};
        }
        sOrderInfo* wait = order_info_alloc(OrderInfoKind::Wait);
        wait->wait.time = 30;
        info.waypoints[1].orders.push_back(*wait);
        order_info_free(wait);
        return 1;
    };
    tap(Key::H);
    run_frames(2);
    EXPECT_EQ(offered, 0u) << "the selected helicopters are not offered again";
    const Handle group = world_find_object("Group1");
    ASSERT_NE(group_object(group), nullptr);
    EXPECT_EQ(heli_object(helis[0])->group, group);
    sHeligroupInfo read{};
    ASSERT_TRUE(heligroup_info_get(group, read));
    ASSERT_EQ(read.waypoints.size(), 2u);
    ASSERT_EQ(read.waypoints[1].orders.size(), 1u);
    EXPECT_EQ(read.waypoints[1].orders[0].kind, OrderInfoKind::Wait);

    // The list of groups, left with the group untouched, leaves its route alone; selected helicopters in a group
    // make no new one.
    const sWaypoint* first = static_cast<const sWaypoint*>(read.waypoints[0].waypoint);
    answer = [](EditorCommand, std::intptr_t, std::intptr_t) { return 1; };
    press(Key::LeftCtrl);
    run_frames();
    tap(Key::H);
    run_frames(2);
    release(Key::LeftCtrl);
    EXPECT_EQ(asked.back(), EditorCommand::ListHeliGroups);
    sHeligroupInfo again{};
    ASSERT_TRUE(heligroup_info_get(group, again));
    EXPECT_EQ(again.waypoints[0].waypoint, first);
    tap(Key::H);
    run_frames(2);
    EXPECT_EQ(asked.back(), EditorCommand::UnmatchedGroup);
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Editor, ARallyPointIsEditedInItsDialogAndTheCloseKeyAsksFirst)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_north();
    const std::vector<Handle> points = place("Rally point", 5, 1);
    ASSERT_EQ(points.size(), 1u);

    for (const bool confirmed : {false, true}) {
        answer = [&](EditorCommand command, std::intptr_t arg, std::intptr_t) {
            if (command != EditorCommand::RallyPoint)
                return 0;
            auto& info = *reinterpret_cast<sRallyPointInfo*>(arg);
            info.name = "Meadow";
            info.landing_positions.push_back(info.position + Vec3{30, 0, 0});
            info.cancelled = !confirmed;
            return confirmed ? 1 : 0;
        };
        tap(Key::E);
        run_frames(2);
        EXPECT_EQ(asked.back(), EditorCommand::RallyPoint);
        EXPECT_EQ(world_find_object("Meadow") != 0, confirmed) << confirmed;
        sRallyPointInfo now{};
        ASSERT_TRUE(rally_point_info_get(points[0], now));
        EXPECT_EQ(now.landing_positions.size(), confirmed ? 1u : 0u);
    }

    for (const bool confirmed : {false, true}) {
        answer = [&](EditorCommand command, std::intptr_t, std::intptr_t) {
            return command == EditorCommand::ConfirmQuit && confirmed;
        };
        tap(Key::PadDivide);
        run_frames(3);
        EXPECT_EQ(asked.back(), EditorCommand::ConfirmQuit);
        EXPECT_EQ(game_get_mode(), confirmed ? GameMode::Flight : GameMode::Editor) << confirmed;
    }
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Editor, ACancelledPlacementLeavesTheWorldAsItWas)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_north();
    const size_t before = objects_in_world();
    answer = [](EditorCommand command, std::intptr_t arg, std::intptr_t) {
        if (command == EditorCommand::CreateObjects) {
            auto& dialog = *reinterpret_cast<sEditorCreateDialog*>(arg);
            dialog.object_type = 2;
            std::strcpy(dialog.reference_name, "Tank");
            dialog.count = 3;
        }
        return 0;
    };
    tap(Key::F5);
    run_frames();
    point_at(320, 240);
    run_frames();
    press(MouseButton::Left);
    run_frames();
    release(MouseButton::Left);
    run_frames(2);
    EXPECT_EQ(asked.back(), EditorCommand::CreateObjects);
    EXPECT_EQ(objects_in_world(), before);
    EXPECT_EQ(world_symbol_find("Tank"), nullptr) << "no pattern is left behind";
    EXPECT_EQ(editor_mode.state.tool, static_cast<i32>(EditorTool::Create));
}

// The dialog takes the pointer's moves while it stands open; once it has closed, the editor looks where the pointer
// went, onto the barn or away from it, and not where the click that opened the dialog was.
TEST_F(Editor, ThePointerMovedWhileADialogStoodOpenIsWhereTheEditorLooksOnceItCloses)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_north();
    const Vec2 barn_seen = camera_project(*main_camera_object()->camera, object("Barn").position + Vec3{0, 2, 0});
    const sPointerPosition barn = {static_cast<int>(barn_seen.x), static_cast<int>(barn_seen.y)}, sky = {320, 20};
    const Handle barn_object = world_find_object("Barn");
    const struct {
        sPointerPosition clicked, moved_to;
        Handle looked_at;
    } cases[] = {{sky, barn, barn_object}, {barn, sky, 0}};
    for (const auto& step : cases) {
        answer = [&](EditorCommand command, std::intptr_t, std::intptr_t) {
            if (command == EditorCommand::CreateObjects) {
                point_at(step.moved_to.x, step.moved_to.y);
                while (window_poll_event()) {  // as the dialog's own loop takes the window's events
                }
            }
            return 0;
        };
        tap(Key::F1);
        tap(Key::F5);
        run_frames();
        point_at(step.clicked.x, step.clicked.y);
        run_frames();
        tap(MouseButton::Left);
        run_frames(2);
        EXPECT_EQ(asked.back(), EditorCommand::CreateObjects);
        tap(Key::F1);  // the select tool, which shows what the pointer is over
        run_frames(2);
        EXPECT_EQ(editor_pick.object, step.looked_at) << "clicked at " << step.clicked.x << "," << step.clicked.y;
    }
}

TEST_F(Editor, TheUpdatesChoiceIsKeptFromOneUseOfTheEditorToTheNext)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    for (const bool simulated : {true, false}) {
        ASSERT_TRUE(enter());
        if (!simulated)
            press(Key::LeftShift);
        tap(Key::F12);
        run_frames();
        release(Key::LeftShift);
        ASSERT_TRUE(leave()) << "by Ctrl+Shift+F12, which is no choice of its own";
        EXPECT_EQ(editor_ini_read("State", "Updates"), simulated ? "1" : "0");
        ASSERT_TRUE(enter());
        EXPECT_EQ(editor_mode.state.updates, simulated ? 1 : 0);
        ASSERT_TRUE(leave());
    }
}

TEST_F(Editor, KeysTypedIntoTheGuiNeitherMoveNorTurnTheSelection)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_north();
    ASSERT_TRUE(select_house("Barn"));
    for (const Key tool : {Key::F2, Key::F3}) {
        tap(tool);
        run_frames();
        for (const bool typing : {true, false}) {
            editor_host().set_capture(false, typing);  // a field of the GUI has the keyboard
            const Mat34 before = object("Barn").matrix;
            press(Key::Right);
            run_frames(10);
            release(Key::Right);
            run_frames();
            editor_host().set_capture(false, false);
            EXPECT_EQ(object("Barn").matrix != before, !typing) << static_cast<int>(tool) << " " << typing;
        }
    }
}

TEST_F(Editor, ARenameThatTheNameTableRefusesKeepsTheOldName)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_north();
    ASSERT_TRUE(select_house("Barn"));
    const Handle barn = world_find_object("Barn");
    std::vector<std::string> fillers;
    while (world_symbol_add("filler" + std::to_string(fillers.size()), 0, SymbolKind::Reserved) == SymbolStatus::Done)
        fillers.push_back("filler" + std::to_string(fillers.size()));
    answer = [](EditorCommand command, std::intptr_t arg, std::intptr_t) {
        if (command == EditorCommand::ObjectList)
            (*reinterpret_cast<EditorObjectList*>(arg))[0].name = "Granary";
        return 1;
    };
    for (const bool full : {true, false}) {
        const u32 reports = test_reports();
        tap(Key::C);
        run_frames(2);
        EXPECT_EQ(world_find_object(full ? "Barn" : "Granary"), barn) << full;
        EXPECT_EQ(world_symbol_find(full ? "Granary" : "Barn"), nullptr) << full;
        EXPECT_EQ(test_reports(), reports + (full ? 1 : 0)) << "the table's refusal is reported";
        world_symbol_remove(fillers.back());
    }
    for (const std::string& filler : fillers)
        world_symbol_remove(filler);
}

// Each of the editor's own keys, by what it changes, with the Barn selected: once it is up again, or while it is held.
// The left Alt key is left out: the input map never hears it go down.
TEST_F(Editor, EveryKeyOfTheEditorDoesItsJob)
{
    VirtualJoystick joystick;
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_north();
    ASSERT_TRUE(select_house("Barn"));
    sWorld& barn = *world_object(world_find_object("Barn"));
    const sEditorHeld& held = editor_keys.held;
    const auto holding = [&](i32 sEditorHeld::*word) { return [&held, word] { return held.*word; }; };
    using enum Key;
    const struct {
        std::vector<Key> keys;
        std::function<double()> reading;
        bool while_held = false;
    } KEYS[] = {
        {{F4}, [] { return editor_mode.state.tool; }},
        {{F2}, [] { return editor_mode.state.tool; }},
        {{Y}, [] { return editor_filter.detail_class; }},
        {{U}, [] { return editor_filter.detail_class; }},
        {{LeftCtrl, U}, [&] { return barn.detail_class; }},
        {{W}, [] { return static_cast<double>(editor_edit_target()); }},
        {{LeftCtrl, W}, [&] { return barn.flags & OBJECT_OF_MISSION; }},
        {{M}, [] { return editor_mode.display_flags; }},
        {{K}, [] { return editor_mode.display_flags; }},
        {{L}, [] { return editor_mode.display_flags; }},
        {{Digit2}, [&] { return static_cast<double>(barn.common.side); }},
        {{Digit1}, [&] { return static_cast<double>(barn.common.side); }},
        {{Digit0}, [&] { return static_cast<double>(barn.common.side); }},
        {{F12}, [] { return editor_mode.state.updates; }},
        {{LeftShift, F12}, [] { return editor_mode.state.updates; }},
        {{R}, holding(&sEditorHeld::kreverse), true},
        {{O}, holding(&sEditorHeld::resetrot), true},
        {{V}, holding(&sEditorHeld::vrot), true},
        {{T}, holding(&sEditorHeld::theight), true},
        {{N}, holding(&sEditorHeld::tnorm), true},
        {{D}, holding(&sEditorHeld::display), true},
        {{Up}, holding(&sEditorHeld::uarrow), true},
        {{Down}, holding(&sEditorHeld::darrow), true},
        {{Left}, holding(&sEditorHeld::larrow), true},
        {{RightCtrl}, holding(&sEditorHeld::rctrl), true},
        {{RightAlt}, holding(&sEditorHeld::ralt), true},
        {{RightShift}, holding(&sEditorHeld::rshift), true},
    };
    for (const auto& [keys, reading, while_held] : KEYS) {
        const double before = reading();
        for (const Key key : keys)
            press(key);
        run_frames(2);
        const double down = reading();
        for (const Key key : keys)
            release(key);
        run_frames(2);
        EXPECT_NE(while_held ? down : reading(), before) << static_cast<int>(keys.back());
    }
    EXPECT_EQ(game_get_mode(), GameMode::Editor);

    // The joystick's buttons that choose the camera's way and turn it round.
    const std::pair<int, i32 sEditorHeld::*> BUTTONS[] = {
        {0, &sEditorHeld::jvx}, {3, &sEditorHeld::jvy}, {1, &sEditorHeld::jreverse}};
    for (const auto& [button, word] : BUTTONS) {
        joystick.set_button(button, true);
        run_frames(2);
        EXPECT_EQ(held.*word, 1) << "button " << button;
        joystick.set_button(button, false);
        run_frames(2);
        EXPECT_EQ(held.*word, 0) << "button " << button;
    }

    const size_t saves = std::ranges::count(asked, EditorCommand::SaveMission);
    tap(S);
    run_frames(2);
    EXPECT_EQ(std::ranges::count(asked, EditorCommand::SaveMission), saves) << "S alone saves nothing";
    press(P);
    run_frames(2);
    release(P);
    EXPECT_FALSE(game_state.paused) << "the game's keys wait for the flight";
}

// Without a joystick the keypad flies the camera: a tap turns it a little, a held key flies on. With a joystick the
// keypad stays free.
TEST_F(Editor, WithoutAJoystickTheKeypadFliesTheCamera)
{
    if (!controllers_attached(DeviceType::Joystick).empty())
        GTEST_SKIP() << "this machine has a joystick";
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_north();
    const auto heading = [] { return editor_mode.state.camera_orientation[1]; };
    const float before = heading();
    tap(Key::Pad6);
    run_frames(30);
    EXPECT_NEAR(heading() - before, EDITOR_TAP_SECONDS * SHORT_PI<float> / 3.0f, 0.01f)
        << "a tap turns the camera a little";
    const Vec3 start = main_camera_object()->position;
    press(Key::PadPlus);
    run_seconds(1);
    release(Key::PadPlus);
    run_frames(2);
    EXPECT_NEAR(vec3_length(main_camera_object()->position - start), 62.5f, 2.0f) << "held, it flies on";
    ASSERT_TRUE(leave());

    VirtualJoystick joystick;
    ASSERT_TRUE(enter());
    run_frames(2);
    const float held_by_joystick = heading();
    tap(Key::Pad6);
    run_frames(30);
    EXPECT_EQ(heading(), held_by_joystick) << "the joystick flies the camera alone";
    ASSERT_TRUE(leave());
    EXPECT_EQ(test_reports(), 0u);
}

// Given objects, the create tool says what it takes instead: nothing, or points of the ground, and how many.
TEST_F(Editor, TheCreateToolSaysWhatToSelectInstead)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_north();
    ASSERT_TRUE(select_house("Barn"));
    std::string told;
    answer = [&](EditorCommand command, std::intptr_t arg, std::intptr_t) {
        if (command == EditorCommand::InvalidSelection && arg)
            told = reinterpret_cast<const char*>(arg);
        return 1;
    };
    tap(Key::F5);
    run_frames();
    click_at(object("Mill").position + Vec3{0, 2, 0});
    EXPECT_EQ(std::ranges::count(asked, EditorCommand::CreateObjects), 0);
    EXPECT_NE(told.find("when nothing is selected"), std::string::npos) << told;
    EXPECT_NE(told.find("point of the ground, at most 10."), std::string::npos) << told;
    ASSERT_TRUE(leave());
}

// A house of the world file moved while the mission file is being edited: the mission's save says first that it leaves
// the house out, and No saves nothing; once the world file is saved, the mission saves without a word.
TEST_F(Editor, AMissionSaveSaysFirstThatItLeavesOutMovedObjectsOfTheWorldFile)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    editor_set_edit_target(EditorTarget::MissionFile);
    look_north();
    ASSERT_TRUE(select_house("Barn"));
    tap(Key::F2);
    const Vec3 before = object("Barn").position;
    press(Key::Up);
    run_frames(10);
    release(Key::Up);
    run_frames();
    ASSERT_NE(object("Barn").position, before);

    std::string said, told;
    int yes = 0;
    answer = [&](EditorCommand command, std::intptr_t arg, std::intptr_t size) {
        if (command == EditorCommand::MessageBox)
            (size == static_cast<std::intptr_t>(EditorMessageKind::Question) ? said : told) =
                reinterpret_cast<const char*>(arg);
        const char* name = command == EditorCommand::SaveWorld ? "moved.dat" : "moved.mis";
        if (command == EditorCommand::SaveWorld || command == EditorCommand::SaveMission)
            std::strncat(reinterpret_cast<char*>(arg), name, static_cast<size_t>(size) - std::strlen(name) - 1);
        return command == EditorCommand::MessageBox ? yes : 1;
    };
    press_save_key();
    EXPECT_EQ(said, "An object of the world file was changed since that file was saved, and the mission file, which "
                    "is being saved, leaves the change out: to keep it, press W and save the world file with Ctrl+S."
                    "\n\nSave the mission file now?");
    EXPECT_EQ(std::ranges::count(asked, EditorCommand::SaveMission), 0) << "No goes back to the editor";
    EXPECT_FALSE(user_file_exists("data/eng/moved.mis"));

    yes = 1;
    press_save_key();
    EXPECT_TRUE(user_file_exists("data/eng/moved.mis")) << "Yes saves the mission file all the same";
    EXPECT_EQ(told, "The mission is saved as data/eng/moved.mis.");

    tap(Key::W);
    run_frames();
    press_save_key();
    EXPECT_NE(read_user_file("data/eng/moved.dat").find("Barn"), std::string::npos);
    EXPECT_EQ(told, "The world file is saved as data/eng/moved.dat.");
    tap(Key::W);
    run_frames();
    said.clear();
    press_save_key();
    EXPECT_EQ(said, "") << "the world file holds the house now";
    EXPECT_EQ(std::ranges::count(asked, EditorCommand::SaveMission), 2);

    // A house of the world file deleted, and another renamed, are changes that the mission file leaves out too.
    ASSERT_TRUE(select_house("Barn"));
    press(Key::Delete);
    run_frames();
    release(Key::Delete);
    run_frames();
    ASSERT_EQ(world_find_object("Barn"), 0u);
    ASSERT_TRUE(editor_rename_object(world_find_object("Mill"), "Sawmill"));
    yes = 0;
    press_save_key();
    EXPECT_EQ(said.find("2 objects of the world file were changed"), 0u) << said;
    ASSERT_TRUE(leave());
}

// An object that the world takes away while the editor runs goes at once, and leaves the selection: the idle tool
// then finds nothing selected.
TEST_F(Editor, AnObjectThatTheWorldDeletesGoesAndLeavesTheSelection)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_north();
    ASSERT_TRUE(select_house("Barn"));
    const Handle barn = world_find_object("Barn");
    worlddb_queue_delete(world_db, barn);
    run_frames(2);
    EXPECT_EQ(obj_get(barn), nullptr) << "the editor's frame empties the queue";
    EXPECT_TRUE(editor_selection().empty());
    tap(Key::F4);
    run_frames();
    tap(MouseButton::Left);
    run_frames(2);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), EditorCommand::NothingSelected);
    EXPECT_EQ(test_reports(), 0u);
}

// A name emptied in the dialog takes the object's name away; the name table never holds an empty one. The status
// line of an unnamed object shows no name.
TEST_F(Editor, AnEmptiedNameLeavesTheObjectUnnamed)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_north();
    ASSERT_TRUE(select_house("Barn"));
    const Handle barn = world_find_object("Barn");
    answer = [](EditorCommand command, std::intptr_t arg, std::intptr_t) {
        if (command == EditorCommand::ObjectList)
            (*reinterpret_cast<EditorObjectList*>(arg))[0].name = "";
        return 1;
    };
    tap(Key::C);
    run_frames(2);
    EXPECT_EQ(world_find_object("Barn"), 0u);
    EXPECT_EQ(world_symbol_find(""), nullptr);
    ASSERT_NE(world_object(barn), nullptr);
    EXPECT_EQ(world_object(barn)->name(), "");

    char names[EDITOR_NAMES_SIZE];
    std::memset(names, '?', sizeof names);
    ASSERT_EQ(editor_callbacks().object_names(barn, EDITOR_NAMES_OF_OBJECT, names, sizeof names), names);
    EXPECT_STREQ(names, "");
    EXPECT_STREQ(names + EDITOR_NAME_FIELD, "");
    EXPECT_EQ(test_reports(), 0u);
}

// The list of squads, by Ctrl+G: an edited squad takes its new name, a removed one goes with its sarge, and a removed
// record whose handle names no sarge deletes nothing.
TEST_F(Editor, TheListOfSquadsRenamesAndRemovesSquads)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    ASSERT_TRUE(enter());
    look_north();
    const std::vector<Handle> tanks = place("Tank", 2, 2);
    ASSERT_EQ(tanks.size(), 2u);
    tap(Key::G);
    run_frames(2);
    const Handle squad = world_find_object("squad1");
    ASSERT_NE(squad, 0u);
    const Handle barn = world_find_object("Barn");
    const auto squad_list = [&](const std::function<void(std::vector<sSquadEditRecord>&)>& edit) {
        answer = [&](EditorCommand command, std::intptr_t arg, std::intptr_t) {
            if (command == EditorCommand::GroupList)
                edit(*reinterpret_cast<std::vector<sSquadEditRecord>*>(arg));
            return 1;
        };
        press(Key::LeftCtrl);
        run_frames();
        tap(Key::G);
        run_frames(2);
        release(Key::LeftCtrl);
        run_frames();
        EXPECT_EQ(asked.back(), EditorCommand::GroupList);
    };

    squad_list([&](std::vector<sSquadEditRecord>& squads) {
        ASSERT_EQ(squads.size(), 1u);
        EXPECT_EQ(squads[0].squad, squad);
        squads[0].name = "Alpha";
    });
    EXPECT_EQ(world_find_object("Alpha"), squad);
    EXPECT_EQ(world_find_object("squad1"), 0u);

    squad_list([&](std::vector<sSquadEditRecord>& squads) {
        ASSERT_EQ(squads.size(), 1u);
        squads[0].state = SquadEditState::Removed;
        for (const Handle other : {Handle{0}, barn, tanks[0]}) {  // added and removed in the list: no sarge
            sSquadEditRecord& gone = squads.emplace_back(editor_new_squad_record("sarge0"));
            gone.squad = other;
            gone.state = SquadEditState::Removed;
        }
    });
    EXPECT_EQ(obj_get(squad), nullptr);
    EXPECT_EQ(world_find_object("Alpha"), 0u);
    EXPECT_EQ(world_find_object("Barn"), barn) << "no sarge: nothing to delete";
    EXPECT_EQ(test_reports(), 0u);
}

// Each list that the dialogs are offered holds the objects of its kind, and the free ones only those in no squad or
// group; none is made before the editor starts.
TEST_F(Editor, EachListOfTheWorldsObjectsHoldsItsKind)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    const sEditorCallbacks game = editor_callbacks();
    EditorObjectList kept(1);
    EXPECT_EQ(game.list_grunits(&kept, 1), 0);
    EXPECT_EQ(kept.size(), 1u) << "not started: the list is left alone";
    ASSERT_TRUE(enter());
    look_north();
    float turned = 0.0f;
    const auto place_apart = [&](const std::string& name, u32 type, u32 count) {
        const Vec3 angles{0, turned += 0.8f, 0};  // radians: each where no other stands
        editor_cb_set_state(EDITOR_STATE_CAMERA_ORIENTATION, reinterpret_cast<std::intptr_t>(&angles));
        run_frames(2);
        editor_selection_clear();  // the create tool makes objects when nothing is selected
        return place(name, type, count);
    };
    const Handle waypoint = place_apart("Squad waypoint", 3, 1).at(0), rally = place_apart("Rally point", 5, 1).at(0);
    const Handle free_heli = place_apart("Helicopter", 6, 1).at(0),
                 grouped_heli = place_apart("Helicopter", 6, 1).at(0);
    answer = [](EditorCommand, std::intptr_t, std::intptr_t) { return 1; };
    tap(Key::H);
    run_frames(2);
    const std::vector<Handle> squad = place_apart("Tank", 2, 2);
    tap(Key::G);
    run_frames(2);
    const Handle free_tank = place_apart("Tank", 2, 1).at(0);
    ASSERT_EQ(heli_object(grouped_heli)->group, world_find_object("Group1"));

    using List = i32 (*)(EditorObjectList*, i32);
    const std::pair<List, std::vector<Handle>> lists[] = {
        {game.list_grunits, {squad[0], squad[1], free_tank}},
        {game.list_grunits_named, {free_tank}},
        {game.list_sarges, {world_find_object("squad1")}},
        {game.list_sargewpts, {waypoint}},
        {game.list_rally_points, {rally}},
        {game.list_group_ais, {world_find_object("Group1")}},
        {game.list_helis, {free_heli}},
    };
    for (size_t i = 0; i < std::size(lists); ++i) {
        auto [list, expected] = lists[i];
        EditorObjectList made;
        ASSERT_EQ(list(&made, 1), 1) << i;
        std::vector<Handle> listed;
        for (const sObjRefInfo& entry : made)
            listed.push_back(entry.value);
        std::ranges::sort(listed);
        std::ranges::sort(expected);
        EXPECT_EQ(listed, expected) << i;
        EXPECT_EQ(list(&made, 0), 1) << i;
        EXPECT_TRUE(made.empty()) << i;
    }
    EXPECT_EQ(test_reports(), 0u);
}

// The records that the plug-in has the game make are made, copied and freed by the game, and a null argument makes,
// copies or frees nothing.
TEST_F(Editor, TheRecordsOfWaypointsGroupsAndObjectsAreMadeCopiedAndFreed)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -dev:nul -no_sound"));
    const sEditorCallbacks game = editor_callbacks();
    const auto made_copied_freed = []<class Info>(i32 (*alloc)(Info**), i32 (*copy)(const Info*, Info**),
                                                  i32 (*free)(Info**)) {
        Info *made = nullptr, *copied = nullptr;
        bool sound = alloc(&made) == 1 && made && copy(made, &copied) == 1 && copied && copied != made;
        sound = sound && free(&made) == 1 && free(&copied) == 1;
        return sound && alloc(nullptr) == 0 && copy(nullptr, &copied) == 0 && copy(made, nullptr) == 0
               && free(nullptr) == 0;
    };
    EXPECT_TRUE(made_copied_freed(game.waypoint_info_alloc, game.waypoint_info_copy, game.waypoint_info_free));
    EXPECT_TRUE(made_copied_freed(game.heligroup_info_alloc, game.heligroup_info_copy, game.heligroup_info_free));
    EXPECT_TRUE(made_copied_freed(game.objref_info_alloc, game.objref_info_copy, game.objref_info_free));
    EXPECT_EQ(test_reports(), 0u);
}

// The selection's highlight is drawn in the very frame in which it is asked for, and not in the frame after it ends.
TEST_F(Editor, TheSelectionIsHighlightedInTheFrameThatSelectsIt)
{
    ASSERT_TRUE(start_flight(HOUSES, "-noterrain -no_sound"));
    ASSERT_TRUE(enter());
    look_north();
    point_at(0, 0);  // no hover over the houses
    run_frames(2);
    const sBitmap plain = grab();
    const sEditorPick barn{.kind = EditorPickKind::Object, .object = world_find_object("Barn")};
    ASSERT_TRUE(editor_selection_add(barn));
    run_frames();
    EXPECT_NE(grab().pixels, plain.pixels) << "highlighted at once";
    editor_selection_clear();
    run_frames();
    EXPECT_EQ(grab().pixels, plain.pixels) << "and no longer in the next frame";
}
