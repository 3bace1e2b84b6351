// The GUI controller, the one object that runs the front end: the GUI's database, the current screen, the hit test,
// mouse events into callbacks, keys, the navigation bar, and the frame's drawing.
#include <filesystem>
#include <vector>

#include "Platform/Files.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Draw2d/StatsOverlay.h"
#include "SDK/Render/Shaders/Shaders.h"
#include "Source/Gui/Group.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/GuiIcon.h"
#include "tests/Support/Gui.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"

namespace {

// What regions' events send, with their arguments.
std::vector<i32> probe_calls;

struct sProbe : sBase {};
Handle form_Probe = 0;

constexpr i32 SHOW_SECOND = 9;  // an argument that also shows the second screen

void probe_ok(sProbe&, i32 argument)
{
    probe_calls.push_back(argument);
    if (argument == SHOW_SECOND)
        screen_show_by_name("second");
}

const std::string SCREENS =
    "KR_Screen ( KR_Region ( KR_Region_Name ( mainmenu ) KR_Region_Area ( 0 0 640 480 ) ) KR_Widget ( mainwid ) )"
    "KR_Screen ( KR_Region ( KR_Region_Name ( second ) KR_Region_Area ( 0 0 640 480 ) )"
    "            KR_Widget ( secwid ) KR_Parent_Screen ( mainmenu ) )";

std::string event(std::string_view keyword, int argument)
{
    return fmt::format("{} ( object: probe method: CB_ON_OK argument: {} sound: nil )", keyword, argument);
}

std::string region(std::string_view name, std::string_view parent, std::string_view more)
{
    return fmt::format("KR_Region ( KR_Region_Name ( {} ) {} KR_Region_Parent ( {} ) {} )", name,
                       more.starts_with("KR_Region_Layer") ? more.substr(0, more.find(')') + 1) : "", parent,
                       more.starts_with("KR_Region_Layer") ? more.substr(more.find(')') + 1) : more);
}

const std::string MAIN_WIDGETS =
    region("top", "mainmenu", "KR_Region_Layer ( 2 ) KR_Region_Area ( 100 100 200 100 )")
    + region("low", "mainmenu",
             "KR_Region_Layer ( 1 ) KR_Region_Area ( 100 100 200 100 )" + event("KR_Mouse_LDn", 1)
                 + event("KR_Mouse_LUp", 2) + event("KR_Mouse_LHeld", 3))
    + region("low2", "mainmenu", "KR_Region_Layer ( 1 ) KR_Region_Area ( 100 100 200 100 )")
    + region("box", "mainmenu", "KR_Region_Area ( 400 300 100 100 ) KR_Region_Disabled ( )")
    + region("inner", "box", "KR_Region_Area ( 10 10 20 20 )");

class GuiControllerTest : public GuiTest {
protected:
    GuiControllerTest()
    {
        EXPECT_TRUE(form_define<sProbe>(form_Probe, "Probe", form_Base, {method<probe_ok>(CB_ON_OK)}));
        probe = obj_create(form_Probe)->handle;
        world_symbol_add("probe", probe);
        probe_calls.clear();
        write_empty_gui();
        write_objects("screens.dat", SCREENS);
        write_objects("widgets/mainwid.dat", MAIN_WIDGETS);
        write_objects("widgets/secwid.dat", "");
    }
    ~GuiControllerTest() override
    {
        world_symbol_remove("probe");
        obj_delete(probe);
        form_undefine(form_Probe);
    }

    void start(FlightRequest kind = FlightRequest::None)
    {
        gui_flight_request = kind;
        ASSERT_TRUE(gui_init());
        handle_send(gui_controller, MSG_GUI_START);
    }

    static void point(int x, int y)
    {
        window_move_pointer({x, y});
        gui_mouse_message({.kind = EventKind::MouseMove, .x = x, .y = y});
    }
    static void press() { gui_mouse_message({.kind = EventKind::MouseDown}); }
    static void release() { gui_mouse_message({.kind = EventKind::MouseUp}); }

    static std::vector<std::string> children_of(std::string_view name)
    {
        std::vector<std::string> names;
        for (const Handle child : *find_region(name)->children)
            names.emplace_back(obj_get<sRegion>(child)->name.view());
        return names;
    }

    static std::string hover()
    {
        const sRegion* region = gui_get_hover_region();
        return region ? std::string(region->name.view()) : "";
    }

