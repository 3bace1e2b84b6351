// The GUI's forms on an open display, with description files that a test writes into the language's GUI folder.
#pragma once

#include "SDK/Engine/Engine.h"
#include "SDK/GEN/Objects/Form.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Display.h"
#include "Source/App/FormTable.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Mouse.h"
#include "Source/Gui/Screen.h"
#include "Source/View/GameDisplay.h"
#include "Source/World/WorldSymbols.h"
#include "tests/Support/Forms.h"
#include "tests/Support/Tokens.h"

// The sounds of "gui_snds.dat" in their order, each with its file.
inline const std::string GUI_SOUND_LIST =
    "CLICK1 a.wav SCREEN_CHANGE a.wav SCROLL_BTN_PRESS a.wav TIME_SLOW a.wav TIME_FAST a.wav ICON_FOCUS a.wav "
    "FACTORY1 a.wav FACTORY2 a.wav MAINTENANCE a.wav WARNING a.wav FUZZ1 a.wav RADIO1 a.wav ERROR a.wav "
    "WEAPONS1 a.wav WEAPONS2 a.wav COMROOM1 a.wav POWERSTATION a.wav ELEC_WARMUP a.wav CONNECT1 a.wav "
    "OFFICE1 a.wav PULSE1 a.wav MORNING_ATMOS a.wav DAY_ATMOS a.wav EVENING_ATMOS a.wav NIGHT_ATMOS a.wav ";

// The whole file, with a first ambient group and eight empty ones.
inline std::string gui_sounds_text(const std::string& sounds = GUI_SOUND_LIST,
                                   const std::string& first_group = "menu looping 1 PULSE1")
{
    std::string groups = first_group;
    for (int group = 1; group < 9; ++group)
        groups += " quiet play_once 0";
    return "KR_DataFile ( GUI_Sounds: " + sounds + "Ambient_Groups: " + groups + " )";
}

// A file of the language's GUI folder, or of its widgets' folder.
inline void write_gui(std::string_view name, std::string_view text, char type = 0, char version = 0)
{
    write_token_text("gui/eng/" + std::string(name), text, type, version);
}

// Objects, as "screens.dat" and the others hold them.
inline void write_gui_objects(std::string_view name, const std::string& objects)
{
    write_gui(name, "KR_WorldFile ( " + objects + " )", 'w', '1');
}

// Every file that the GUI loads, without objects, so that a test writes only those that it is about.
inline void write_empty_gui()
{
    for (const std::string_view name :
         {"bitmaps.dat", "cursors.dat", "dialogs.dat", "screens.dat", "widgets/naviwidg.dat"})
        write_gui_objects(name, "");
    std::string strings;
    for (int number = 1; number <= 438; ++number)
        strings += fmt::format("{} \"string {}\"\n", number, number);
    write_gui("gui_strs.dat", strings);
    write_gui("icon_sets.dat", "0 0 0 0 0 0 0 0 0 0 0");
    write_gui("gui_snds.dat", gui_sounds_text());
    write_gui("gui_fnts.dat", "KR_DataFile ( GUI_Fonts num_fonts: 1 large0 small0 1 1.0 255 255 255 255 large )");
}

class GuiTest : public FormsTest {
protected:
    GuiTest() : FormsTest(DEVICE_HAL)
    {
        EXPECT_TRUE(display_load_shaders());
        game_state = {.mode = GameMode::FrontEnd};
        gui_flight_request = FlightRequest::None;
        gui_flight_action = FlightAction::None;
        gui_mouse = {};
        errors_before = app_error_count();
    }

    static void write_objects(std::string_view name, const std::string& objects) { write_gui_objects(name, objects); }

    // One GUI frame that runs, with the events that the window gave since the last.
    static void gui_frame(float seconds = 0.02f)
    {
        frame_clock.frame_time = seconds;
        handle_send(gui_controller, MSG_UPDATE);
    }

    static sGuiController& controller() { return *gui_get_controller(); }

    u32 new_errors() const { return app_error_count() - errors_before; }

    u32 errors_before = 0;
};
