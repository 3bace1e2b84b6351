// The campaign's script groups, declared in the area's "groups.lst" (docs/formats/campaign.md), their group files,
// and the dead-object list: what the campaign's missions destroyed, applied at the start of each later mission.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/ObjectTable.h"

constexpr std::string_view CAMP_GROUPS_FILE = "groups.lst";
constexpr std::string_view RESCUE_HELI_NAME = "Resheli1";

struct sScriptGroup {
    std::string name;
    u32 result;  // 0 none; else the id of the mission that ended it
    i32 variant;
    std::vector<std::string> members;  // names of groups
    i32 loaded_variant;
    // From its group file.
    std::string file_name;
    i32 file_number;
    float file_values[3];
};

// Lets every group go and clears their symbols.
void free_script_groups();
// The groups of a "groups.lst" text; their names become group symbols. False (reported) for a damaged text.
bool script_groups_parse(std::string_view text, std::string_view file_name);
bool script_groups_read(std::string_view dir);
// Whether the "groups.lst" of a start folder, if it has one, is whole: it ends with a line feed, declares a group and
// names each with letters, digits and underscores. False, reported with its name, when not; nothing changes.
bool script_groups_check_file(std::string_view dir);
sScriptGroup* script_group_find(std::string_view name);
u32 script_group_percent(std::string_view name);
u32 script_group_get_result(std::string_view name);
i32 script_group_get_variant(std::string_view name);
void script_group_set_variant(std::string_view name, i32 variant);
void script_group_set_result(std::string_view name, u32 result);
void group_file_read(sScriptGroup& group);
// The groups' results and variants, kept in "counters.lst" with the counters.
std::vector<sScriptGroup>& script_groups();

struct sDeadObject {
    std::optional<std::string> name;
    std::optional<float> heading;  // radians about the vertical
    std::optional<std::string> shape;
    std::optional<Vec3> position;
};
inline std::vector<sDeadObject> dead_objects;

// Called by the kill bookkeeping in a campaign (camp_init_language hooks it in).
void dead_object_record(Handle object);
// At a campaign mission's start: what the earlier missions destroyed goes from the world again, each by its name, or
// its wreck is put back where it fell.
void dead_objects_apply();
// "deadobjs.dat" of the folder: its entries replace the list's. A missing file leaves the list empty; a broken one is
// reported, and false.
bool deadobjs_read(std::string_view dir, std::vector<sDeadObject>& list);
bool deadobjs_write(std::string_view dir);
void deadobjs_renumber_player_groups();
bool group_name_is_listed(std::string_view name);
void group_list_add_name(std::string_view name);
void group_list_clear_entry(std::string_view name);
void group_list_free();
