// A fixture that seats the player in the cockpit, over no terrain unless it is asked for, on a pad of a mission whose
// enemy is far away.
#pragma once

#include "SDK/Render/Shapes/Instance.h"
#include "Source/Cockpit/Cockpit.h"
#include "Source/Cockpit/Hud.h"
#include "Source/Cockpit/Instruments.h"
#include "Source/Cockpit/Mfd.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/View/Camera.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Display.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"

class CockpitTest : public GameTest {
protected:
    // Parts of the smallest screen, with the head straight.
    static constexpr sRect LEFT_DISPLAY = {80, 343, 152, 114}, RIGHT_DISPLAY = {452, 343, 152, 114};
    static constexpr sRect WINDSCREEN = {100, 20, 440, 295};

    void begin(const std::string& options = "-noterrain")
    {
        ASSERT_TRUE(start("-skipgui -nomovie -no_sound -mission:strike " + options));
        ASSERT_TRUE(run_frames(2));
    }

    void TearDown() override { EXPECT_EQ(test_reports(), 0u); }

    static sVorlak& heli() { return *vorlak_object(player_heli); }

    // Something that stands still, so far from the helicopter.
    static sWorld& add_enemy(std::string_view name, const Vec3& offset, std::string_view type = "BATTLE_TANK")
    {
        return add_unit(name, offset, "ENEMY", type);
    }

    // The same on that side: ENEMY or FRIENDLY.
    static sWorld& add_unit(std::string_view name, const Vec3& offset, std::string_view side,
                            std::string_view type = "BATTLE_TANK")
    {
        const Vec3 at = heli().position + offset;
        write_world("more.dat", fmt::format("KR_World ( KR_ObjName ( {} ) KR_Shape ( tank.s ) KR_Position ( {} {} {} ) "
                                            "KR_Common ( KR_Common_Category ( {} ) KR_Side ( {} ) ) )",
                                            name, at.x, at.y, at.z, type, side));
        EXPECT_TRUE(worlddb_load(*world_db, "data/eng/more.dat"));
        return *world_object(world_find_object(name));
    }

    // Of the next frame.
    sBitmap look()
    {
        run_frames();
        return grab();
    }

    static int count_in(const sBitmap& picture, const sRect& area, const auto& wanted)
    {
        int count = 0;
        for (i32 y = area.y; y < area.y + area.height; ++y) {
            for (i32 x = area.x; x < area.x + area.width; ++x)
                count += wanted(picture.at(x, y), x, y);
        }
        return count;
    }

    static int count_near(const sBitmap& picture, const sRect& area, Colour colour, int tolerance = 30)
    {
        return count_in(picture, area, [&](Colour seen, i32, i32) { return distance(seen, colour) <= tolerance; });
    }

    static int count_changed(const sBitmap& before, const sBitmap& after, const sRect& area)
    {
        return count_in(before, area, [&](Colour seen, i32 x, i32 y) { return distance(seen, after.at(x, y)) > 40; });
    }

private:
    static int distance(Colour a, Colour b)
    {
        return std::max({std::abs(colour_red(a) - colour_red(b)), std::abs(colour_green(a) - colour_green(b)),
                         std::abs(colour_blue(a) - colour_blue(b))});
    }
};
