// The campaign's dead-object list: what its missions destroyed, kept in "deadobjs.dat" with the other campaign files.
#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "Platform/Files.h"
#include "Platform/Text.h"
#include "Shared/Token/Blocks.h"
#include "Shared/Token/Values.h"
#include "Source/Campaign/CampGroups.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignFiles.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Core/Reports.h"
#include "Source/Object/Effects/Wreck.h"
#include "Source/World/Damage.h"
#include "Source/World/Mobile.h"
#include "Source/World/WorldSymbols.h"

namespace {

constexpr char DEAD_TYPE = 1, DEAD_VERSION = 1;
constexpr size_t DEAD_NAME_LENGTH = 31;
constexpr i32 PLAYER_GROUPS_FIRST = 6, PLAYER_GROUPS_LAST = 2;
constexpr std::string_view PLAYER = "Player";
constexpr std::string_view PLAYER_GROUP = "PlayerGroup";

bool is_player_group(std::string_view name)
{
    if (equal_nocase(name, PLAYER))
        return true;
    if (name.size() != PLAYER_GROUP.size() + 1 || !starts_with_nocase(name, PLAYER_GROUP))
        return false;
    const char digit = name.back();
    return digit >= '0' + PLAYER_GROUPS_LAST && digit <= '0' + PLAYER_GROUPS_FIRST;
}

bool read_string(sTokenFile& file, std::optional<std::string>& text)
{
    std::string read;
    if (!read_values(file, read))
        return false;
    text = read.substr(0, DEAD_NAME_LENGTH);
    return true;
}

bool read_entry(sTokenFile& file, sDeadObject& entry)
{
    TokenId id;
    while (file.read_blockid(id)) {
        bool sound = true;
        switch (id) {
        case KR_Name: sound = read_string(file, entry.name); break;
        case KR_Shape: sound = read_string(file, entry.shape); break;
        case KR_Direction: {
            float heading = 0.0f;
            sound = read_values(file, heading) && std::isfinite(heading);
            entry.heading = heading;
            break;
        }
        case KR_Position: {
            Vec3 position{};
            sound = read_values(file, position) && std::isfinite(position.x) && std::isfinite(position.y)
                    && std::isfinite(position.z);
            entry.position = position;
            break;
        }
        default: break;
        }
        if (!sound || !file.read_end_block())
            return false;
    }
    return file.at_end();
}

// The stable's helicopters come back through the repairs: a later mission that names one flies it again.
bool is_stable_heli(Handle handle)
{
    return std::ranges::any_of(flight_roster.stable,
                               [&](const sFlightMember& member) { return member.heli == handle; });
}

// Turned by the heading about the vertical: the forward axis is (sin, 0, cos), as dead_object_record measured it.
Mat3 turned(float heading)
{
    const float s = std::sin(heading), c = std::cos(heading);
    return {{c, 0.0f, -s}, AXIS_Y, {s, 0.0f, c}};
}

}  // namespace

void dead_object_record(Handle handle)
{
    const sWorld* object = obj_as<sWorld>(handle, form_World);
    if (!object || (object->world_flags & WORLD_NO_PERSISTENCE) || equal_nocase(object->name(), RESCUE_HELI_NAME)
        || is_stable_heli(handle))
        return;
    sDeadObject entry;
    if (!object->name().empty())
        entry.name = std::string(object->name());
    const sMobile* mobile = obj_as<sMobile>(handle, form_Mobile);
    if (!mobile) {
        if (entry.name)
            dead_objects.push_back(std::move(entry));
        return;
    }
    const Vec3& forward = object->matrix.rotation.forward;
    entry.heading = std::atan2(forward.x, forward.z);
    if (!(object->world_flags & WORLD_NO_QUIET_WRECK) && !object->dead_shape.view().empty())
        entry.shape = std::string(object->dead_shape.view());
    entry.position = object->position;
    dead_objects.push_back(std::move(entry));
}

bool deadobjs_read(std::string_view dir, std::vector<sDeadObject>& list)
{
    const std::string path = path_join(dir, CAMP_FILE_DEAD_OBJECTS);
    list.clear();
    if (!files_exist(path))
        return true;
    const TokenFilePtr file = stoken_open(path);
    if (!file)
        return report_failure("Unable to open file {}", path);
    TokenId id;
    while (file->read_blockid(id)) {
        if (id != KR_DeadShape) {
            if (!file->read_end_block())
                return report_failure("Error reading file {}", file->where());
            continue;
        }
        sDeadObject entry;
        if (!read_entry(*file, entry))
            return report_failure("Error reading file {}", file->where());
        list.push_back(std::move(entry));
    }
    return file->at_end() || report_failure("Error reading file {}", file->where());
}

bool deadobjs_write(std::string_view dir)
{
    const std::string path = path_join(dir, CAMP_FILE_DEAD_OBJECTS);
    TokenFilePtr file = stoken_open(path, SFT_WRITE_TEXT, DEAD_TYPE, DEAD_VERSION);
    bool written = file != nullptr;
    for (const sDeadObject& entry : dead_objects) {
        if (!written)
            break;
        written = file->write_blockid(KR_DeadShape) && (!entry.name || write_item(*file, KR_Name, *entry.name))
                  && (!entry.heading || write_item(*file, KR_Direction, *entry.heading))
                  && (!entry.shape || write_item(*file, KR_Shape, *entry.shape))
                  && (!entry.position || write_item(*file, KR_Position, *entry.position)) && file->write_end_block();
    }
    return (written && stoken_close(std::move(file))) || report_failure("Unable to write file {}", path);
}

void deadobjs_renumber_player_groups()
{
    i32 next = PLAYER_GROUPS_FIRST;
    for (sDeadObject& entry : dead_objects) {
        if (!entry.name || !is_player_group(*entry.name))
            continue;
        if (next >= PLAYER_GROUPS_LAST)
            entry.name = fmt::format("{}{}", PLAYER_GROUP, next);
        else if (next == PLAYER_GROUPS_LAST - 1)
            entry.name = std::string(PLAYER);
        else {
            app_error_box("Too many vorlaks in dead object list");
            entry.name = std::string();
        }
        --next;
    }
}

void dead_objects_apply()
{
    deadobjs_renumber_player_groups();
    for (const sDeadObject& entry : dead_objects) {
        const sWorldSymbol* symbol = entry.name && !entry.name->empty() ? world_symbol_find(*entry.name) : nullptr;
        if (symbol && symbol->kind == SymbolKind::Object && obj_as<sWorld>(symbol->object, form_World))
            handle_send(symbol->object, MSG_WORLD_71);
        else if (entry.shape && entry.position && entry.heading)
            dead_create(*entry.position, turned(*entry.heading), entry.shape->c_str());
    }
}

bool group_name_is_listed(std::string_view name)
{
    return std::any_of(dead_objects.begin(), dead_objects.end(),
                       [&](const sDeadObject& entry) { return entry.name && equal_nocase(*entry.name, name); });
}

void group_list_add_name(std::string_view name)
{
    dead_objects.push_back({std::string(name), std::nullopt, std::nullopt, std::nullopt});
}

void group_list_clear_entry(std::string_view name)
{
    for (sDeadObject& entry : dead_objects) {
        if (entry.name && equal_nocase(*entry.name, name)) {
            entry.name.reset();
            entry.shape.reset();
        }
    }
}

void group_list_free()
{
    dead_objects.clear();
}
