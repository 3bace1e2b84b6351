// The front end's reading of a whole mission file, and the player's start.
#include "Platform/Text.h"
#include "Source/Core/Folders.h"
#include "Source/Mission/GuiMissionRead.h"
#include "Source/World/Loading.h"

namespace {

constexpr std::string_view MISSION_EXTENSION = ".mis";
constexpr size_t WEAPON_SYSTEM_LENGTH = 32;

// A campaign names its missions without the extension; a lesson or a combat mission looked at while a campaign runs
// comes with its own.
std::string mission_path(std::string_view name)
{
    return data_path(name) + (name.find('.') == std::string_view::npos ? std::string(MISSION_EXTENSION) : "");
}

// Helis, then Mobile, then World: read(id) at the World level, own(id) at the Helis level. False when a level is
// missing or of another form.
template <class Own, class Read>
bool read_heli_world(sTokenFile& file, Own&& own, Read&& read)
{
    bool nested = false;
    read_game_blocks(file, [&](TokenId heli) {
        if (heli != KR_Heli)
            return;
        read_game_blocks(file, [&](TokenId id) {
            if (id != KR_Mobile) {
                own(id);
                return;
            }
            read_game_blocks(file, [&](TokenId world) {
                if (world == KR_World)
                    nested = read_game_blocks(file, read);
            });
        });
    });
    return nested;
}

void read_player_heli(sTokenFile& file)
{
    auto heli = std::make_unique<sGuiPlayerHeli>();
    const auto own = [&](TokenId id) {
        if (id == KR_Weapon_System)
            mission_read_name(file, heli->weapon_system, WEAPON_SYSTEM_LENGTH);
        else if (id == KR_GroupName)
            mission_read_name(file, heli->group_name);
    };
    read_heli_world(file, own, [&](TokenId id) {
        Vec3 position;
        if (id == KR_ObjName)
            mission_read_name(file, heli->object_name);
        else if (id == KR_Position && heli->object_name == GUI_PLAYER_NAME && read_value(file, position))
            gui_mission.player_start = position;
    });
    gui_mission.objects.push_back(std::move(heli));
}

// A friendly helicopter of a group: the screens count them.
void read_friendly_heli(sTokenFile& file)
{
    sGuiFriendlyHeli heli = {classes_count(), {}};
    Side side = Side::Neutral;
    u32 names = 0;
    const auto read_common = [&](TokenId id) {
        std::string word;
        if (id == KR_Side && read_value(file, word))
            side = word == "FRIENDLY" ? Side::Friendly : word == "ENEMY" ? Side::Enemy : Side::Neutral;
        else if (id == KR_Common_Category && read_value(file, word))
            heli.type = classes_find_type(word);
    };
    const auto own = [&](TokenId id) {
        if (id == KR_GroupName && ++names == 1)
            mission_read_name(file, heli.group_name);
    };
    const bool nested = read_heli_world(file, own, [&](TokenId id) {
        if (id == KR_Common)
            read_game_blocks(file, read_common);
    });
    if (nested && names == 1 && !heli.group_name.empty() && heli.type < classes_count() && side == Side::Friendly)
        gui_mission.friendly_helis.push_back(std::move(heli));
}

// A sarge waypoint needs a heligroup before it.
void add_sarge_waypoint(std::unique_ptr<sGuiSargeWaypoint> waypoint)
{
    if (!waypoint)
        return;
    if (gui_mission.objects.empty())
        app_error_box("started declaring sarge waypoints before heli groups!");
    else
        gui_mission.objects.push_back(std::move(waypoint));
}

template <class Record>
void add(std::unique_ptr<Record> record)
{
    if (record)
        gui_mission.objects.push_back(std::move(record));
}

void read_object(sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Vorlak: read_player_heli(file); break;
    case KR_Heli: read_friendly_heli(file); break;
    case KR_HeliGroup: add(mission_read_heligroup(file)); break;
    case KR_Sargewpt: add_sarge_waypoint(mission_read_sarge_waypoint(file)); break;
    case KR_Rally_Point: add(mission_read_rally_point(file)); break;
    case KR_Sarge: add(mission_read_sarge_group(file)); break;
    default: break;
    }
}

void bind_sarge_waypoints(std::span<sGuiHeliGroup* const> groups)
{
    for (sGuiSargeWaypoint* sarge : gui_world_list_collect<sGuiSargeWaypoint>()) {
        for (size_t k = 0; k < groups.size(); ++k) {
            for (sGuiWaypoint& waypoint : groups[k]->waypoints) {
                if (!equal_nocase(waypoint.marker_name.view(), sarge->name))
                    continue;
                waypoint.position = sarge->position;
                waypoint.marker_non_alterable = sarge->non_alterable;
                if (k < sarge->used_by.size())
                    sarge->used_by[k] = true;
            }
        }
    }
}

void bind_rally_points(std::span<sGuiHeliGroup* const> groups, std::span<sGuiRallyPoint* const> points)
{
    for (const sGuiRallyPoint* point : points) {
        for (sGuiHeliGroup* group : groups) {
            if (equal_nocase(group->rally_point_name, point->name))
                group->rally_point_position = point->position;
        }
    }
}

void bind_records()
{
    const std::vector<sGuiHeliGroup*> groups = gui_world_list_collect<sGuiHeliGroup>();
    const std::vector<sGuiRallyPoint*> points = gui_world_list_collect<sGuiRallyPoint>();
    if (points.empty())
        app_error_box("No rally point objects in world list");
    if (groups.empty())
        app_error_box("No heligroup objects in world list");
    bind_sarge_waypoints(groups);
    bind_rally_points(groups, points);
}

}  // namespace

void gui_mission_load(std::string_view name)
{
    gui_world_lists_free();
    gui_mission.player_start.reset();
    const std::string path = mission_path(name);
    const TokenFilePtr file = stoken_open(path);
    if (TokenId enclosing; !file || !enter_next_block(*file, enclosing)) {
        app_error_box("cant find mission file {}", path);
        return;
    }
    read_game_blocks(*file, [&](TokenId id) { read_object(*file, id); });
    bind_records();
}

void mission_scan_player(std::string_view name, bool report_missing)
{
    gui_mission.player_start.reset();
    const std::string path = mission_path(name);
    const TokenFilePtr file = stoken_open(path);
    bool armed = false;
    if (TokenId enclosing; file && enter_next_block(*file, enclosing)) {
        TokenId first{};
        while (file->read_blockid(first) && !is_form_token(first))
            file->read_end_block();
        if (first == KR_Vorlak) {
            read_heli_world(
                *file, [](TokenId) {},
                [&](TokenId id) {
                    Vec3 position;
                    std::string object_name;
                    if (id == KR_ObjName && mission_read_name(*file, object_name))
                        armed = object_name == GUI_PLAYER_NAME;
                    else if (id == KR_Position && armed && read_value(*file, position))
                        gui_mission.player_start = position;
                });
        }
    }
    if (!gui_mission.player_start && report_missing)
        app_error_box("ERROR : reading mission file <{}>", name);
}

void gui_world_lists_free()
{
    gui_mission.objects.clear();
    gui_mission.friendly_helis.clear();
}
