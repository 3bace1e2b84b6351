// Every shipped mission can be won. Each objective is made to come true as a player would cause it: its targets are
// struck by the player's own weapons, fired from where a player would fire them, and the groups that carry or escort
// are left to arrive.
// The mission must end won, with the player's helicopter whole, and the debriefing must read achieved.
#include <gmock/gmock.h>

#include "Source/App/MissionWorld.h"
#include "Source/App/Modes.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Settings.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Screen.h"
#include "Source/Gui/TextArea.h"
#include "Source/Mission/Objectives.h"
#include "Source/Mission/Sargewpt.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Weapons/Launch.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/Screens/Debrief.h"
#include "Source/Screens/MissionLaunch.h"
#include "Source/View/MessageLine.h"
#include "Source/World/Ground.h"
#include "Source/World/World.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Events.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"
#include "tests/Support/ShippedMissions.h"

namespace {

// Seen from the base, the village of Dara stands in front of the convoy and stops every shot; ScriptedPlay wins it from
// the keyboard, from another side.
constexpr std::string_view WON_FROM_ANOTHER_SIDE[] = {"taj_c02"};

std::vector<sShippedMission> missions_to_win()
{
    std::vector<sShippedMission> missions;
    std::ranges::copy_if(shipped_missions(), std::back_inserter(missions), [](const sShippedMission& mission) {
        return std::ranges::find(WON_FROM_ANOTHER_SIDE, mission.name) == std::end(WON_FROM_ANOTHER_SIDE);
    });
    return missions;
}

constexpr struct {
    int x, y;
} INSTANT_BUTTON = {500, 260};      // in the main menu's pixels, which the test window shows one to one
constexpr float ON_THE_GROUND = 3;  // metres between a unit's place and the ground under it
constexpr float FIRING_RANGE = 1000, FIRING_HEIGHT = 150;  // metres from the target, and above the higher ground
constexpr double FLIGHT_TIME = 30;                         // seconds, the longest that a shot may fly
constexpr double TRANSPORT_TIME = 1200;                    // seconds that the carrying groups have to do their work

std::string region_text(std::string_view name)
{
    const sRegion* region = find_region(name);
    return region && region->text ? region->text : "";
}

std::string_view screen_name()
{
    const sScreen* screen = obj_as<sScreen>(gui_get_controller()->current_screen, form_Screen);
    return screen ? screen->name.view() : std::string_view();
}

sHelis& heli()
{
    return *player_heli_object();
}

// The heaviest of the player's weapons that can hurt the target, or null.
const sWeaponSlot* chosen_weapon(Handle target)
{
    const sWeaponSlot* chosen = nullptr;
    for (const sWeaponSlot& slot : weapon_system_object(heli().weapon_system)->slots()) {
        const sWeaponType* type = weapon_type_get(slot.type);
        if (type && slot.shots_carried > 0 && weapon_effective_against(slot.type, object_get_common_type(target))
            && (!chosen || type->damage > weapon_type_get(chosen->type)->damage))
            chosen = &slot;
    }
    return chosen;
}

class Winnable : public GameTest, public testing::WithParamInterface<sShippedMission> {
protected:
    // As the front end sends a mission of its lists to the flight.
    bool fly_from_the_front_end()
    {
        frame_time = 0.1;
        if (!start("-appstop -nomovie -dev:nul -no_sound") || !run_frames(2))
            return false;
        point_at(INSTANT_BUTTON.x, INSTANT_BUTTON.y);  // the screen that the debriefing follows
        run_frames();
        tap(MouseButton::Left);
        if (!run_frames(2) || screen_name() != "instant")
            return false;
        const sMissionSetEntry entry{.display_name = std::string(GetParam().name),
                                     .time_of_day = 12 * 3600.0f,
                                     .ambient = 1.0f,
                                     .world_file = "world.w",
                                     .mission_file = std::string(GetParam().name) + ".mis",
                                     .terrain = "FULL_AREA",
                                     .area = static_cast<i32>(GetParam().area)};
        if (!mission_launch(entry, entry.area, LaunchLight::FromEntry)
            || !run_until([] { return game_get_mode() == GameMode::Flight && game_state.mission_live; }, 30.0))
            return false;
        // The ground near the targets as well as near the helicopter, for the units to stand on it.
        return mission_load_all_tiles() && run_frames(2);
    }

    // The target must stand on the ground, where the player can find it and hit it, and not in a river or a lake,
    // where it would stand still on the water.
    static void expect_on_the_ground(const sWorld& target)
    {
        EXPECT_NEAR(target.position.y, ground_height_at(target.position.x, target.position.z), ON_THE_GROUND)
            << target.name() << " is not on the ground";
        EXPECT_EQ(ground_surface_kind(target.position.x, target.position.z), SurfaceKind::Land)
            << target.name() << " stands in the water";
    }

