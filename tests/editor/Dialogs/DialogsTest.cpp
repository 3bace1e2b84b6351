// The editor plug-in's dialogs, driven by keys and clicks in a game without a window.
#include <map>

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "editor/Rules/CreateObjects.h"
#include "tests/editor/EditorHost.h"

extern "C" {
int editor_init(sEditorInit init);
int editor_tidyup();
int editor_window(u32 command, std::intptr_t arg, std::intptr_t arg2);
}

namespace {

struct EditorDialogs : testing::Test {
    sTestGame game;
    sTestWorld world;
    sEditorHost host = game.host();

    void SetUp() override
    {
        sEditorInit init{};
        init.host = &host;
        init.settings_file = "Editor\\Editor.ini";
        init.callbacks = world.callbacks();
        world.waypoints = {sTestWorld::ref("Wpt1", "", 11), sTestWorld::ref("Wpt2", "", 12)};
        world.grunits = {sTestWorld::ref("Tank1", "Tank", 21), sTestWorld::ref("Tank2", "Tank", 22)};
        world.objects = {"Tank1", "Tank2", "Wpt1", "Wpt2"};
        ASSERT_EQ(editor_init(init), 1);
    }
    void TearDown() override
    {
        EXPECT_FALSE(game.ran_out) << "a dialog was left open";
        EXPECT_FALSE(game.bad_index);
        EXPECT_EQ(world.records_made, world.records_freed) << "a record that the game made for a dialog is kept";
        editor_tidyup();
    }

    static std::optional<sOrderInfo> game_order(OrderInfoKind kind)
    {
        sOrderInfo order{};
        order.kind = kind;
        return order;
    }

