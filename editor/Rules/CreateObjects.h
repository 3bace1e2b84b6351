// The rules of the Create New Objects dialog: the answers it remembers, how they are kept in the "Query" section of
// "Editor.ini", and how OK checks what the user gave. The window only shows these fields and calls the checks.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Types.h"
#include "Shared/Editor/Plugin.h"

// The kinds of object that the dialog offers, in its list's order; the index is what the game is told.
constexpr std::array<std::string_view, 9> CREATE_TYPE_NAMES = {"World (General)",
                                                               "Cultural",
                                                               "Gralls (Ground Units with weapons)",
                                                               "Group Waypoint Object",
                                                               "Bombing Run",
                                                               "Rally Point",
                                                               "Helicopter",
                                                               "Grunit",
                                                               "Man"};

// The refusal of a number typed into the dialog names the limit of the objects that one request creates.
constexpr std::string_view CREATE_COUNT_REFUSAL =
    "Invalid selection for number of objects!\n\nThe number of objects is 1 to 10.";

// The fields of the request, by the bit that says whether the game supplies or lets the user edit each.
enum CreateField : u32 {
    CREATE_TYPE = 1,
    CREATE_REFERENCE = 2,
    CREATE_NUMBER = 4,
    CREATE_SPACING = 8,
    CREATE_CAMERA_DISTANCE = 16,
    CREATE_ALIGN_AXIS = 32,
    CREATE_ALIGN_CAMERA = 64,
    CREATE_ORIENT_AXIS = 128,
    CREATE_ORIENT_CAMERA = 256,
};

// The answers, remembered from one dialog to the next. Axes are 1 X, 2 Y, 3 Z.
struct sCreateAnswers {
    u32 type = 0;
    std::string reference;
    u32 number = 1;
    float spacing = 50.0f;           // metres between objects
    float camera_distance = 100.0f;  // metres from the camera
    u32 align_axis = 3;
    bool align_camera_relative = true;
    u32 orient_axis = 3;
    bool orient_camera_relative = true;
};

// What the window holds when OK is pressed.
struct sCreateForm {
    std::optional<u32> type;  // the selected item, if any
    std::string reference;    // the reference combo's text
    std::string number, spacing, camera_distance;
    u32 align_axis = 3, orient_axis = 3;
    bool align_camera_relative = true, orient_camera_relative = true;
};

// The reason that OK refuses, as the user is told it; empty when accepted.
using CreateRefusal = std::string_view;

// Checks the editable fields in the dialog's order. The answers of the fields checked before a refused one are taken
// into `remembered`, as the dialog does; on success all are.
CreateRefusal create_accept(const sCreateForm& form, u32 editable, std::span<const std::string> references,
                            sCreateAnswers& remembered);

// Whether the spacing edit may be used while the number edit holds `number` (two objects or more).
bool create_spacing_enabled(std::string_view number);

// A request whose supplied number is above the limit is refused before the dialog opens, with this message: the game
// supplies the number of the selected points of the ground.
bool create_request_allowed(u32 supplied, u32 number);
std::string create_request_refusal(u32 number);

// The "Query" keys. `read` gives a key's text, or nothing when it is absent or empty.
struct sIniKeyValue {
    std::string_view key;
    std::string value;
};
void create_answers_read(sCreateAnswers& answers,
                         const std::function<std::optional<std::string>(std::string_view)>& read);
std::array<sIniKeyValue, 9> create_answers_written(const sCreateAnswers& answers);