    Handle probe;
};

TEST_F(GuiControllerTest, AScreenLoadsItsWidgetsOnceAndKeepsThemInLayers)
{
    start();
    EXPECT_EQ(controller().current_screen, find_region_handle("mainmenu"));
    EXPECT_EQ(children_of("mainmenu"), (std::vector<std::string>{"box", "low", "low2", "top"}));
    EXPECT_EQ(find_region("inner")->area, (sRect{410, 310, 20, 20}));
    EXPECT_TRUE(find_region("low")->is_shown());

    const u32 objects = obj_table_highest_handle();
    screen_show_by_name("second");
    EXPECT_FALSE(find_region("low")->is_shown());
    screen_show_by_name("mainmenu");
    EXPECT_EQ(obj_table_highest_handle(), objects);
    EXPECT_TRUE(find_region("low")->is_shown());
    EXPECT_EQ(new_errors(), 0u);
}

// A flight may leave the statistics on and states changed; the menus start from their own defaults.
TEST_F(GuiControllerTest, StartingSetsTheRendererUpForTheMenus)
{
    stats_enable(true);
    rstate_set(RenderState::Specular, !rstate_get_default(RenderState::Specular).word());
    rstate_set(RenderState::FogMode, FOG_VERTEX);
    start();
    EXPECT_FALSE(stats_enabled());
    EXPECT_EQ(rstate_get_default(RenderState::BlendProgram).word(), shader_get_blend_program(shader_tex_diff, 0));
    for (const RenderState state : {RenderState::BlendProgram, RenderState::Specular, RenderState::FogMode})
        EXPECT_EQ(rstate_get(state), rstate_get_default(state)) << static_cast<u32>(state);
}

TEST_F(GuiControllerTest, TheLowestLayerIsHitFirstAndADisabledParentHidesItsChildren)
{
    start();
    for (const auto& [x, y, expected] : {std::tuple{150, 150, "low"},
                                         {310, 150, "mainmenu"},
                                         {415, 315, "mainmenu"},
                                         {299, 199, "low"},
                                         {300, 200, "mainmenu"}}) {
        point(x, y);
        gui_frame();
        EXPECT_EQ(hover(), expected) << x << ", " << y;
    }
}

TEST_F(GuiControllerTest, APressAndAReleaseInOneFrameArriveInThatOrder)
{
    start();
    point(150, 150);
    press();
    release();
    gui_frame();
    EXPECT_EQ(probe_calls, (std::vector<i32>{1, 2}));
}

TEST_F(GuiControllerTest, AHeldButtonSendsHeldEventsEachFrameUntilItIsReleased)
{
    start();
    point(150, 150);
    press();
    gui_frame(0.2f);
    gui_frame(0.2f);  // the hold time passes at its end
    EXPECT_EQ(probe_calls, (std::vector<i32>{1}));
    gui_frame(0.2f);
    gui_frame(0.2f);
    release();
    gui_frame(0.2f);
    gui_frame(0.2f);
    EXPECT_EQ(probe_calls, (std::vector<i32>{1, 3, 3, 3, 2}));  // the last hold came with the release
}

TEST_F(GuiControllerTest, ShortFramesAddUpBeforeOneRuns)
{
    start();
    point(150, 150);
    press();
    gui_frame(0.004f);
    gui_frame(0.004f);
    EXPECT_TRUE(probe_calls.empty());
    gui_frame(0.004f);
    EXPECT_EQ(probe_calls, (std::vector<i32>{1}));
}

// What the window may give in one slow frame: each letter a step of the mouse, at the place of the last digit before
// it: a press, a release, or a move there.
void mouse_script(std::string_view script)
{
    // The left region, the right one, none, and the one that shows the second screen.
    constexpr std::pair<int, int> PLACES[] = {{50, 50}, {250, 50}, {450, 50}, {450, 350}};
    for (const char step : script) {
        if (step >= '0' && step <= '3') {
            const auto [x, y] = PLACES[step - '0'];
            window_move_pointer({x, y});
            gui_mouse_message({.kind = EventKind::MouseMove, .x = x, .y = y});
        }
        if (step == 'd' || step == 'u')
            gui_mouse_message({.kind = step == 'd' ? EventKind::MouseDown : EventKind::MouseUp});
    }
}

// Each press and release is answered where it was made and in its order, however many of them one frame holds; a
// screen that comes drops those that were made before it showed.
TEST_F(GuiControllerTest, ClicksThatOneSlowFrameHoldsArriveEachAtItsPlaceInOrder)
{
    const std::string left = event("KR_Mouse_LDn", 1) + event("KR_Mouse_LUp", 2),
                      right = event("KR_Mouse_LDn", 3) + event("KR_Mouse_LUp", 4);
    write_objects(
        "widgets/mainwid.dat",
        region("left", "mainmenu", "KR_Region_Area ( 0 0 100 100 )" + left)
            + region("right", "mainmenu", "KR_Region_Area ( 200 0 100 100 )" + right)
            + region("go", "mainmenu", "KR_Region_Area ( 400 300 100 100 )" + event("KR_Mouse_LDn", SHOW_SECOND)));
    write_objects("widgets/secwid.dat", region("there", "second", "KR_Region_Area ( 200 0 100 100 )" + left));
    start();
    struct sCase {
        const char* script;
        std::vector<i32> calls;
    };
    for (const sCase& test : {sCase{"0du1du", {1, 2, 3, 4}},
                              {"0du0du", {1, 2, 1, 2}},  // a double click is two
                              {"0du1", {1, 2}},          // the click stays where it was made
                              {"0d1u", {1, 4}},
                              {"1du0du1du", {3, 4, 1, 2, 3, 4}}}) {
        probe_calls.clear();
        mouse_script(test.script);
        gui_frame();
        EXPECT_EQ(probe_calls, test.calls) << test.script;
        mouse_script("2");
        gui_frame();
    }

    // A held button, let go and pressed again in one frame.
    mouse_script("0d");
    gui_frame(0.4f);
    gui_frame(0.4f);
    probe_calls.clear();
    mouse_script("ud");
    gui_frame();
    mouse_script("u2");
    gui_frame();
    EXPECT_EQ(probe_calls, (std::vector<i32>{2, 1, 2}));

    // The second click was made on the first screen, not on the region that the second puts in its place.
    probe_calls.clear();
    mouse_script("3du1du");
    gui_frame();
    EXPECT_EQ(probe_calls, (std::vector<i32>{SHOW_SECOND}));
    EXPECT_EQ(controller().current_screen, find_region_handle("second"));
}

TEST_F(GuiControllerTest, ThePointerLeavingTheWindowClearsTheHover)
{
    start();
    point(150, 150);
    gui_frame();
    ASSERT_EQ(hover(), "low");
    window_move_pointer({-1, -1});
    gui_frame();
    EXPECT_EQ(hover(), "");
    EXPECT_FALSE(find_region("low")->flags & REGION_MOUSE_OVER);
}

TEST_F(GuiControllerTest, EscapeLeadsBackToTheParentScreen)
{
    start();
    screen_show_by_name("second");
    ASSERT_EQ(controller().current_screen, find_region_handle("second"));
    handle_send(gui_controller, MSG_GUI_KEY, static_cast<i32>(Key::Escape));
    EXPECT_EQ(controller().current_screen, find_region_handle("mainmenu"));
    EXPECT_EQ(controller().request, GuiRequest::Stay);
}

TEST_F(GuiControllerTest, OverAFlightOnlyTheQuitQuestionsKeysAnswer)
{
    struct sCase {
        Key key;
        GuiRequest request;
        FlightAction action;
    };
    for (const sCase& test : {sCase{Key::Y, GuiRequest::Flight, FlightAction::Abandon},
                              {Key::N, GuiRequest::Flight, FlightAction::Asking},
                              {Key::Escape, GuiRequest::Flight, FlightAction::Asking},
                              {Key::A, GuiRequest::Stay, FlightAction::Asking}}) {
        gui_flight_action = FlightAction::Asking;
        start(FlightRequest::Quit);
        EXPECT_EQ(controller().current_screen, 0u);
        handle_send(gui_controller, MSG_GUI_KEY, static_cast<i32>(test.key));
        gui_frame();
        EXPECT_EQ(controller().request, test.request) << static_cast<int>(test.key);
        EXPECT_EQ(gui_flight_action, test.action) << static_cast<int>(test.key);
        handle_send(gui_controller, MSG_GUI_STOP);
    }
    EXPECT_EQ(controller().current_screen, find_region_handle("mainmenu"));
}

std::string icon(std::string_view name, int x)
{
    return fmt::format("KR_GUI_Icon ( KR_State3 ( KR_OnOff ( KR_Button ( KR_Region ( KR_Region_Name ( {} ) "
                       "KR_Region_Parent ( gui_controller ) KR_Region_Area ( {} 4 32 32 ) {} ) ) ) ) )",
                       name, x, event("KR_Mouse_LUp", x));
}

TEST_F(GuiControllerTest, TheNavigationBarFollowsTheScreenAndIsHitFirst)
{
    write_objects("screens.dat", SCREENS
                                     + "KR_Screen ( KR_Region ( KR_Region_Name ( lit ) KR_Region_Area ( 0 0 640 "
                                       "480 ) ) KR_Icon_Set ( 1 ) KR_Icon_Inactive ( naviback ) KR_Icon_On ( "
                                       "navimain ) )");
    write_objects("widgets/naviwidg.dat", icon("naviback", 538) + icon("navimain", 572));
    write_gui("icon_sets.dat", "0 2 naviback navimain 0 0 0 0 0 0 0 0 0");
    start();
    const sGuiIcon& back = *obj_as<sGuiIcon>(find_region_handle("naviback"), form_GUI_Icon);
    const sGuiIcon& main = *obj_as<sGuiIcon>(find_region_handle("navimain"), form_GUI_Icon);
    EXPECT_FALSE(main.is_shown());

    screen_show_by_name("lit");
    EXPECT_TRUE(back.is_shown() && back.is_disabled());
    EXPECT_TRUE(main.is_shown() && !main.is_disabled());
    EXPECT_EQ(main.state, 1u);
    EXPECT_EQ(main.highlight.mode, HighlightMode::PulseDown);
    point(580, 10);
    press();
    release();
    gui_frame();
    EXPECT_EQ(probe_calls, (std::vector<i32>{572}));
    point(545, 10);  // greyed: the screen beneath answers
    gui_frame();
    EXPECT_EQ(hover(), "lit");

    screen_show_by_name("second");
    EXPECT_FALSE(main.is_shown());
    EXPECT_EQ(main.state, 0u);
}

TEST_F(GuiControllerTest, AGroupTakesNoMoreThanItsMostUntilOneLeaves)
{
    start();
    write_objects("widgets/group.dat", "KR_GUIGroup ( KR_Region_Name ( pair ) KR_Group_Max_On ( 2 ) )");
    ASSERT_TRUE(worlddb_load(*gui_db, "gui/eng/widgets/group.dat"));
    const Handle group = find_region_handle("pair");
    const auto selected = [&]() -> const sList<Handle>& { return *obj_as<sGroup>(group, form_Group)->selected; };
    const Handle low = find_region_handle("low"), low2 = find_region_handle("low2"), top = find_region_handle("top");
    for (const Handle member : {low, low2, top})
        handle_send(group, MSG_GROUP_SELECT, member);
    EXPECT_EQ(list_count(selected()), 2u);
    EXPECT_FALSE(list_contains(selected(), top));
    handle_send(group, MSG_GROUP_DESELECT, low);
    handle_send(group, MSG_GROUP_SELECT, top);
    EXPECT_TRUE(list_contains(selected(), top));
    EXPECT_FALSE(list_contains(selected(), low));
}

TEST_F(GuiControllerTest, RegionsWithBadValuesAreReadErrors)
{
    start();
    for (const auto& [more, loads] : {std::pair{"KR_Region_Font ( 1 )", true},
                                      {"KR_Region_Font ( 0 )", false},
                                      {"KR_Region_Font ( 21 )", false},
                                      {"KR_Region_Area ( 0 0 50 20 ) KR_Region_TextArea ( 0 0 50 20 )", true},
                                      {"KR_Region_Area ( 0 0 50 20 ) KR_Region_TextArea ( 1 0 50 20 )", false},
                                      {"KR_Region_Area ( 0 0 50 20 ) KR_Region_TextArea ( -1 0 10 10 )", false},
                                      {"KR_Region_Layer ( many )", false}}) {
        const u32 before = test_reports();
        write_objects("widgets/bad.dat", "KR_Region ( " + std::string(more) + " )");
        EXPECT_TRUE(worlddb_load(*gui_db, "gui/eng/widgets/bad.dat"));
        EXPECT_EQ(test_reports() == before, loads) << more;
    }
}

TEST_F(GuiControllerTest, AGuiWithoutItsFilesFailsToStart)
{
    write_gui("screens.dat", "");
    EXPECT_FALSE(gui_init());
    EXPECT_GE(new_errors(), 1u);
}

// Without its fonts no menu could be read.
TEST_F(GuiControllerTest, AGuiWithoutItsFontsFailsToStart)
{
    std::filesystem::remove(user_path("gui/eng/gui_fnts.dat"));
    files_set_folders(user_path("no game"), user_path(""));  // nor in the game's folder
    EXPECT_FALSE(gui_init());
    EXPECT_GE(new_errors(), 1u);
}

}  // namespace
