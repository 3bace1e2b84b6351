// The editor plug-in's interface: the six functions and the version record that `editor.so` exports, the start-up
// record with the game's services and callbacks, the state that the game sends each editor frame, and the commands of
// `editor_window`. Both sides compile this one header; the game refuses a plug-in whose stamp differs from its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Shared/Editor/Interchange.h"
#include "Shared/Editor/Records.h"
#include "Shared/Editor/Squads.h"

// Raised whenever a record below changes its meaning; the sizes catch most changes of its shape.
constexpr u32 EDITOR_INTERFACE_REVISION = 3;

// ---- The version record ------------------------------------------------------------------------------------------

// The sizes of the records that cross, and the standard library they were compiled against: a plug-in built against
// another revision, another layout or another library is refused before any of its functions is called.
struct sEditorStamp {
    u32 revision;
    u32 record_sizes[16];
    u32 library_version;  // __GLIBCXX__, the date of the standard library's release
    u32 library_abi;      // _GLIBCXX_USE_CXX11_ABI, then bit 8 for a debug standard library
    u32 pointer_size;
};

// The product version in four parts, compared part by part: each of the game's parts must not exceed the plug-in's.
struct sEditorVersion {
    u16 product[4];
    sEditorStamp stamp;
};

// ---- The state sent each frame ---------------------------------------------------------------------------------

enum class EditorTool : i32 { Select, Move, Rotate, Create, Idle };
constexpr i32 EDITOR_TOOLS = 5;

// What the tool points at, for the cursor.
constexpr i32 EDITOR_TARGET_NONE = 0;
constexpr i32 EDITOR_TARGET_OBJECT = 1;
constexpr i32 EDITOR_TARGET_GROUND = 2;
constexpr i32 EDITOR_TARGET_ALT = 0x1000;  // added while the tool's modifier (Shift) is held
constexpr i32 EDITOR_TARGET_OBJECT_ALT = EDITOR_TARGET_OBJECT + EDITOR_TARGET_ALT;
constexpr i32 EDITOR_TARGET_GROUND_ALT = EDITOR_TARGET_GROUND + EDITOR_TARGET_ALT;

enum class EditorPickKind : u32 { None, Object, Ground };

struct sEditorPick {
    EditorPickKind kind;
    u32 object;        // its handle, of an object pick
    bool ground_unit;  // of an object pick
    float point[3];    // metres, of a ground pick
    float normal[3];   // of the terrain there
};

constexpr size_t EDITOR_SHAPE_NAME = 31;

// The indices of `editor_cb_set_state`. The camera's take a pointer to three floats: metres, or radians about x, y
// and z, that the camera is to move to.
constexpr i32 EDITOR_STATE_UPDATES = 0;
constexpr i32 EDITOR_STATE_TOOL = 1;
constexpr i32 EDITOR_STATE_TARGET = 2;
constexpr i32 EDITOR_STATE_CLOSE = 3;  // with 0: closes the editor as its close key does, and answers 0
constexpr i32 EDITOR_STATE_CAMERA_POSITION = 4;
constexpr i32 EDITOR_STATE_CAMERA_ORIENTATION = 5;

struct sEditorState {
    i32 updates;  // 1: the world is simulated in each editor frame, else only refreshed
    i32 tool;     // an EditorTool
    i32 target;
    float camera_position[3];     // metres
    float camera_orientation[3];  // radians about x, y and z
    sEditorPick pick;
    char shape_name[EDITOR_SHAPE_NAME + 1];  // of the picked object; empty for none
};

// ---- The game's services ----------------------------------------------------------------------------------------

// The plug-in links no platform of its own: the window, files, the GPU and the log are the game's, lent through this
// table. Its size and revision come first, so that a plug-in can see which services it may call.

// The ten pictures of the tools by what they point at, and the system's own arrow. The alternative ones are the
// Rotate tool's with its modifier held.
enum class EditorCursor : u32 {
    Arrow,
    SelectObject,
    SelectGround,
    MoveObject,
    MoveGround,
    RotateObject,
    RotateGround,
    RotateObjectAlt,
    RotateGroundAlt,
    Create,
    Idle
};
constexpr u32 EDITOR_CURSORS = 10;  // the pictures, not counting the arrow

enum class EditorMessageKind : u32 { Error, Warning, Information, Question };

enum class EditorEventKind : u32 { None, KeyDown, KeyUp, Text, MouseMove, MouseDown, MouseUp, Wheel, Close, Focus };