    template <typename Record>
    int open(EditorCommand command, Record* record, std::intptr_t second = 0)
    {
        return editor_window(static_cast<u32>(command), reinterpret_cast<std::intptr_t>(record), second);
    }
    // Waits for the dialog to stand, then presses the key.
    void then(Key key, u32 modifiers = 0)
    {
        game.wait(3);
        game.press(key, modifiers);
    }
};

sEditorCreateDialog create_request()
{
    sEditorCreateDialog request{};
    request.field_mask = 0xFFFF;
    request.object_type = -1;
    return request;
}

TEST_F(EditorDialogs, CreateNewObjectsStartsFromTheRememberedAnswersAndChecksThemOnOk)
{
    sEditorCreateDialog request = create_request();
    then(Key::Enter);
    ASSERT_EQ(open(EditorCommand::CreateObjects, &request), 1);
    EXPECT_EQ(request.object_type, 0);
    EXPECT_STREQ(request.reference_name, "Tank");
    EXPECT_EQ(request.count, 1u);
    EXPECT_FLOAT_EQ(request.spacing, 50.0f);
    EXPECT_FLOAT_EQ(request.camera_distance, 100.0f);
    EXPECT_EQ(request.layout_axis, 3);
    EXPECT_EQ(request.orientation_camera_relative, 1);

    // Eleven objects are refused with a message, and the dialog stays open until Cancel.
    sEditorCreateDialog refused = create_request();
    game.wait(3);
    game.retype(Key::N, "11");
    then(Key::Enter);
    then(Key::Enter);  // the message box
    then(Key::Escape);
    const sEditorCreateDialog before = refused;
    EXPECT_EQ(open(EditorCommand::CreateObjects, &refused), 0);
    EXPECT_TRUE(game.logged("Invalid selection for number of objects!\n\nThe number of objects is 1 to 10."));
    EXPECT_EQ(std::memcmp(&before, &refused, sizeof refused), 0);

    // Eleven points of the ground are refused before the dialog opens.
    sEditorCreateDialog points = create_request();
    points.flags = CREATE_NUMBER;
    points.field_mask = CREATE_TYPE | CREATE_REFERENCE;
    points.count = 11;
    then(Key::Enter);  // the message box
    EXPECT_EQ(open(EditorCommand::CreateObjects, &points), 0);
    EXPECT_TRUE(game.logged("11 points of the ground are selected, and objects are created on 10 at most."));

    // Three objects 12.5 m apart, remembered for the next time.
    sEditorCreateDialog three = create_request();
    game.wait(3);
    game.retype(Key::N, "3");
    game.retype(Key::D, "12.5");
    then(Key::Enter);
    ASSERT_EQ(open(EditorCommand::CreateObjects, &three), 1);
    EXPECT_EQ(three.count, 3u);
    EXPECT_FLOAT_EQ(three.spacing, 12.5f);
    sEditorCreateDialog again = create_request();
    game.wait(3);
    game.picture("create-new-objects");
    then(Key::Enter);
    ASSERT_EQ(open(EditorCommand::CreateObjects, &again), 1);
    EXPECT_EQ(again.count, 3u);
}

// The dialog stands in the middle of the game's window, its fields where they always are.
constexpr i32 NUMBER_FIELD_X = 532, NUMBER_FIELD_Y = 352, TYPE_COMBO_X = 630, TYPE_COMBO_Y = 304;

TEST_F(EditorDialogs, CtrlASelectsAllOfAFieldThatAClickActivated)
{
    sEditorCreateDialog request = create_request();
    game.wait(3);
    sEditorEvent move{};
    move.kind = EditorEventKind::MouseMove;
    move.x = NUMBER_FIELD_X;
    move.y = NUMBER_FIELD_Y;
    sEditorEvent down = move, up = move;
    down.kind = EditorEventKind::MouseDown;
    up.kind = EditorEventKind::MouseUp;
    game.step({move, down, up});
    game.wait(3);
    // As a quick hand gives them: Ctrl comes up before the A, in the same frame as the A went down.
    game.step({sTestGame::key_event(EditorEventKind::KeyDown, Key::LeftCtrl, EDITOR_MOD_CONTROL)});
    game.step({sTestGame::key_event(EditorEventKind::KeyDown, Key::A, EDITOR_MOD_CONTROL),
               sTestGame::key_event(EditorEventKind::KeyUp, Key::LeftCtrl, 0),
               sTestGame::key_event(EditorEventKind::KeyUp, Key::A, 0)});
    game.type("4");
    then(Key::Enter);
    ASSERT_EQ(open(EditorCommand::CreateObjects, &request), 1);
    EXPECT_EQ(request.count, 4u);
}

TEST_F(EditorDialogs, EscapeClosesAnOpenDropDownAndLeavesTheDialogOpen)
{
    sEditorCreateDialog request = create_request();
    game.wait(3);
    game.click(TYPE_COMBO_X, TYPE_COMBO_Y);
    then(Key::Escape);
    game.picture("drop-down-closed");
    then(Key::Enter);
    EXPECT_EQ(open(EditorCommand::CreateObjects, &request), 1) << "Escape cancelled the dialog";
    EXPECT_EQ(request.object_type, 0);
}

TEST_F(EditorDialogs, CreateNewObjectsOpensOnItsTypeList)
{
    sEditorCreateDialog request = create_request();
    request.field_mask = 0xFFFF & ~2u;  // no reference object to choose: the type alone changes
    game.wait(3);
    game.press(Key::Down);  // the next type, at once
    then(Key::Enter);
    ASSERT_EQ(open(EditorCommand::CreateObjects, &request), 1);
    EXPECT_EQ(request.object_type, 1);
}

TEST_F(EditorDialogs, CancelLeavesTheRecordAsItWas)
{
    sRallyPointInfo rally{};
    rally.name = "Rally";
    sBombersEditRecord bombers;
    bombers.name = "Raid";
    sHeligroupInfo group{};
    group.name = "Group0";
    EditorObjectList helis;
    sSquadEditRecord squad{};
    squad.name = "sarge0";
    EditorObjectList objects = {sTestWorld::ref("Tank1", "Tank", 21)};

    const auto rename = [&] {
        game.wait(3);
        game.retype(Key::N, "Changed");
    };
    const auto rename_squad = [&] {  // through the name entry, which takes the name into the working copy
        then(Key::N, EDITOR_MOD_ALT);
        game.wait(3);
        game.press(Key::A, EDITOR_MOD_CONTROL);
        game.type("Changed");
        then(Key::Enter);
        game.alt(Key::P);
    };
    const auto rename_object = [&] {
        game.wait(3);
        game.press(Key::Down);
        game.alt(Key::E);
        game.wait(3);
        game.press(Key::A, EDITOR_MOD_CONTROL);
        game.type("Changed");
        then(Key::Enter);
    };
    const struct {
        const char* name;
        std::function<void()> edit;
        std::function<int()> open;
        std::function<bool()> unchanged;
    } cases[] = {
        {"rally point", rename, [&] { return open(EditorCommand::RallyPoint, &rally); },
         [&] { return rally.name.view() == "Rally" && rally.cancelled; }},
        {"bombing run", rename, [&] { return open(EditorCommand::BombingRun, &bombers); },
         [&] { return bombers.name == "Raid" && bombers.cancelled; }},
        {"heli group", rename,
         [&] { return open(EditorCommand::EditHeliGroup, &group, reinterpret_cast<std::intptr_t>(&helis)); },
         [&] { return group.name.view() == "Group0"; }},
        {"squad", rename_squad, [&] { return open(EditorCommand::GroupComposition, &squad); },
         [&] { return squad.name.view() == "sarge0" && !squad.target_player_only; }},
        // A rename in the object list is made at once, as the list shows it; Cancel answers 0 so that the game
        // takes none of them.
        {"object list", rename_object, [&] { return open(EditorCommand::ObjectList, &objects); },
         [&] { return objects.size() == 1; }},
    };
    for (const auto& c : cases) {
        c.edit();
        then(Key::Escape);
        EXPECT_EQ(c.open(), 0) << c.name;
        EXPECT_TRUE(c.unchanged()) << c.name;
    }
}

TEST_F(EditorDialogs, OkCommitsARallyPointAndItsSites)
{
    sRallyPointInfo rally{};
    rally.name = "Rally";
    rally.position = {100.0f, 5.0f, 200.0f};
    game.wait(3);
    game.retype(Key::N, "North");
    game.alt(Key::A);
    game.alt(Key::A);
    game.wait(2);
    game.picture("rally-point");
    then(Key::Enter);
    ASSERT_EQ(open(EditorCommand::RallyPoint, &rally), 1);
    EXPECT_EQ(rally.name.view(), "North");
    ASSERT_EQ(rally.landing_positions.size(), 2u);
    EXPECT_FLOAT_EQ(rally.landing_positions[1].x, 104.0f);
    EXPECT_FALSE(rally.cancelled);
}

TEST_F(EditorDialogs, ANewSquadWithAHaltOrderIsAddedToTheGroupList)
{
    std::vector<sSquadEditRecord> squads;
    game.wait(3);
    game.alt(Key::A);  // Add: the group dialog on "sarge0"
    game.wait(3);
    game.alt(Key::O);  // Edit Orders
    game.wait(3);
    game.alt(Key::A);  // Add: "Orders", its types sorted by name and the first one chosen
    game.wait(3);
    for (int i = 0; i < 3; ++i)  // Advance, Barrage, Defend, then Halt
        game.press(Key::Down);
    then(Key::Enter);  // the order's editor
    game.wait(3);
    game.picture("sarge-order");
    then(Key::Enter);
    then(Key::Enter);  // the group orders
    then(Key::Enter);  // the group dialog
    then(Key::Enter);  // the list
    ASSERT_EQ(open(EditorCommand::GroupList, &squads), 1);
    ASSERT_EQ(squads.size(), 1u);
    const sSquadEditRecord& squad = squads[0];
    EXPECT_EQ(squad.name.view(), "sarge0");
    EXPECT_EQ(squad.state, SquadEditState::Added);
    EXPECT_EQ(squad.appearance, 356u);
    EXPECT_EQ(squad.squad, 0u);
    ASSERT_EQ(squad.order_count, 1u);
    EXPECT_EQ(squad.orders[0].type, SquadOrderType::Halt);
    EXPECT_EQ(squad.contingency_count, 0u);
}

TEST_F(EditorDialogs, AHeliGroupGetsAWaypointWithAWaitOrder)
{
    std::vector<sHeligroupInfo> groups;
    EditorObjectList helis = {sTestWorld::ref("Heli1", "", 31)};
    game.wait(3);
    game.alt(Key::A);  // Add: "Edit Heli Group" on "Group0"
    game.wait(3);
    game.alt(Key::W);  // Edit Waypoints
    game.wait(3);
    game.alt(Key::A);  // Add: "Edit Waypoint"
    game.wait(3);
    game.alt(Key::A);  // << Add: "Select New Order Type"
    game.wait(3);
    for (int i = 0; i < 5; ++i)  // the fifth kind: Wait
        game.press(Key::Down);
    then(Key::Enter);
    game.wait(3);
    game.retype(Key::T, "30");
    game.wait(2);
    game.picture("wait-order");
    for (int level = 0; level < 5; ++level)  // the wait order, the waypoint, the route, the group, the list
        then(Key::Enter);
    ASSERT_EQ(open(EditorCommand::ListHeliGroups, &groups, reinterpret_cast<std::intptr_t>(&helis)), 1);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].name.view(), "Group0");
    ASSERT_EQ(groups[0].waypoints.size(), 1u);
    ASSERT_EQ(groups[0].waypoints[0].orders.size(), 1u);
    const sOrderInfo& order = groups[0].waypoints[0].orders[0];
    EXPECT_EQ(order.kind, OrderInfoKind::Wait);
    EXPECT_FLOAT_EQ(order.wait.time, 30.0f);
    EXPECT_EQ(order.wait.name.view(), NO_OBJECT_NAME);
}

