// Countermeasures: the player's flares, and what a computer crew chooses against a seeker.
#include "Source/Object/Heli/Defences.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/Object/Weapons/Countermeasures.h"
#include "Source/Object/Weapons/Guided.h"
#include "tests/Support/Weapons.h"

namespace {

class Countermeasure : public WeaponTest {
protected:
    static constexpr int SHOTS = 30;

    // It hangs still, as it is left out of the frame's pass, and nothing harms it.
    static sHelis& add_victim(Handle form)
    {
        sHelis& heli = *obj_create<sHelis>(form);
        heli.flags |= OBJECT_STATIC;
        heli.armour[0] = {true, ArmourType::Steel, 1000.0f};
        obj_send(heli, MSG_SET_MATRIX, Mat34{MAT3_IDENTITY, AXIS_Y * 150.0f});
        world_db->statics.append(heli.handle);
        return heli;
    }

    static int hits_on(
        sHelis& heli, const char* type, void (*react)() = [] {})
    {
        set_frame_rate(10.0f);
        int hits = 0;
        for (int shot = 0; shot < SHOTS; ++shot) {
            heli.flare_count = FULL_FLARE_LOAD;
            const sWorld& missile =
                *world_object(fire(type, heading_vector(3.0f + shot * 0.1f) * 1500.0f + AXIS_Y, heli.handle));
            react();
            run_until(6.5f, [&] { return missile.removal_queued; });
            hits += vec3_length(missile.position - heli.position) < 5.0f;
            for (const Handle passing : world_db->actives)
                worlddb_queue_delete(world_db, passing);
            worlddb_flush_deleted(world_db);
        }
        return hits;
    }
};

TEST_F(Countermeasure, ThePlayersFlaresLowerTheHitRate)
{
    sHelis& heli = add_victim(form_Vorlak);
    player_heli = heli.handle;
    EXPECT_EQ(hits_on(heli, "SHOULDER_SAM"), SHOTS);
    EXPECT_NEAR(hits_on(heli, "SHOULDER_SAM", player_fire_flare), SHOTS * 0.4, SHOTS * 0.25);
    EXPECT_EQ(heli.flare_count, FULL_FLARE_LOAD - 1);
}

TEST_F(Countermeasure, AComputerCrewUsesWhatSuitsTheSeeker)
{
    sHelis& heli = add_victim(form_Helis);
    heli.automatic_countermeasures = true;
    heli.countermeasures = {{{{CountermeasureKind::InfraredJammer, 1.0f, UNLIMITED_COUNTERMEASURES}}}, 1};
    EXPECT_EQ(hits_on(heli, "SHOULDER_SAM"), 0);
    EXPECT_EQ(hits_on(heli, "RADAR_SAM"), SHOTS);

    heli.countermeasures = {{{{CountermeasureKind::Flares, 1.0f, 10}}}, 1};
    EXPECT_EQ(hits_on(heli, "RADAR_SAM"), SHOTS - 10);
    EXPECT_EQ(heli.flare_count, FULL_FLARE_LOAD) << "it was chaff";
}

}  // namespace