// One event of the game's window, with the pointer in window pixels.
struct sEditorEvent {
    EditorEventKind kind;
    u32 key;        // the game's key code, of KeyDown and KeyUp
    u32 modifiers;  // bit 0 shift, 1 control, 2 alt
    i32 x, y;       // window pixels
    u32 button;     // 0 left, 1 right, 2 middle
    float wheel;    // steps, up is positive
    char text[8];   // UTF-8, of Text
};

constexpr u32 EDITOR_MOD_SHIFT = 1;
constexpr u32 EDITOR_MOD_CONTROL = 2;
constexpr u32 EDITOR_MOD_ALT = 4;

// A vertex of the GUI's triangles: window pixels, texture coordinates, colour as 0xAABBGGRR.
struct sEditorVertex {
    float x, y;
    float u, v;
    u32 colour;
};

struct sEditorClip {
    i32 left, top, right, bottom;  // window pixels
};

// One draw of a list: `index_count` of its indices from `first_index`, which count from its vertex `first_vertex`,
// with the texture (0 for none) and inside the clip.
struct sEditorDrawCommand {
    u32 texture;
    u32 first_vertex;
    u32 first_index, index_count;
    sEditorClip clip;
};

// A list of the GUI's triangles, whose vertices its commands share.
struct sEditorDrawList {
    std::span<const sEditorVertex> vertices;
    std::span<const u16> indices;
    std::span<const sEditorDrawCommand> commands;
};

// One file of a folder listing.
struct sEditorFileEntry {
    FixedText<255> name;
    bool folder;
};

constexpr u32 EDITOR_HOST_REVISION = 5;

struct sEditorHost {
    u32 revision;  // EDITOR_HOST_REVISION
    u32 size;      // sizeof(sEditorHost)

    // "Editor.ini": a value of a section, the other keys kept on write. Read: true when the value is not empty.
    bool (*ini_read)(const char* section, const char* key, char* buffer, u32 size);
    bool (*ini_write)(const char* section, const char* key, const char* value);

    // Inside the game's and the user's folders only. The listing gives the folder's folders, then its files of the
    // pattern, each sorted without regard to case; `pattern` is like "*.mis", or null for all.
    bool (*list_folder)(const char* folder, const char* pattern, std::vector<sEditorFileEntry>* out);
    bool (*read_file)(const char* path, std::vector<u8>* out);

    // Drawing: the GUI is drawn just before the game's picture is shown.
    void (*set_before_swap)(void (*hook)(void* context), void* context);
    void (*window_size)(i32* width, i32* height);                   // pixels
    u32 (*texture_create)(i32 width, i32 height, const u32* rgba);  // 0 when it could not be made
    void (*texture_free)(u32 texture);
    void (*draw_list)(const sEditorDrawList& list);

    // The nested loop of a blocking dialog: shows the last game picture again, and takes the window's events.
    void (*show_last_picture)();
    void (*present)();
    bool (*pump_event)(sEditorEvent* out);  // false when none is waiting
    void (*service_sound)();
    void (*set_capture)(bool pointer, bool keyboard);  // the GUI wants them, so the editor's actions do not fire
    void (*set_cursor)(EditorCursor cursor);

    // The game's window on the desktop, its top left in pixels, for "Main"/"Position". False while it has no place of
    // its own (full screen, or no window); a move is then passed over.
    bool (*window_position)(i32* x, i32* y);
    void (*move_window)(i32 x, i32 y);
    double (*seconds)();  // a steady clock

    // A line of the game's message log, and standard error.
    void (*log)(const char* text);
    // A line of the game's trace of what it does ("world.log", under -worldlog), which is never shown to the player.
    void (*trace)(const char* text);
};

// ---- The callbacks ----------------------------------------------------------------------------------------------

// A build argument is 1 to build a list and 0 to empty it. A list callback answers 1 on success, 0 when the editor is
// not running or the list could not be made. Records that the game allocates it also frees.
using EditorObjectList = std::vector<sObjRefInfo>;

// The modes of `object_names`. Of an object: its name in the buffer's first EDITOR_NAME_FIELD bytes (empty for an
// unnamed one) and, of a ground unit, its squad's name in the next (empty for none); the buffer holds
// EDITOR_NAMES_SIZE bytes. In the table: the buffer when an object, or a name kept for one, bears the text that the
// buffer holds, and no handle is needed.
constexpr i32 EDITOR_NAMES_OF_OBJECT = 0;
constexpr i32 EDITOR_NAMES_IN_TABLE = 1;
constexpr u32 EDITOR_NAME_FIELD = 32;
constexpr u32 EDITOR_NAMES_SIZE = 2 * EDITOR_NAME_FIELD;

