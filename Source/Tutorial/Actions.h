// A lesson's script: the records that the tutorial action file is read into, one per statement part, and the reader.
// A condition (AT, WAIT, AND AT) holds the actions that run when it holds; the runner (Runner.h) steps them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SDK/GEN/Base/Word.h"
#include "SDK/GEN/Objects/Method.h"
#include "Source/Audio/Voices.h"

// The numbers stand in the file format's order.
enum class ActionType : u32 {
    None,
    Wave,
    Method,
    Enable,
    Disable,
    Text,
    Break,
    Secs,
    Height,
    Direction,
    Speed,
    Waypoint,
    Key
};
constexpr u32 ACTION_TYPE_COUNT = 13;

constexpr u32 TUTACT_CONDITION = 0x1;  // tested, and its children run when it holds
constexpr u32 TUTACT_NOT = 0x2;
constexpr u32 TUTACT_WAIT = 0x4;     // the script stays on it while it says so
constexpr u32 TUTACT_LATCHED = 0x8;  // a hold timer that has fired and waits for its value to leave the band

constexpr size_t TUTACT_TEXT_MOST = 64;
constexpr size_t TUTACT_NAME_MOST = 31;

struct sTutAction;
using ActionList = std::vector<std::unique_ptr<sTutAction>>;

// What each type takes. Names are sample files, keysets or input actions; the hold is in seconds, a negative one
// fires once each time the value enters its band.
struct sTutParams {
    std::string name;
    std::string text;
    float seconds = 0.0f;
    float target = 0.0f, tolerance = 0.0f, hold = 0.0f;
    i32 waypoint = 0;
    float distance = 0.0f;
    MethodId method = 0;
    Handle object = 0;
    u32 argument_count = 0;
    std::array<Word, MAX_METHOD_ARGUMENTS> arguments{};
};

struct sTutAction {
    ActionType type = ActionType::None;
    u32 flags = 0;
    float timer = 0.0f;  // seconds, counting down
    sTutParams params;
    ActionList children;

    // A speech while it is heard.
    SampleHandle sample = 0;
    GameVoice voice = GameVoice::None;

    bool has(u32 flag) const { return flags & flag; }
};

// One of the names that a script may give after METHOD: the number and how many numbers it takes.
struct sTutMethodName {
    std::string_view name;
    MethodId method;
};

// Case-insensitive. Null for a name that is not there.
const sTutMethodName* tutact_find_method(std::string_view name);

// Nested statements fail beyond this, as do those of a chain this long.
constexpr u32 TUTACT_DEEPEST = 400;

// The folder followed by the file name. Null when the file is missing or a statement fails, which is reported; the
// objects that METHOD names must exist already.
std::unique_ptr<ActionList> tutact_file_read(std::string_view folder, std::string_view file_name);

// Makes the action as the file would, for tests and for the reader itself: the flags that its type has, and `not`,
// `wait` as given. Null for a type beyond KEY.
std::unique_ptr<sTutAction> tutact_create(ActionType type, const sTutParams& params, bool is_not, bool wait);

// Stops what the actions play and clears their timers and latches, children too.
void tutor_actions_reset(ActionList& list);
void tutor_actions_free(std::unique_ptr<ActionList>& list);
