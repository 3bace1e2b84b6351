// The weapons' files: head-to-head values, bad types and loadouts that do not fit.
#include "tests/Support/Network.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Weapons.h"

namespace {

class WeaponFiles : public WeaponTest {
protected:
    static void write_data(const std::string& name, const std::string& blocks)
    {
        write_user_file("data/eng/" + name, stoken_wrap_text(blocks, 'w', '1'));
    }
};

TEST_F(WeaponFiles, HeadToHeadValuesLastForThatMissionAndKeepTheNumbers)
{
    const WeaponType atgm = find_weapon_type("ATGM");
    const sWeaponType usual = *weapon_type_get(atgm);
    {
        const StandInSession session(NetGameType::HeadToHead);
        ASSERT_TRUE(read_weapon_data());
        EXPECT_LT(weapon_type_get(atgm)->damage, usual.damage);
        EXPECT_EQ(weapon_type_get(atgm)->speed, usual.speed);
    }
    ASSERT_TRUE(read_weapon_data());
    EXPECT_EQ(weapon_type_get(atgm)->damage, usual.damage);
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(WeaponFiles, ABadTypeIsReportedAndLeftOut)
{
    const std::string GOOD = "KR_Common_Category ( GUN ) KR_Speed ( 5 5 0 ) ";
    for (const std::string& items :
         {GOOD + "KR_Common_Category ( NONE )", GOOD + "KR_Speed ( 0 0 0 )", GOOD + "KR_Range ( -1 5 )",
          GOOD + "KR_Sensor ( NOSE )", GOOD + "KR_Target_Class ( TANK DRAGON )"}) {
        write_data("weapons.dat", "KR_Weapon_Type ( BAD " + items + " ) KR_Weapon_Type ( GOOD " + GOOD + ")");
        const u32 errors = test_reports();
        read_weapon_data();
        EXPECT_EQ(test_reports(), errors + 1) << items;
        EXPECT_FALSE(weapon_type_get(weapon_type_named("BAD"))) << items;
        EXPECT_TRUE(weapon_type_get(weapon_type_named("GOOD")));
    }
}

TEST_F(WeaponFiles, ALoadoutOrCategoryThatDoesNotFitIsRefused)
{
    const auto loadout = [](const std::string& name, const std::string& stations) {
        return "KR_WeaponLoadOut ( KR_Name ( " + name + " ) " + stations + " ) ";
    };
    const std::string GUN_PYLON = "KR_Pylon ( 0 0 1 N ) ", PYLON = "KR_Pylon ( 2 0 0 y ) ";
    const std::string GUN = "KR_Weapon_data ( KR_Weapon_Type ( GUN30 N N ) KR_Yaw ( -90 45 ) ) ";
    const auto read = [](const std::string& contents) {
        write_data("heliwpns.dat", "comment ( ) KR_Common_Category ( MI17 " + contents + ")");
        read_heli_weapons();
        return heli_weapon_category(classes_find_type("MI17"));
    };
    for (const std::string& contents :
         {PYLON + GUN_PYLON, GUN_PYLON + PYLON + PYLON + PYLON + PYLON, GUN_PYLON + loadout("Two", GUN + GUN)})
        EXPECT_FALSE(read(contents)) << contents;

    const sHeliWeaponCategory* category = read(
        GUN_PYLON + PYLON + loadout("Bad", "KR_Weapon_data ( KR_Weapon_Type ( PEA N N ) )") + loadout("Good", GUN));
    ASSERT_TRUE(category);
    EXPECT_EQ(category->pylons, (std::vector<Vec3>{{0, 0, 1}, {2, 0, 0}, {-2, 0, 0}}));
    ASSERT_EQ(category->loadouts.size(), 1u);
    EXPECT_FLOAT_EQ(category->loadouts[0].stations[0].yaw.lowest, -PI / 2);
    EXPECT_EQ(test_reports(), 4u);
}

}  // namespace
