// The front end's light view of a mission: what the planning, combat and flight screens show of its file, without
// creating a world object (docs/formats/world.md describes the blocks it reads).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SDK/GEN/Maths/Vector.h"
#include "Shared/Editor/WaypointValues.h"
#include "Source/World/Classes.h"

enum class GuiObjectKind : u32 { PlayerHeli, HeliGroup, SargeWaypoint, RallyPoint, SargeGroup };

enum class GuiOrderCode : u32 { Land, Patrol, Wait, Deploy, Pickup, Engage, TakeOff, Regroup, None, Other };

constexpr size_t GUI_MISSION_NAME_LENGTH = 32;
constexpr size_t GUI_SARGE_USE_FLAGS = 5;  // the first heligroups of the list
constexpr std::string_view GUI_PLAYER_NAME = "Player";

struct sGuiWorldObject {
    explicit sGuiWorldObject(GuiObjectKind own_kind) : kind(own_kind) {}
    virtual ~sGuiWorldObject() = default;
    const GuiObjectKind kind;
};

struct sGuiPlayerHeli : sGuiWorldObject {
    static constexpr GuiObjectKind KIND = GuiObjectKind::PlayerHeli;
    sGuiPlayerHeli() : sGuiWorldObject(KIND) {}
    std::string object_name;
    std::string weapon_system;  // the loadout's name
    std::string group_name;
};

// The file's values (the marker is the waypoint object's name), and what the screens show of its orders.
struct sGuiWaypoint : sWaypointValues {
    u32 number;  // from 1 within its group
    std::vector<GuiOrderCode> orders;
    bool marker_non_alterable;  // of the sarge waypoint it is bound to
};

struct sGuiHeliGroup : sGuiWorldObject {
    static constexpr GuiObjectKind KIND = GuiObjectKind::HeliGroup;
    sGuiHeliGroup() : sGuiWorldObject(KIND) {}
    Vec3 position = {};
    std::string name;
    std::vector<sGuiWaypoint> waypoints;
    u32 waypoint_count = 0;  // the number of the last waypoint read
    bool editable = false;
    std::string rally_point_name;
    Vec3 rally_point_position = {};
    std::vector<std::string> transit_squads;  // the names of the squads on board at the start
};

struct sGuiSargeWaypoint : sGuiWorldObject {
    static constexpr GuiObjectKind KIND = GuiObjectKind::SargeWaypoint;
    sGuiSargeWaypoint() : sGuiWorldObject(KIND) {}
    std::string name;
    Vec3 position = {};
    bool non_alterable = false;
    std::array<bool, GUI_SARGE_USE_FLAGS> used_by = {};  // a waypoint of that heligroup is bound to it
};

struct sGuiRallyPoint : sGuiWorldObject {
    static constexpr GuiObjectKind KIND = GuiObjectKind::RallyPoint;
    sGuiRallyPoint() : sGuiWorldObject(KIND) {}
    Vec3 position = {};
    std::string name;
};

struct sGuiSargeGroup : sGuiWorldObject {
    static constexpr GuiObjectKind KIND = GuiObjectKind::SargeGroup;
    sGuiSargeGroup() : sGuiWorldObject(KIND) {}
    Vec3 position = {};
    u32 unit_type = 0;  // 1 to 21 friendly kinds, 22 to 42 the same enemy kinds; 0 none
    std::string name;
};

struct sGuiFriendlyHeli {
    CommonType type;
    std::string group_name;
};

struct sGuiMission {
    std::vector<std::unique_ptr<sGuiWorldObject>> objects;  // in file order
    std::vector<sGuiFriendlyHeli> friendly_helis;
    std::optional<Vec3> player_start;
};

// Screens read the records in place and keep no pointer past the next load.
inline sGuiMission gui_mission;

template <class Record>
std::vector<Record*> gui_world_list_collect()
{
    std::vector<Record*> records;
    for (const auto& object : gui_mission.objects) {
        if (object->kind == Record::KIND)
            records.push_back(static_cast<Record*>(object.get()));
    }
    return records;
}

// Reads "data\eng\<name>" (with ".mis" appended in a campaign). A file that cannot be read leaves the lists empty.
void gui_mission_load(std::string_view name);
// Reads only the player's start from the first object of the file. The flight's set-up keeps quiet when there is
// none: a combat mission's player may be any helicopter of the stable.
void mission_scan_player(std::string_view name, bool report_missing = true);
// At the end of a mission, and before it starts again. The player's start stays: it was scanned once for the mission.
void gui_world_lists_free();

// In a campaign, a ground group that the campaign's dead-object list names is not shown: the campaign fills it in.
inline bool (*campaign_group_is_dead_hook)(std::string_view name) = nullptr;