// OK on a group that was opened and left as it was keeps it untouched, so that the game does not apply it again.
TEST_F(EditorDialogs, AHeliGroupEditedWithoutAChangeStaysUntouched)
{
    std::vector<sHeligroupInfo> groups(1);
    groups[0].name = "Group4";
    groups[0].rally_point = 77;  // one that the game does not list
    groups[0].waypoints.emplace_back().marker_name = "Wpt1";
    groups[0].waypoints[0].orders.push_back(*game_order(OrderInfoKind::Wait));
    groups[0].transit = game_order(OrderInfoKind::Pickup);
    EditorObjectList helis = {sTestWorld::ref("Heli1", "", 31)};
    for (const bool changed : {false, true}) {
        game.wait(3);
        game.press(Key::Down);
        game.alt(Key::E);  // Edit: "Edit Heli Group"
        game.wait(3);
        game.alt(Key::W);  // Edit Waypoints, and OK
        game.wait(3);
        then(Key::Enter);
        if (changed) {
            game.wait(3);
            game.alt(Key::D);  // Add->: the helicopter joins
            game.wait(3);
        }
        then(Key::Enter);  // the group
        then(Key::Enter);  // the list
        ASSERT_EQ(open(EditorCommand::ListHeliGroups, &groups, reinterpret_cast<std::intptr_t>(&helis)), 1);
        EXPECT_EQ(groups[0].edit, changed ? HeligroupEdit::Edited : HeligroupEdit::Untouched) << changed;
        EXPECT_EQ(groups[0].members.size(), changed ? 1u : 0u);
    }
}

