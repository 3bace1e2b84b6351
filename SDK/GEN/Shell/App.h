// The application shell. It owns the process, the main heap, the window and the frame loop; the application describes
// itself, and is called back.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Window.h"
#include "SDK/GEN/Shell/AppWindow.h"

enum class AppPhase { Starting, BeforeWindow, Window, AfterWindow, Loop, AfterLoop, Closing, AfterClosing, Exit };

constexpr int EXIT_OTHER_INSTANCE = 1;
constexpr int EXIT_NO_HEAP = -2;
constexpr int EXIT_NO_WINDOW = -3;
constexpr int EXIT_START_REFUSED = -5;  // on_before_window or on_after_window failed

// Every callback may be null.
struct sAppDescriptor {
    std::string_view name = "Orrindel App";
    std::string_view options_help;
    bool parse_cmdline = true;  // for the engine's own options
    bool allow_multiple_instances = false;
    size_t heap_size = 16 << 20;
    std::string_view splash_bitmap;  // a .bmp file; without one there is no splash
    std::string_view splash_text = "V1.21";

    AppPhase phase = AppPhase::Starting;
    int exit_code = 0;
    bool quit = false;  // ends the loop after the current pass

    bool (*on_before_window)() = nullptr;
    bool (*on_after_window)() = nullptr;  // if it fails it tidies up itself, as on_after_loop is not called
    void (*on_frame)() = nullptr;
    void (*on_after_loop)() = nullptr;
    void (*on_after_window_destroyed)() = nullptr;
    void (*on_exit)() = nullptr;  // the heaps are gone

    bool (*on_window_setup)(sWindowSetup& setup) = nullptr;
    void (*on_activate)(bool active) = nullptr;
    bool (*keep_running)() = nullptr;  // frames go on while the application is not active, as long as it says so
    WindowHook on_paint = nullptr;
    void (*on_display_change)(sScreenMode screen) = nullptr;
    WindowHook on_message_first = nullptr;
    WindowHook on_message_last = nullptr;  // what nothing else took
};

inline sAppDescriptor app;

using AppDescribe = void (*)(sAppDescriptor& descriptor);

// The whole life of the program. Answers its exit code.
int app_main(AppDescribe describe, std::string command_line);

// The same in its three parts, for a caller that keeps the pace itself. app_finish follows app_start whatever that
// answered; app_step is one pass of the loop, and false once there is to be no further pass.
bool app_start(AppDescribe describe, std::string command_line);
bool app_step();
int app_finish();

// Between two passes of the loop: keeps frames to the limit, and sleeps while the application is inactive. While the
// picture stands still it waits for events instead, and an event begins the next frame at once.
void app_pace_frame();