struct sEditorCallbacks {
    i32 (*set_state)(i32 index, std::intptr_t value);
    i32 (*scan_world_file)(u32 object_type, EditorObjectList* list, i32 build);  // the reference file's names
    i32 (*list_grunits)(EditorObjectList* list, i32 build);
    i32 (*list_sarges)(EditorObjectList* list, i32 build);
    i32 (*read_formations)(EditorObjectList* list, i32 build);
    i32 (*list_sargewpts)(EditorObjectList* list, i32 build);
    i32 (*list_grunits_named)(EditorObjectList* list, i32 build);  // ground units in no squad
    i32 (*list_rally_points)(EditorObjectList* list, i32 build);
    i32 (*list_group_ais)(EditorObjectList* list, i32 build);
    i32 (*list_helis)(EditorObjectList* list, i32 build);  // helicopters in no group
    i32 (*order_create)(u32 order_kind, sOrderInfo** out);
    i32 (*order_free)(sOrderInfo** info);
    i32 (*order_copy)(const sOrderInfo* source, sOrderInfo** out);
    i32 (*order_set_info)(sOrderInfo* info);            // to the order that it names
    i32 (*order_get_info)(u32 order, sOrderInfo* out);  // from that order
    i32 (*waypoint_info_alloc)(sWaypointInfo** out);
    i32 (*waypoint_info_free)(sWaypointInfo** info);
    i32 (*waypoint_info_copy)(const sWaypointInfo* source, sWaypointInfo** out);
    i32 (*waypoint_info_get)(u32 waypoint, sWaypointInfo* out);
    i32 (*heligroup_info_alloc)(sHeligroupInfo** out);
    i32 (*heligroup_info_free)(sHeligroupInfo** info);
    i32 (*heligroup_info_copy)(const sHeligroupInfo* source, sHeligroupInfo** out);
    i32 (*heligroup_info_apply)(sHeligroupInfo* info);
    i32 (*heligroup_info_get)(u32 group, sHeligroupInfo* out);
    i32 (*objref_info_alloc)(sObjRefInfo** out);
    i32 (*objref_info_free)(sObjRefInfo** info);
    i32 (*objref_info_copy)(const sObjRefInfo* source, sObjRefInfo** out);
    i32 (*object_exists)(const char* name);
    void* (*mem_alloc)(u32 size);
    i32 (*mem_free)(void* block, u32 size);
    // EDITOR_NAMES_OF_OBJECT or EDITOR_NAMES_IN_TABLE; `size` is the buffer's. Null when there is no answer.
    char* (*object_names)(u32 handle, i32 mode, char* buffer, u32 size);
};
constexpr u32 EDITOR_CALLBACKS = 31;
static_assert(sizeof(sEditorCallbacks) == EDITOR_CALLBACKS * sizeof(void*));

// ---- The start-up record ----------------------------------------------------------------------------------------

struct sEditorInit {
    sEditorState state;
    const char* settings_file;  // "Editor\Editor.ini"
    const char* data_folder;    // where the game's content lies, ending in a separator
    const sEditorHost* host;
    sEditorCallbacks callbacks;
};

// ---- The records of the commands --------------------------------------------------------------------------------

constexpr u32 CREATE_ON_POINTS = 4;  // flag: the objects go on the selected ground points
constexpr u32 CREATE_MOST_OBJECTS = 10;
constexpr u32 EDITOR_OBJECT_TYPES = 9;

struct sEditorCreateDialog {
    u32 flags;
    u32 field_mask;   // 3 on ground points, 0xFFFF at the cursor
    i32 object_type;  // 0 to 8; -1 before the dialog
    char reference_name[64];
    u32 count;  // 1 to 10
    float spacing;
    float camera_distance;
    i32 layout_axis;  // 1 to 3
    i32 layout_camera_relative;
    i32 orientation_axis;  // 1 to 3
    i32 orientation_camera_relative;
};

