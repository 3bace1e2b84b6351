// A helicopter's weapon system: bursts, pylons, safety, the officer's missiles, targets and bombs.
#include "Source/Core/ControlWords.h"
#include "Source/Object/Weapons/Guided.h"
#include "tests/Support/Weapons.h"

namespace {

// The shipped "Anti-Armor" loadout.
constexpr u32 AIR_MISSILES = 1, ROCKETS = 2, TANK_MISSILES = 3;

// A helicopter that hangs still, facing north: only its weapon system runs.
class WeaponSystem : public WeaponTest {
protected:
    WeaponSystem()
    {
        EXPECT_TRUE(load_world(heli_block("armed", 0.0f, 0.0f, "VORLAK", "KR_Weapon_System ( Unheard-Of )")));
        heli = &named<sHelis>("armed");
        player_heli = heli->handle;
        obj_send(*heli, MSG_RESOLVE_REFS);
        obj_send(*heli, MSG_SET_MATRIX, Mat34{MAT3_IDENTITY, AXIS_Y * (PLAIN_HEIGHT + 30.0f)});
        system = weapon_system_object(heli->weapon_system);
        obj_send(*heli, Master_Arm, MASTER_ARM_ON);
    }

    void select(u32 slot)
    {
        while (!obj_send(*heli, Current_Weapon, slot))
            obj_send(*heli, MSG_HELIS_106);
    }

    void step(int frames, bool trigger_held = false)
    {
        for (int frame = 0; frame < frames; ++frame) {
            fire_request = trigger_held;
            obj_send(*system, MSG_AI_STEP);
        }
    }

    // Answers how many shots it cost.
    i32 pull_trigger(int frames_held = 1)
    {
        const i32 before = obj_send(*heli, Ammo, system->current_slot);
        fire_new_press = true;
        step(frames_held, true);
        step(70);
        return before - obj_send(*heli, Ammo, system->current_slot);
    }

