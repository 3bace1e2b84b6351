// The rules of the helicopter order dialogs: the lists of deployments and pick-ups, and what OK takes from the
// engage, wait, patrol and landing dialogs. Each works on the copy of the order that its dialog was given.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Editor/Interchange.h"

constexpr std::array<std::string_view, ORDER_INFO_KINDS> ORDER_KIND_LABELS = {"Engage", "Deploy", "Pickup",
                                                                              "Patrol", "Wait",   "Land"};
constexpr std::array<std::string_view, 5> ENGAGE_TARGET_LABELS = {"All Enemies", "Primary Targets", "Secondary Targets",
                                                                  "SEAD", "AFV"};
// By the kind that the record holds: 0 waits a period, 1 until a time of the mission.
constexpr std::array<std::string_view, 5> WAIT_KIND_LABELS = {"Wait Fixed Time", "Wait Until Time", "Wait For Object",
                                                              "Wait For Sarge", "Wait For Heli Group"};
constexpr u32 PATROL_CYCLES_MAX = 19;

// Asked when a typed name is no object's: true when the object exists or the user answers Yes to
// "Object <name> does not exist".
using AcceptName = std::function<bool(std::string_view)>;

enum class ListEdit {
    Ignored,        // a field was empty or not a number, or nothing was selected: nothing happens
    AlreadyListed,  // "Object <name> already on list"
    Declined,       // the user answered No
    Done,
};

std::string already_listed_text(std::string_view name);
std::string missing_object_text(std::string_view name);

// Deployments: name and position (x and z, strict numbers).
ListEdit deploy_add(std::vector<sDeployInfo>& list, std::string_view name, std::string_view x, std::string_view z,
                    const AcceptName& accept);
ListEdit deploy_update(std::vector<sDeployInfo>& list, std::optional<size_t> selected, std::string_view name,
                       std::string_view x, std::string_view z, const AcceptName& accept);
std::string deploy_line(const sDeployInfo& deployment);

// Names of the squads or cargo to pick up.
ListEdit pickup_add(std::vector<EditorName>& list, std::string_view name, const AcceptName& accept);
ListEdit pickup_update(std::vector<EditorName>& list, std::optional<size_t> selected, std::string_view name,
                       const AcceptName& accept);

// Engage: the selected target type (kept without one) and the range (strict; kept when not a number).
void engage_accept(sEngageInfo& engage, std::optional<u32> target_type, std::string_view range);

// Whether the wait's name and range, rather than its time, are used.
bool wait_names_object(u32 kind);

enum class WaitRefusal {
    None,
    InvalidName,  // "Invalid object name <name>": the dialog stays open
    Declined,     // No to "Object <name> does not exist": the dialog stays open
};
WaitRefusal wait_accept(sWaitInfo& wait, std::optional<u32> kind, std::string_view time, std::string_view name,
                        std::string_view range, const AcceptName& accept);

// Patrol: "Unlimited" is item 0, then "1" to "19"; the cycles are kept without a selection.
void patrol_accept(sPatrolInfo& patrol, std::optional<u32> cycles_item);

// Landing: each row's x and z that begin with a number; the height is never touched.
struct sLandRow {
    std::string x, z;
};
void land_accept(std::array<Vec3, LANDING_PLACES>& places, std::span<const sLandRow, LANDING_PLACES> rows);