    // Shot after shot of the heaviest weapon that hurts it, as many as the helicopter carries, each from where a
    // player coming from the helicopter's start would fire it: in the weapon's reach and above the ground between.
    bool destroy_with_the_players_weapons(Handle target)
    {
        const sWorld* victim = world_object(target);
        if (!victim)
            return false;
        expect_on_the_ground(*victim);
        const sWeaponSlot* weapon = chosen_weapon(target);
        if (!weapon)
            return false;
        const Vec3 from = firing_point(*victim, *weapon_type_get(weapon->type));
        for (i32 shot = 0; shot < weapon->shots_carried && world_object(target) && victim->is_alive(); ++shot) {
            const Handle projectile = weapon_launch(player_heli, from, MAT34_IDENTITY, target, weapon->type, true, 0);
            run_until([&] { return !world_object(projectile); }, FLIGHT_TIME);
            run_frames(2);
        }
        return !world_object(target) || !victim->is_alive();
    }

    static Vec3 firing_point(const sWorld& target, const sWeaponType& weapon)
    {
        const Vec3 start = heli().position;
        const float range = std::clamp(FIRING_RANGE, weapon.min_range, weapon.max_range);
        const Vec3 point =
            target.position + vec3_normalize(Vec3{start.x - target.position.x, 0, start.z - target.position.z}) * range;
        return {point.x, std::max(ground_height_at(point.x, point.z), target.position.y) + FIRING_HEIGHT, point.z};
    }

    void make_come_true(const sObjective& objective)
    {
        const sObjectiveCondition& success = objective.sides[0];
        if (success.kind == ObjectiveKind::DestroyUnit) {
            EXPECT_TRUE(destroy_with_the_players_weapons(success.target)) << objective.description.view();
        } else if (success.kind == ObjectiveKind::DestroyGroup) {
            i32 destroyed = 0;
            for (const sObjectiveMember& member : success.members) {
                if (destroyed < success.needed_count)
                    destroyed += destroy_with_the_players_weapons(member.member) ? 1 : 0;
            }
            EXPECT_EQ(destroyed, success.needed_count) << objective.description.view();
        }
    }

    // Escape asks, Y answers, and the debriefing shows.
    bool quit_to_the_debriefing()
    {
        tap(Key::Escape);
        if (!run_until([] { return game_get_mode() == GameMode::FrontEnd; }, 2.0))
            return false;
        tap(Key::Y);
        return run_until([] { return screen_name() == "idebrief"; }, 10.0);
    }
};

}  // namespace

TEST_P(Winnable, ItsObjectivesAreMetAndTheDebriefingSaysSo)
{
    ASSERT_TRUE(fly_from_the_front_end());
    ASSERT_FALSE(mission_score.objectives.empty());
    ASSERT_EQ(test_reports(), 0u) << "a name of the score file names nothing";
    // The ground units, and the places that squads march to, are on land, where they can stand and be fought.
    for (const ObjectList* list : {&world_db->statics, &world_db->actives}) {
        for (const Handle place : *list) {
            const sWorld* object = world_object(place);
            if (object && (obj_as<sWorld>(place, form_Sargewpt) || handle_send(place, MSG_IS_GRUNIT))) {
                EXPECT_EQ(ground_surface_kind(object->position.x, object->position.z), SurfaceKind::Land)
                    << object->name() << " lies in the water";
            }
        }
    }
    size_t to_achieve = 0;
    for (const sObjective& objective : mission_score.objectives) {
        make_come_true(objective);
        to_achieve += objective.sides[0].kind != ObjectiveKind::NoCondition ? 1 : 0;
    }
    EXPECT_TRUE(run_until([] { return mission_score.status != MissionStatus::Running; }, TRANSPORT_TIME));
    EXPECT_EQ(mission_score.status, MissionStatus::Succeeded) << message_line_text();
    EXPECT_TRUE(message_line_text().starts_with("MISSION ACCOMPLISHED")) << message_line_text();
    EXPECT_TRUE(heli().is_alive());

    ASSERT_TRUE(quit_to_the_debriefing());
    EXPECT_THAT(region_text("idbmissionstatus"), testing::AnyOf("ACHIEVED", "DECISIVE VICTORY"));
    EXPECT_GE(debrief_record.rating.level, 3);
    const std::string objectives = region_text("idbobj");
    size_t achieved = 0;
    for (size_t at = objectives.find("[ ACHIEVED ]"); at != std::string::npos;
         at = objectives.find("[ ACHIEVED ]", at + 1))
        ++achieved;
    EXPECT_EQ(achieved, to_achieve) << objectives;
    const sTextArea* shown = obj_as<sTextArea>(find_region_handle("idbobj"), form_TextArea);
    ASSERT_NE(shown, nullptr);
    EXPECT_LE(shown->line_starts_count - 1, shown->visible_lines) << "every objective shows at once";
    EXPECT_EQ(test_reports(), 0u);
}

INSTANTIATE_TEST_SUITE_P(ShippedMissions, Winnable, testing::ValuesIn(missions_to_win()), shipped_mission_name);
