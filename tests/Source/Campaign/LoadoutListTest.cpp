// The loadouts that the screens offer for the player's helicopters: those of the "VORLAK" category of "heliwpns.dat",
// with the names that the screens show and their pictures.
#include "Source/Campaign/LoadoutList.h"
#include "Source/Campaign/WeaponNames.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Tokens.h"

namespace {

class LoadoutLists : public HeapTest {
protected:
    LoadoutLists() { EXPECT_TRUE(load_weapon_names()); }
    ~LoadoutLists() override
    {
        free_heli_weapons();
        free_weapon_names();
    }
};

TEST_F(LoadoutLists, TheShippedLoadoutsKeepTheWeaponsOwnNamesAndTheShownOnes)
{
    load_heli_weapons();
    ASSERT_EQ(heli_loadouts.size(), 5u);  // the Vorlak's only
    const sLoadout& first = heli_loadouts[0];
    EXPECT_EQ(first.name, "Anti-Armor");
    EXPECT_EQ(first.display_name, "Anti-armour");
    EXPECT_EQ(first.weapons[0].weapon, "GUN30");
    EXPECT_EQ(first.weapons[0].display, "30 mm cannon");
    EXPECT_EQ(first.weapons[0].count, 480);
    EXPECT_EQ(first.weapons[3].weapon, "ATGM");
    EXPECT_EQ(get_weapon_display_name("atgm"), "Anti-tank missiles");
    EXPECT_FALSE(get_weapon_display_name("PEA"));
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(LoadoutLists, OnlyTheVorlakCategoryIsReadAndMissingTextsAreEmpty)
{
    write_token_text("data/eng/heliwpns.dat", R"(comment ( )
        KR_Common_Category ( vorlak KR_WeaponLoadOut ( KR_Name ( Wrong ) ) )
        KR_Common_Category ( VORLAK
            KR_WeaponLoadOut ( KR_Weapon_data ( KR_Weapon_Type ( pea N N ) KR_Num_Carried ( 3 ) ) )
            KR_WeaponLoadOut ( KR_Name ( Second ) KR_Graphic_File ( picturesque ) ) ))");
    load_heli_weapons();
    ASSERT_EQ(heli_loadouts.size(), 2u);
    const sLoadout& nameless = heli_loadouts[0];
    EXPECT_EQ(nameless.name, "");
    EXPECT_EQ(nameless.display_name, "");
    EXPECT_EQ(nameless.weapons[0].weapon, "PEA");
    EXPECT_EQ(nameless.weapons[0].display, "PEA");
    EXPECT_EQ(nameless.weapons[1].weapon, "");
    EXPECT_EQ(heli_loadouts[1].picture, "picture.ace");

    EXPECT_EQ(find_heli_loadout("Second"), &heli_loadouts[1]);
    EXPECT_EQ(find_heli_loadout("Unknown"), &heli_loadouts[0]);
    free_heli_weapons();
    EXPECT_FALSE(find_heli_loadout("Second"));
}

}  // namespace
