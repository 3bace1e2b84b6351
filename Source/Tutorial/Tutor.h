// The tutor: the one object of a lesson's mission that names its keyset and script files, runs the script while the
// lesson is flown, answers the methods that scripts call, flashes the head-up display's elements and boxes the
// cockpit's controls. Which lessons are done outlives the program in "save\tutorial.dat".
#pragma once

#include <array>
#include <memory>

#include "SDK/GEN/Base/Colour.h"
#include "Source/World/World.h"

constexpr u32 TUTORIAL_LESSONS = 6;  // those whose completion is kept; a seventh and further open with the sixth
constexpr u32 TUTOR_TARGET_GROUPS = 5;
constexpr u32 TUTOR_LIGHTS = 14;
constexpr u32 TUTOR_BOXES = 8;

// Highlight's value: the slot from 1 in bits 16 to 27, on or off in bit 0, and which kind.
constexpr u32 HIGHLIGHT_ON = 0x1;
constexpr u32 HIGHLIGHT_LIGHT = 0x10000000;
constexpr u32 HIGHLIGHT_BOX = 0x20000000;
constexpr u32 HIGHLIGHT_SLOT_SHIFT = 16;
constexpr u32 HIGHLIGHT_SLOT_MASK = 0xFFF;
constexpr u32 HIGHLIGHT_REFUSED = 8192;

// The tutor's own methods, for scripts.
constexpr Method<bool(i32 lesson)> Mission_Complete{235};
// Whether the group has a target that lives; those that do not are dropped.
constexpr Method<bool(u32 group)> Check_Targets{236};
// 0 silences the radio, 1 lets it speak; anything else asks whether it is silent.
constexpr Method<u32(u32 value)> Radio{238};
constexpr Method<bool(i32 low, i32 high)> Score_Range{240};
constexpr Method<bool(u32 mode)> Auto_Pilot{243};

enum class TutorState : u32 { Constructed, Loaded, Running, FriendlyFireAsked, FriendlyFireRunning, Ending, Ended };

struct sTutorData;

struct sTutor : sWorld {
    sTutorData* data;  // its files, scripts, run and targets; null for a second tutor, which is refused
    TutorState state;
    std::array<bool, TUTORIAL_LESSONS> completed;
    bool player_killed;
    bool radio_off;
};

inline Handle form_Tutor = 0;
// Also reads which lessons are done.
bool tutor_register();
// Lets go of the keysets.
void tutor_tidy();

bool tutorial_is_complete(i32 lesson);
// Whether the lesson that is flown is done, or over: it has given a lesson as complete, its script has run to its end,
// the friendly-fire script has taken its place, or the player is down. Escape then leaves it without asking.
bool tutorial_lesson_over();

// Reading clears every lesson first, and a file that is missing or damaged leaves none done (damage is reported).
// Writing replaces the file only when the new one is whole.
bool tutor_progress_io(std::string_view folder, std::string_view file_name, bool read);
constexpr std::string_view TUTOR_PROGRESS_FOLDER = "save\\", TUTOR_PROGRESS_FILE = "tutorial.dat";
// For the tests: every lesson as not done, in memory.
void tutorial_progress_clear();
// Never undone.
void tutorial_progress_record(u32 lesson);

// After the cockpit: the boxes that the lesson has switched on. True when some were drawn.
bool tutorial_draw_highlights();

// A triangle wave between the two colours, a at multiples of twice the half period and b in between.
Colour tutor_colour_pulse(Colour a, Colour b, float half_period, float time);

// For the tutor itself: its highlights.
u32 tutor_highlight(sTutor& tutor, u32 value);
void tutor_flash_lights();
void tutor_highlights_clear();