// The commands of `editor_window`, with what their arguments point at.
enum class EditorCommand : u32 {
    MessageBox,        // const char* text, EditorMessageKind as a number
    ConfirmQuit,       //
    InvalidSelection,  // const char* what to select instead, shown under the message, or null
    NothingSelected,   //
    CreateObjects,     // sEditorCreateDialog*
    SaveWorld,         // char* path, its buffer's size
    SaveMission,       // as SaveWorld
    ConfirmDelete,     //
    UnmatchedGroup,    //
    GroupComposition,  // sSquadEditRecord*, std::vector<sSquadEditRecord>* (the squads of the list) or null
    ObjectList,        // EditorObjectList*
    GroupList,         // std::vector<sSquadEditRecord>*
    BombingRun,        // sBombersEditRecord*
    RallyPoint,        // sRallyPointInfo*
    EditHeliGroup,     // sHeligroupInfo*, EditorObjectList* (the helicopters in no group)
    ListHeliGroups,    // std::vector<sHeligroupInfo>*, EditorObjectList*
};
constexpr u32 EDITOR_COMMANDS = 16;
constexpr u32 EDITOR_PATH_SIZE = 260;
constexpr size_t EDITOR_NAME_LENGTH = 24;  // the longest object name that the loader and references keep whole

// Which of its inputs the GUI wants now: the editor's own actions wait while it does.
enum class EditorWants : u32 { Pointer, Keyboard };

// ---- The exports --------------------------------------------------------------------------------------------------

extern "C" {
using EditorInitFn = int (*)(sEditorInit init);
using EditorTidyupFn = int (*)();
using EditorUpdateFn = int (*)(sEditorState state);
using EditorWindowFn = int (*)(u32 command, std::intptr_t arg, std::intptr_t arg2);
using EditorWinMessagesFn = int (*)(const sEditorEvent* event);
using IsEditorWindowFn = int (*)(u32 wants);  // an EditorWants
}

// The names that the game looks up, in its slot order, and the version record's. The plug-in defines the record as
//     extern "C" __attribute__((visibility("default"))) const sEditorVersion editor_version = editor_version_here();
// (the single-declaration form: inside an `extern "C" {}` block a const needs `extern`, or it is not exported).
constexpr const char* EDITOR_EXPORTS[] = {"editor_init",   "editor_tidyup",       "editor_update",
                                          "editor_window", "editor_win_messages", "is_editor_window"};
constexpr const char* EDITOR_VERSION_SYMBOL = "editor_version";

// The stamp of this header as compiled here.
constexpr sEditorStamp editor_stamp()
{
    sEditorStamp stamp{};
    stamp.revision = EDITOR_INTERFACE_REVISION * 100 + EDITOR_HOST_REVISION;
    const u32 sizes[] = {
        sizeof(sEditorState),     sizeof(sEditorInit),         sizeof(sEditorHost),      sizeof(sEditorCallbacks),
        sizeof(sEditorEvent),     sizeof(sEditorCreateDialog), sizeof(sObjRefInfo),      sizeof(sOrderInfo),
        sizeof(sWaypointInfo),    sizeof(sHeligroupInfo),      sizeof(sRallyPointInfo),  sizeof(sBombersEditRecord),
        sizeof(sSquadEditRecord), sizeof(sEditorVertex),       sizeof(sEditorFileEntry), sizeof(std::vector<int>)};
    for (size_t i = 0; i < 16; ++i)
        stamp.record_sizes[i] = sizes[i];
#if defined(__GLIBCXX__)
    stamp.library_version = __GLIBCXX__;
#endif
#if defined(_GLIBCXX_USE_CXX11_ABI)
    stamp.library_abi = _GLIBCXX_USE_CXX11_ABI;
#endif
#if defined(_GLIBCXX_DEBUG)
    stamp.library_abi |= 0x100;
#endif
    stamp.pointer_size = sizeof(void*);
    return stamp;
}

constexpr bool operator==(const sEditorStamp& a, const sEditorStamp& b)
{
    if (a.revision != b.revision || a.library_version != b.library_version || a.library_abi != b.library_abi
        || a.pointer_size != b.pointer_size)
        return false;
    for (size_t i = 0; i < 16; ++i)
        if (a.record_sizes[i] != b.record_sizes[i])
            return false;
    return true;
}

// The product version of what is compiled here: the project's version, and a fourth part of 0.
constexpr sEditorVersion editor_version_here()
{
    return {{QUELM_VERSION_MAJOR, QUELM_VERSION_MINOR, QUELM_VERSION_PATCH, 0}, editor_stamp()};
}

// True when a plug-in of `plugin`'s product version may serve a game of `game`'s: part by part, not as one number.
constexpr bool editor_version_accepted(const u16 (&game)[4], const u16 (&plugin)[4])
{
    for (size_t i = 0; i < 4; ++i)
        if (game[i] > plugin[i])
            return false;
    return true;
}
