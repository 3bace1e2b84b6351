// Sarge waypoints, ground groups and rally points, as the maps of the front end show them.
#include <algorithm>

#include "Source/Core/GameState.h"
#include "Source/Mission/GuiMissionRead.h"
#include "Source/World/Loading.h"

namespace {

constexpr u32 UNIT_TYPE_COUNT = KR_Enemy_Alpine_Inf - KR_Friendly_Infantry + 1;

// What a world object's block holds beside its place, which these records do without.
constexpr TokenId WORLD_DETAILS[] = {
    KR_Shape,  KR_Direction, KR_State_Of_Life, KR_Detail_Level,  KR_DeadShape, KR_IntermediateDeadShape, KR_NoSunLight,
    KR_Damage, KR_Shatter,   KR_Armour,        KR_NoPersistence, KR_No_Decal,  KR_Ambient_Sound};

bool is_placement_detail(TokenId id)
{
    return is_form_token(id) || std::ranges::find(WORLD_DETAILS, id) != std::end(WORLD_DETAILS);
}

// The position and name of a `World` block. Other items are reported when `unknown` says how.
template <class Record>
void read_place(sTokenFile& file, Record& record, std::string_view unknown)
{
    read_game_blocks(file, [&](TokenId id) {
        if (id == KR_Position)
            read_or_report(file, "Cannot read position", record.position);
        else if (id == KR_ObjName)
            mission_read_name(file, record.name);
        else if (!unknown.empty() && !is_placement_detail(id))
            app_error_box("{}", unknown);
    });
}

u32 unit_type(sTokenFile& file)
{
    TokenId kind;
    if (!read_value(file, kind))
        return 0;
    if (kind < KR_Friendly_Infantry || kind > KR_Enemy_Alpine_Inf) {
        app_error_box("Unrecognised sarge group unit type");
        return 0;
    }
    return kind - KR_Friendly_Infantry + 1;
}

}  // namespace

std::unique_ptr<sGuiSargeWaypoint> mission_read_sarge_waypoint(sTokenFile& file)
{
    auto waypoint = std::make_unique<sGuiSargeWaypoint>();
    bool sound = true;
    read_game_blocks(file, [&](TokenId id) {
        if (id == KR_World)
            read_place(file, *waypoint, {});
        else if (is_form_token(id))
            sound = false;
        else if (id == KR_Non_Alterable)
            waypoint->non_alterable = true;
    });
    return sound ? std::move(waypoint) : nullptr;
}

std::unique_ptr<sGuiSargeGroup> mission_read_sarge_group(sTokenFile& file)
{
    auto group = std::make_unique<sGuiSargeGroup>();
    read_game_blocks(file, [&](TokenId id) {
        world_log("Doing sarge load");
        if (id == KR_Group_Type)
            group->unit_type = unit_type(file);
        else if (id == KR_World)
            read_place(file, *group, "Unrecognised token loading sarge in mission");
    });
    static_assert(UNIT_TYPE_COUNT == 42);
    if (game_state.campaign_active && campaign_group_is_dead_hook && campaign_group_is_dead_hook(group->name))
        group->unit_type = 0;  // destroyed in an earlier mission of the campaign
    return group->unit_type != 0 ? std::move(group) : nullptr;
}

std::unique_ptr<sGuiRallyPoint> mission_read_rally_point(sTokenFile& file)
{
    world_log("Reading Rally_Point Data");
    auto point = std::make_unique<sGuiRallyPoint>();
    read_game_blocks(file, [&](TokenId id) {
        if (id == KR_World)
            read_place(file, *point, "Rally Point load: unrecognied load string");
    });
    return point;
}