// Up and Down step the list that has the keys, and the focus stays with it: it never wanders to the controls below,
// which Space would then press.
TEST_F(EditorDialogs, UpAndDownStayInTheListThatTheyStep)
{
    sSquadEditRecord squad{};
    squad.name = "sarge9";
    squad.appearance = 100;
    world.grunits.push_back(sTestWorld::ref("Tank3", "Tank", 23));
    game.wait(3);
    for (int i = 0; i < 3; ++i)
        game.press(Key::Down);
    game.press(Key::Up);  // from the last unit back to the second
    game.press(Key::Space);
    game.alt(Key::A);  // Add->
    then(Key::Enter);
    ASSERT_EQ(open(EditorCommand::GroupComposition, &squad), 1);
    ASSERT_EQ(squad.members.size(), 1u);
    EXPECT_EQ(squad.members[0].unit, 22u);
    EXPECT_EQ(squad.appearance, 100u);
    EXPECT_FALSE(squad.target_player_only);
}

constexpr i32 UNITS_X = 300, UNITS_TOP = 295, UNIT_ROW = 18;  // the first row of "Available Units"

i32 unit_y(int row)
{
    return UNITS_TOP + row * UNIT_ROW;
}

// A click chooses one unit alone, Shift and a click the run from the unit chosen last, Ctrl and a click adds a unit
// to the choice or takes it out.
TEST_F(EditorDialogs, ShiftAndCtrlClicksChooseSeveralUnits)
{
    sSquadEditRecord squad{};
    squad.name = "sarge8";
    world.grunits.push_back(sTestWorld::ref("Tank3", "Tank", 23));
    world.grunits.push_back(sTestWorld::ref("Tank4", "Tank", 24));
    game.wait(3);
    game.click(UNITS_X, unit_y(3));  // first Tank4 alone
    game.click(UNITS_X, unit_y(0));
    game.click(UNITS_X, unit_y(2), false, EDITOR_MOD_SHIFT);    // Tank1 to Tank3
    game.click(UNITS_X, unit_y(1), false, EDITOR_MOD_CONTROL);  // and Tank2 out again
    game.wait(2);
    game.picture("units-chosen");
    game.alt(Key::A);  // Add->
    then(Key::Enter);
    ASSERT_EQ(open(EditorCommand::GroupComposition, &squad), 1);
    std::vector<u32> units;
    for (const sSquadMemberRef& member : squad.members)
        units.push_back(member.unit);
    std::ranges::sort(units);
    EXPECT_EQ(units, (std::vector<u32>{21, 23}));
}

