// The game's forms and an empty world, on the display that draws nothing and without a mission around them.
#pragma once

#include "SDK/Engine/Engine.h"
#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Shaders/Shaders.h"
#include "Source/App/FormTable.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"
#include "Source/Object/Effects/Effects.h"
#include "Source/Object/Gunnery/Sensors.h"
#include "Source/View/DynamicLights.h"
#include "Source/World/CulturalData.h"
#include "Source/World/Mobile.h"
#include "Source/World/ViewDb.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Forms.h"
#include "tests/Support/Tokens.h"

class WorldTest : public FormsTest {
protected:
    WorldTest() : FormsTest(DEVICE_NUL)
    {
        EXPECT_TRUE(shader_load_file("default.fbk") && viewdb_init());
        shader_load_finish();
        EXPECT_TRUE(sensors_read());
        paths_set_shape_dirs("shapes", "shapes");
        world_db = worlddb_create();
        game_state = {.mode = GameMode::Flight, .mission_live = true};
    }

    ~WorldTest() override
    {
        effects_clear();
        effects_stop();
        dynlight_tidyup();
        cultural_data_init(false);
        worlddb_free(std::exchange(world_db, nullptr));
        viewdb_tidyup();
    }

    // The blocks of a world file.
    static bool load_world(const std::string& objects, sWorldDb& db = *world_db)
    {
        write_user_file("test.dat", stoken_wrap_text("KR_WorldFile ( " + objects + " )", 'w', '1'));
        return worlddb_load(db, "test.dat");
    }

    template <class T = sWorld>
    static T& named(std::string_view name)
    {
        T* object = obj_get<T>(world_find_object(name));
        if (!object)
            throw std::runtime_error("There is no object named " + std::string(name));
        return *object;
    }
};