    sHelis* heli;
    sWeaponSystem* system;
};

TEST_F(WeaponSystem, AGunBurstOfSixLaunchesTwoAndSpendsSix)
{
    while (system->burst_size != 6)
        obj_send(*system, MSG_VORLAK_249, WeaponSwitch::BurstLimit);
    EXPECT_EQ(pull_trigger(), 6);
    EXPECT_EQ(count_of(form_Bullet), 2u);
    EXPECT_EQ(pull_trigger(60), 12) << "a second's pause follows each burst";
}

TEST_F(WeaponSystem, PairedPylonsAlternateAndAnEmptyRailGoes)
{
    obj_send(*system, MSG_VORLAK_249, WeaponSwitch::ManualAim);
    select(AIR_MISSILES);
    for (const float side : {-1.0f, 1.0f}) {
        EXPECT_EQ(pull_trigger(60), 1) << "one for each press";
        EXPECT_GT(world_object(system->last_missile)->position.x * side, 1.0f);
    }
    EXPECT_FALSE(system->slot_array[AIR_MISSILES].store);
    select(ROCKETS);
    EXPECT_EQ(obj_send(*heli, MSG_HELIS_106), GUN_SLOT) << "what is empty is passed over";

    obj_send(*heli, MSG_VORLAK_49, 0, nullptr);
    EXPECT_EQ(obj_send(*heli, Ammo, AIR_MISSILES), 0) << "no loadout has that name";
    obj_send(*system, MSG_VORLAK_49, heli->handle, "Anti-Armor");
    EXPECT_EQ(obj_send(*heli, Ammo, AIR_MISSILES), 2);
    EXPECT_TRUE(system->slot_array[AIR_MISSILES].store);
}

TEST_F(WeaponSystem, NothingLeavesWhenSafeOrDisabledOrWithoutALock)
{
    select(ROCKETS);
    EXPECT_FALSE(obj_send(*heli, Master_Arm, MASTER_ARM_TOGGLE));
    EXPECT_EQ(pull_trigger(), 0);
    obj_send(*heli, Master_Arm, MASTER_ARM_ON);
    obj_send(*heli, Weapon_Enable, system->mirror_of(ROCKETS), false);
    EXPECT_EQ(pull_trigger(), 0);
    select(TANK_MISSILES);
    EXPECT_EQ(pull_trigger(), 0);
    heli->gun_target = add_tank(0.0f, 1000.0f).handle;
    EXPECT_EQ(pull_trigger(), 1);
    EXPECT_EQ(guided_object(system->last_missile)->target, heli->gun_target);
}

TEST_F(WeaponSystem, TheOfficerFiresOneMissileAtATime)
{
    select(TANK_MISSILES);
    heli->gun_target = add_tank(0.0f, 1000.0f).handle;
    obj_send(*system, MSG_VORLAK_249, WeaponSwitch::OfficerFires);
    step(200);
    EXPECT_EQ(count_of(form_Guided), 1u);
}

TEST_F(WeaponSystem, SaysWhyATargetCannotBeEngaged)
{
    using enum Engagement;
    const auto lorry = [](float x, float z) { return add_target(x, z).handle; };
    const std::tuple<u32, Handle, Engagement> CASES[] = {
        {ROCKETS, lorry(0, 1000), Ready},
        {ROCKETS, lorry(0, 100), TooClose},
        {ROCKETS, lorry(0, 3100), TooFar},
        {ROCKETS, lorry(300, 1000), OutsideYaw},
        {TANK_MISSILES, lorry(900, 0), Ready},
        {GUN_SLOT, add_tank(0, 500).handle, Ineffective},
        {GUN_SLOT, 0, Impossible},
    };
    for (const auto& [slot, target, expected] : CASES) {
        select(slot);
        EXPECT_EQ(choose_weapon_for_target(system->handle, target), expected) << static_cast<int>(expected);
    }
    mat3_rotate_x(heli->matrix.rotation, radians(40.0f));
    EXPECT_EQ(choose_weapon_for_target(system->handle, lorry(0, 800)), OutsidePitch);
}

TEST_F(WeaponSystem, ABombIsReadyOnlyNearItsReleasePoint)
{
    heli_weapons_apply_loadout(system->handle, heli->handle, "Strike");
    weapons_select_type(system->handle, find_weapon_type("BOMB250"));
    heli->velocity = {0.0f, 0.0f, 60.0f};  // it falls for 148 m
    for (const auto& [distance, expected] :
         {std::pair(130.0f, Engagement::TooClose), std::pair(150.0f, Engagement::Ready),
          std::pair(170.0f, Engagement::TooFar)})
        EXPECT_EQ(heli_choose_weapon(system->handle, add_tank(0.0f, distance).handle), expected) << distance;
}

TEST_F(WeaponSystem, ALostWingLeavesTheOtherAndTheFullestWeaponIsChosen)
{
    pull_trigger();
    const Handle lorry = add_target(0.0f, 900.0f).handle;
    EXPECT_EQ(weapons_choose_by_fullness(system->handle, lorry), find_weapon_type("ROCKET80"));
    weapons_jettison(system->handle, JETTISON_LISTED_WING);
    weapons_jettison(system->handle, JETTISON_LISTED_WING);
    EXPECT_EQ(weapons_choose_by_fullness(system->handle, lorry), find_weapon_type("GUN30"));

    weapons_request_fire(system->handle, find_weapon_type("ROCKET80"));
    step(5);
    std::vector<sCarriedWeapon> carried;
    obj_send(*system, MSG_WEAPON_SYSTEM_86, carried);
    EXPECT_EQ(std::pair(carried.at(ROCKETS).name, carried.at(ROCKETS).count), std::pair(std::string("ROCKET80"), 18));
}

// The trigger, once the chosen pair of missiles is spent, fires on from the other pair, as the weapons page's count
// says it can.
TEST_F(WeaponSystem, ASpentPairGivesWayToTheOtherOfItsWeapon)
{
    constexpr u32 FIRST_PAIR = 2, SECOND_PAIR = 3;  // of the shipped "Tank Hunter" loadout
    ASSERT_TRUE(load_world(heli_block("hunter", 50.0f, 0.0f, "VORLAK", "KR_Weapon_System ( \"Tank Hunter\" )")));
    heli = &named<sHelis>("hunter");
    player_heli = heli->handle;
    obj_send(*heli, MSG_RESOLVE_REFS);
    obj_send(*heli, MSG_SET_MATRIX, Mat34{MAT3_IDENTITY, Vec3{50.0f, PLAIN_HEIGHT + 30.0f, 0.0f}});
    system = weapon_system_object(heli->weapon_system);
    obj_send(*heli, Master_Arm, MASTER_ARM_ON);
    ASSERT_EQ(system->slot_array[FIRST_PAIR].type, system->slot_array[SECOND_PAIR].type);
    select(FIRST_PAIR);
    heli->gun_target = add_tank(50.0f, 1000.0f).handle;
    for (int shot = 0; shot < 20 && weapons_pair_shots(*system, FIRST_PAIR) > 0; ++shot)
        pull_trigger(60);
    ASSERT_EQ(weapons_pair_shots(*system, FIRST_PAIR), 0);
    ASSERT_EQ(system->current_slot, FIRST_PAIR);
    const i32 second = weapons_pair_shots(*system, SECOND_PAIR);
    ASSERT_GT(second, 0);
    pull_trigger(60);
    EXPECT_EQ(system->current_slot, SECOND_PAIR);
    EXPECT_EQ(weapons_pair_shots(*system, SECOND_PAIR), second - 1);
}

using ComputerCrew = WeaponTest;

TEST_F(ComputerCrew, FliesIntoRangeAndDestroysATankWithOneMissile)
{
    ASSERT_TRUE(load_world(heli_block("hunter", 0.0f, -1800.0f, "GUNSHIP", "KR_Weapon_System ( Anti-Armor )")));
    sHelis& heli = named<sHelis>("hunter");
    obj_send(heli, MSG_RESOLVE_REFS);
    sMobile& tank = add_tank(0.0f, -1700.0f);
    sTaskInfo task = {};
    task.number = TASK_ENGAGE;
    task.target = tank.handle;
    task.height = 20.0f;
    obj_send(heli, Set_Engines, EngineState::Running);
    obj_send(heli, MSG_SET_TASK, task);
    ASSERT_TRUE(run_until(90.0f, [&] { return tank.damage->taken > 0.0f; }));
    EXPECT_EQ(obj_send(heli, Ammo, TANK_MISSILES), 7);
}

}  // namespace