TEST_F(EditorDialogs, ClosingTheWindowCancelsEveryOpenDialog)
{
    std::vector<sSquadEditRecord> squads;
    game.wait(3);
    game.alt(Key::A);
    game.wait(3);
    game.close_window();
    EXPECT_EQ(open(EditorCommand::GroupList, &squads), 0);
    EXPECT_TRUE(squads.empty());
}

TEST_F(EditorDialogs, ARenameToANameThatAnotherObjectBearsIsRefused)
{
    EditorObjectList objects = {sTestWorld::ref("Tank1", "Tank", 21), sTestWorld::ref("Truck", "Truck", 7)};
    std::map<std::string, bool> title_bars;  // of each window seen: the name entry has none
    game.on_frame = [&] {
        for (const char* window : {"Dialog###Dialog0", "Name###Name1"})
            if (const ImGuiWindow* found = ImGui::FindWindowByName(window); found && found->Active)
                title_bars[window] = !(found->Flags & ImGuiWindowFlags_NoTitleBar);
    };
    game.wait(3);
    game.press(Key::Down);
    game.press(Key::Down);  // the truck
    game.alt(Key::E);       // Edit Name
    game.wait(3);
    game.press(Key::A, EDITOR_MOD_CONTROL);
    game.type("Tank1");
    then(Key::Enter);
    then(Key::Enter);  // "Name Already Exists"
    game.alt(Key::E);
    game.wait(3);
    game.press(Key::A, EDITOR_MOD_CONTROL);
    game.type("Lorry");
    then(Key::Enter);
    then(Key::Enter);
    ASSERT_EQ(open(EditorCommand::ObjectList, &objects), 1);
    EXPECT_TRUE(game.logged("Name Error: Name Already Exists"));
    EXPECT_EQ(objects[1].name.view(), "Lorry");
    EXPECT_EQ(objects[0].name.view(), "Tank1");
    game.on_frame = nullptr;
    EXPECT_EQ(title_bars, (std::map<std::string, bool>{{"Dialog###Dialog0", true}, {"Name###Name1", false}}));
}

}  // namespace

