// `World`, the form of everything that stands in the world: a name, a place, a shape, a side, armour and damage.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"
#include "Source/Network/History.h"
#include "Source/Network/ObjectMap.h"
#include "Source/World/AmbientSound.h"
#include "Source/World/Base.h"
#include "Source/World/Classes.h"
#include "Source/World/Damage.h"
#include "Source/World/LocationGrid.h"
#include "Source/World/ViewCell.h"
#include "Source/World/WorldSymbols.h"

struct sNetObjectState;
struct sShapeInstance;
struct sShatterSet;
struct sTransferOwner;

constexpr u32 WORLD_NO_SUNLIGHT = 0x1;
constexpr u32 WORLD_NO_PERSISTENCE = 0x2;
constexpr u32 WORLD_NO_QUIET_WRECK = 0x4;  // MSG_WORLD_71 leaves nothing
constexpr u32 WORLD_OUT_OF_GRID = 0x10;
constexpr u32 WORLD_OUT_OF_SIDE_LISTS = 0x100;
constexpr u32 WORLD_HEARS_WHEN_SEEN = 0x10000;  // it gets MSG_CULTURAL_95
constexpr u32 WORLD_NO_DECAL = 0x20000;

constexpr u32 MAX_DETAIL_CLASS = 15;

// Radians. They apply in the order yaw, pitch, roll, as the turns of Matrix.h: a positive pitch is nose down.
struct sAngles {
    float pitch, yaw, roll;
};

// What a copy of an object takes from it as it stands.
struct sWorldTraits {
    u32 world_flags;
    u32 detail_class;  // the higher, the sooner it is left out
    StateOfLife state_of_life;
    ArmourTable armour;
    FixedText<136> shape_name;
    FixedText<20> dead_shape;
    FixedText<20> intermediate_dead_shape;  // shown while it is a ruin
    FixedText<32> shatter_name;
    const sShatterSet* shatter_set;
    bool always_update;     // in a network game, however far away the players are
    Handle damage_effects;  // the object named "dsfx_" and its shape's name

    const sArmour& armour_all_round() const { return armour[static_cast<size_t>(HitSection::All)]; }
};

struct sWorld : sBase, sWorldTraits {
    const sWorldSymbol* symbol;
    Mat34 matrix;
    Vec3 position;  // MSG_SET_MATRIX keeps it and the angles in step with the matrix; `Mobile`'s update does not
    sAngles angles;
    sCommon common;

    sShapeInstance* shape;
    sTransferOwner* terrain_transfer;  // its shadow: see GroundShadow.h
    u32 highlight;
    ViewCell view_cell;
    ViewCell notify_cell;
    GridCell location_cell;

    sDamage* damage;
    Handle damage_form;  // the form that made the record
    bool removal_queued;
    Handle created_as;      // its own form, even while an ancestor stands in for that
    bool objective_target;  // a mission objective names it

    sAmbientSound ambient;
    sNetObjectEntry net_link;  // of a remote copy; else zero
    sNetHistory net_history;

    std::string_view name() const { return symbol ? symbol->name : ""; }
    bool is_alive() const { return state_of_life == StateOfLife::Alive; }
};

// Inside KR_ReferenceObject: takes over everything from the object named there.
constexpr Method<void(sTokenFile& file)> MSG_SET_REFERENCE_OBJECT{51};
constexpr Method<bool()> MSG_SHAPE_VISIBLE{78};
// Takes a HIGHLIGHT_ value, or 0. Answers the previous one, or HIGHLIGHT_UNCHANGED.
constexpr Method<u32(u32 value)> Highlight{79};
constexpr Method<void(const Mat34& matrix)> MSG_SET_MATRIX{80};
// Null or empty takes the shape away.
constexpr Method<bool(const char* file_name)> MSG_CREATE_SHAPE{81};
constexpr Method<void()> MSG_SHOW_SHAPE{84};
constexpr Method<void()> MSG_HIDE_SHAPE{85};
// Each of the editor's frames, while time stands still. Scenery settles on the ground; the rest shows where it is.
constexpr Method<void()> MSG_CULTURAL_94{94};
// Its cell of the view database was drawn in the last frame.
constexpr Method<void()> MSG_CULTURAL_95{95};
// Lights its shape as if every face looked up.
constexpr Method<bool(bool on)> MSG_WORLD_96{96};
constexpr Method<bool()> MSG_IS_WORLD_OBJECT{101};
constexpr Method<bool()> MSG_IS_HELI{102};
constexpr Method<bool()> MSG_IS_GRUNIT{73};
// Shows or hides it as the editor's filters say; the second, on leaving the editor, whatever its detail class.
constexpr Method<void()> MSG_WORLD_129{129};
constexpr Method<void()> MSG_RALLY_POINT_130{130};
// Makes it the copy of that player's object; null makes it this machine's own again.
constexpr Method<bool(const sNetObjectEntry* link)> MSG_SET_NET_LINK{132};
// In a network game: a remote copy's frame; the sending of its own state; whether it is to be updated; its end.
constexpr Method<void()> MSG_WORLD_133{133};
constexpr Method<void()> MSG_WORLD_134{134};
constexpr Method<bool()> MSG_WORLD_135{135};
constexpr Method<void(u32 manner)> MSG_WORLD_140{140};  // only helicopters end in more than one manner
// A remote copy is told where it is.
constexpr Method<void(const sNetObjectState& state)> MSG_WORLD_136{136};
// The mission begins.
constexpr Method<void()> MSG_WORLD_141{141};
// Above the ground, in metres; fails without terrain.
constexpr Method<bool(float& height)> Get_Height{231};
constexpr Method<bool(float& heading)> Get_Direction{232};
// Names an unnamed object; null takes its name away.
constexpr Method<bool(const char* name)> MSG_SET_SYMBOL{264};

constexpr u32 HIGHLIGHT_UNCHANGED = 0x2000;

// What the editor shows.
struct sEditorFilter {
    u32 detail_class = 10;
    bool world_objects = true;
    bool mission_objects = true;
};
inline sEditorFilter editor_filter;

// While it is set, what is loaded only serves as a pattern for other objects, and gets no shape.
inline bool loading_reference_objects = false;

inline Handle form_World = 0;
bool world_register();

// Null for a handle that names no world object, such as a stale one.
inline sWorld* world_object(Handle handle)
{
    return obj_as<sWorld>(handle, form_World);
}

// For what is no world object: neutral, the base type and 0.
Side object_get_side(Handle object);
CommonType object_get_common_type(Handle object);
i32 object_get_type_score(Handle object);

// 0 without a shape.
float object_radius(const sWorld& object);

// Draws its shape there from now on, leaving the object's own matrix alone.
void world_place_shape(sWorld& object, const Mat34& matrix);
// After its position has changed.
void world_update_location(sWorld& object);

Mat3 angles_to_rotation(const sAngles& angles);
sAngles rotation_to_angles(const Mat3& rotation);