namespace {

// Each kind of order opens in its own editor, here the one of the squads that a group carries from the start.
TEST_F(EditorDialogs, EachKindOfOrderIsEditedAndOkKeepsTheEdit)
{
    const auto with_kind = [](OrderInfoKind kind) {
        sOrderInfo order{};
        order.kind = kind;
        order.wait.kind = 2;
        return order;
    };
    const struct {
        const char* name;
        sOrderInfo order;
        std::function<void(sTestGame&)> edit;
        std::function<bool(const sOrderInfo&)> kept;
    } cases[] = {
        {"engage", with_kind(OrderInfoKind::Engage), [](sTestGame& g) { g.retype(Key::Z, "250"); },
         [](const sOrderInfo& o) { return o.engage.range == 250.0f; }},
        {"deploy", with_kind(OrderInfoKind::Deploy),
         [](sTestGame& g) {
             g.retype(Key::C, "Sarge1");
             g.retype(Key::X, "10");
             g.retype(Key::Z, "20.5");
             g.alt(Key::A);
             g.wait(3);
             g.press(Key::Enter);  // Yes: "Object <Sarge1> does not exist"
             g.wait(3);
         },
         [](const sOrderInfo& o) {
             return o.deploy.size() == 1 && o.deploy[0].name.view() == "Sarge1" && o.deploy[0].position.z == 20.5f;
         }},
        {"pickup", with_kind(OrderInfoKind::Pickup),
         [](sTestGame& g) {
             g.retype(Key::C, "Tank1");
             g.alt(Key::A);
             g.wait(2);
             g.alt(Key::A);  // "Object <Tank1> already on list"
             g.wait(3);
             g.press(Key::Enter);
             g.wait(3);
         },
         [](const sOrderInfo& o) { return o.pickup.size() == 1 && o.pickup[0].view() == "Tank1"; }},
        {"patrol", with_kind(OrderInfoKind::Patrol),
         [](sTestGame& g) {
             g.alt(Key::A);
             g.wait(2);
         },
         [](const sOrderInfo& o) { return o.patrol.points.size() == 1 && o.patrol.points[0].name.view() == "Wpt1"; }},
        {"wait", with_kind(OrderInfoKind::Wait),
         [](sTestGame& g) {
             g.press(Key::Enter);  // no name: "Invalid object name <>"
             g.wait(3);
             g.press(Key::Enter);
             g.retype(Key::N, "Tank2");
         },
         [](const sOrderInfo& o) { return o.wait.kind == 2 && o.wait.name.view() == "Tank2"; }},
        {"land", with_kind(OrderInfoKind::Land), [](sTestGame& g) { g.retype(Key::Z, "-40"); },
         [](const sOrderInfo& o) { return o.land[0].z == -40.0f && o.land[0].x == 0.0f; }},
    };
    for (const auto& c : cases) {
        sHeligroupInfo group{};
        group.transit = c.order;
        EditorObjectList helis;
        game.wait(3);
        game.alt(Key::T);  // Edit List Of Sarges Initially In Transit
        game.wait(3);
        c.edit(game);
        game.wait(2);
        game.picture(std::string("order-") + c.name);
        then(Key::Enter);  // the order
        then(Key::Enter);  // the group
        ASSERT_EQ(open(EditorCommand::EditHeliGroup, &group, reinterpret_cast<std::intptr_t>(&helis)), 1) << c.name;
        ASSERT_TRUE(group.transit) << c.name;
        EXPECT_TRUE(c.kept(*group.transit)) << c.name;
    }
    EXPECT_TRUE(game.logged("Object <Tank1> already on list"));
    EXPECT_TRUE(game.logged("Invalid object name <>"));
}

TEST_F(EditorDialogs, OkKeepsTheSquadsMembersInTheirOwnOrder)
{
    sSquadEditRecord squad{};
    squad.name = "sarge4";
    for (const auto& [name, unit] : {std::pair{"Zulu", 12u}, std::pair{"Alpha", 11u}, std::pair{"Mike", 13u}}) {
        sSquadMemberRef member{};
        member.name = name;
        member.type_name = "Tank";
        member.unit = unit;
        squad.members.push_back(member);
    }
    then(Key::Enter);  // the list box shows them sorted
    ASSERT_EQ(open(EditorCommand::GroupComposition, &squad), 1);
    ASSERT_EQ(squad.members.size(), 3u);
    EXPECT_EQ(squad.members[0].unit, 12u);
    EXPECT_EQ(squad.members[1].unit, 11u);
    EXPECT_EQ(squad.members[2].unit, 13u);
}

constexpr i32 GROUP_TYPE_BUTTON_X = 573, GROUP_TYPE_BUTTON_Y = 481;

// The group type is chosen from its drop-down or typed, in any letter case; a text that names no type keeps the one
// that the squad had.
TEST_F(EditorDialogs, TheGroupTypeIsChosenOrTyped)
{
    const struct {
        const char* typed;
        u32 type;
    } cases[] = {{"enemy_armour", 23}, {"FRIENDLY_RECON", 4}, {"ARMOUR", 5}, {"", 5}};
    for (const auto& c : cases) {
        sSquadEditRecord squad{};
        squad.name = "sarge2";
        squad.group_type = 5;
        game.wait(3);
        game.retype(Key::T, c.typed);
        game.wait(2);
        if (c.type == 23)
            game.picture("group-type-typed");
        then(Key::Enter);
        ASSERT_EQ(open(EditorCommand::GroupComposition, &squad), 1) << c.typed;
        EXPECT_EQ(squad.group_type, c.type) << c.typed;
    }

    // A click on the drop-down's button, then on its first item, which is the first by name.
    sSquadEditRecord squad{};
    squad.name = "sarge2";
    squad.group_type = 5;
    game.wait(3);
    game.click(GROUP_TYPE_BUTTON_X, GROUP_TYPE_BUTTON_Y);
    game.wait(2);
    game.click(GROUP_TYPE_BUTTON_X, GROUP_TYPE_BUTTON_Y + 24);
    then(Key::Enter);
    ASSERT_EQ(open(EditorCommand::GroupComposition, &squad), 1);
    EXPECT_EQ(squad.group_type, 41u) << "ENEMY_AIRMOBILE_INF";
}

TEST_F(EditorDialogs, ANewContingencyStartsOnContinueWithAHalt)
{
    sSquadEditRecord squad{};
    squad.name = "sarge3";
    game.wait(3);
    game.alt(Key::O);  // Edit Orders
    game.wait(3);
    game.alt(Key::D);  // Add a contingency order
    game.wait(3);
    game.retype(Key::X, "regroup");
    game.wait(2);
    game.picture("contingency");
    for (int level = 0; level < 3; ++level)  // the contingency, the squad's orders, the squad
        then(Key::Enter);
    ASSERT_EQ(open(EditorCommand::GroupComposition, &squad), 1);
    ASSERT_EQ(squad.contingency_count, 1u);
    const sSquadContingency& contingency = squad.contingencies[0];
    EXPECT_EQ(contingency.trigger, SquadTrigger::Continue);
    EXPECT_EQ(contingency.order.type, SquadOrderType::Halt);
    EXPECT_EQ(contingency.next_order.view(), "regroup");
}

TEST_F(EditorDialogs, TheSaveDialogAddsTheExtensionAndAsksBeforeReplacing)
{
    game.files["Missions/one.mis"] = {};
    const auto save = [&](std::string_view typed, bool replace) {
        char path[EDITOR_PATH_SIZE] = "Missions";
        game.wait(3);
        game.retype(Key::N, typed);
        then(Key::Enter);
        if (replace) {
            game.wait(3);
            game.picture("save-replace");
            then(Key::Enter);  // Yes: replace it
        }
        const int chosen = open(EditorCommand::SaveMission, path, sizeof path);
        return chosen ? std::string(path) : std::string();
    };
    EXPECT_EQ(save("two", false), "Missions/two.mis");
    EXPECT_EQ(save("ONE.MIS", true), "Missions/ONE.MIS");
    EXPECT_TRUE(game.logged("ONE.MIS already exists."));

    // A name that would put the file in another folder is refused with a word, and the dialog stays open.
    char path[EDITOR_PATH_SIZE] = "Missions";
    game.wait(3);
    game.retype(Key::N, "raids/dawn");
    then(Key::Enter);
    then(Key::Enter);  // the message
    then(Key::Escape);
    EXPECT_EQ(open(EditorCommand::SaveMission, path, sizeof path), 0);
    EXPECT_TRUE(game.logged("Editor Error: A file name may hold no \"/\""));
}

TEST_F(EditorDialogs, TheSaveDialogGoesIntoAFolderAndBackUp)
{
    game.files["Missions/Old/raid.mis"] = {};
    game.files["Missions/two.mis"] = {};
    char path[EDITOR_PATH_SIZE] = "Missions\\";  // as the game's folders are named: shown with forward slashes
    game.wait(3);
    game.retype(Key::N, "old");  // a folder's name: OK goes into it
    then(Key::Enter);
    game.wait(3);
    game.picture("save-folder");
    game.retype(Key::N, "..");  // and up again
    then(Key::Enter);
    game.wait(3);
    game.retype(Key::N, "old");
    then(Key::Enter);
    game.wait(3);
    game.retype(Key::N, "raid");
    then(Key::Enter);
    then(Key::Enter);  // Yes: replace it
    ASSERT_EQ(open(EditorCommand::SaveMission, path, sizeof path), 1);
    EXPECT_STREQ(path, "Missions/Old/raid.mis");
    EXPECT_TRUE(game.logged("raid.mis already exists."));
}

}  // namespace

namespace {

// A failure of the game's inside a dialog ends the command with 0, and the next dialog opens as ever.
TEST_F(EditorDialogs, AFailureInsideADialogLeavesTheNextOneWhole)
{
    sEditorCallbacks failing = world.callbacks();
    failing.heligroup_info_alloc = [](sHeligroupInfo**) -> i32 { throw std::runtime_error("no memory for a group"); };
    sEditorHost failing_host = game.host();
    editor_tidyup();
    sEditorInit init{};
    init.host = &failing_host;
    init.callbacks = failing;
    ASSERT_EQ(editor_init(init), 1);

    std::vector<sHeligroupInfo> groups;
    EditorObjectList helis;
    game.wait(3);
    game.alt(Key::A);
    EXPECT_EQ(open(EditorCommand::ListHeliGroups, &groups, reinterpret_cast<std::intptr_t>(&helis)), 0);
    EXPECT_TRUE(game.logged("no memory for a group"));
    game.waiting.clear();
    game.script.clear();
    then(Key::Enter);
    EXPECT_EQ(editor_window(static_cast<u32>(EditorCommand::ConfirmDelete), 0, 0), 1);
    EXPECT_EQ(editor_tidyup(), 1);  // while its host still stands
}

}  // namespace
