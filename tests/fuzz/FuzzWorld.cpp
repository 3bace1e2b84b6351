// World and mission files, and a frame and a save of whatever loads; then the same as reference objects, the models
// that a mission and the editor copy objects from, and as the editor scans them for their names.

#include "SDK/Engine/Engine.h"
#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Geometry/Zsort.h"
#include "SDK/Render/Shaders/Shaders.h"
#include "Shared/Token/Blocks.h"
#include "Shared/Token/TokenFile.h"
#include "Source/App/FormTable.h"
#include "Source/Core/GameState.h"
#include "Source/Gui/LoadBar.h"
#include "Source/Object/Aircraft/AircraftTypes.h"
#include "Source/Object/Weapons/WeaponTypes.h"
#include "Source/World/Classes.h"
#include "Source/World/Cultural.h"
#include "Source/World/ViewDb.h"
#include "Source/World/WorldDb.h"
#include "tests/fuzz/Support.h"

namespace {

constexpr const char* SEEDS[] = {
    R"(KR_Camp_Weather ( rain.w ) KR_Mobile ( KR_World ( KR_ObjName ( Player ) KR_Shape ( fir.s ) KR_Position ( 5 0 90 )
       KR_Direction ( 0.1 2 0 ) KR_State_Of_Life ( KR_Dying ) KR_NoSunLight ( ) KR_Shatter ( none )
       KR_Common ( KR_Common_Category ( MILITARY_BUILDING ) KR_Side ( ENEMY ) KR_MissionSig ( PRIMARY ) ) ) ))",
    R"(KR_Cultural ( KR_World ( KR_ObjName ( first ) KR_Shape ( house.s ) KR_Position ( 0 0 50 ) KR_Damage ( 1 2 3 )
       KR_Armour ( ALL ST 10 ) KR_DeadShape ( housed1.s ) KR_Detail_Level ( 2 ) )
       KR_Terrain_Placement ( KR_Use_Terrain_Normal ) ) KR_DetailWatermark ( 3 )
       KR_Cultural ( KR_ReferenceObject ( first ) KR_World ( KR_No_Decal ( ) ) KR_NoShadow ( ) ) KR_A_Camera ( ))",
    R"(KR_Airfield ( KR_World ( KR_Position ( 0 0 0 ) ) KR_Take_Off_Points ( 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 )
       KR_Runway_Direction ( 90 ) KR_Taxi_To_Runway ( 3 0 0 10 0 20 0 ) KR_Taxi_From_Runway ( 1 0 0 )
       KR_Take_Off_Periodicity ( 1 ) KR_Land_Periodicity ( 2 ) KR_Aircraft_Using_Airfield ( 1 SU22 100 100 0 0 0 0 0 0 0 ) )
       KR_World ( KR_ObjName ( in ) ) KR_Bombers ( KR_World ( ) KR_Bomber_Aircraft ( SU22 9 ) KR_Bomb_Height ( 1 )
       KR_Target_Radius ( 5 ) KR_Strike_Time ( 0 ) KR_Ingress ( 1 in 5 ) KR_Egress ( 1 in 5 ) KR_Target ( ) ))",
    R"(KR_Sargewpt ( KR_World ( KR_ObjName ( wp ) KR_Position ( 0 0 99 ) ) KR_Non_Alterable ( ) )
       KR_Sarge ( KR_World ( KR_ObjName ( sq ) ) KR_Group_Type ( KR_Enemy_Armour ) KR_Alive ( 50 1 ) KR_Target_Zone ( )
       KR_Order ( 6 go KR_WayPoint_Marker ( wp ) KR_Formation ( Line 10 ) KR_Target ( sq hi ) )
       KR_Continue ( 4 3 shell KR_Name ( hi ) KR_Order ( go ) KR_Wait_For_Period ( 2 ) KR_WayPoint_Marker ( wp ) ) )
       KR_Man ( KR_Grall ( KR_Grunit ( KR_Mobile ( KR_World ( KR_ObjName ( m ) KR_Shape ( soldier.s )
       KR_Common ( KR_Common_Category ( RIFLEMAN ) KR_Side ( ENEMY ) ) ) ) KR_GroupName ( sq ) ) ) )
       KR_Cargo ( KR_Mobile ( KR_World ( KR_Shape ( crate.s ) ) ) KR_Mass ( 900 ) KR_CablePointOffset ( 0 2 0 ) ))",
};

std::string world_file(std::string_view objects)
{
    return stoken_wrap_text("KR_WorldFile ( " + std::string(objects) + " )", 'w', '1');
}

void load_as_reference_objects()
{
    loading_reference_objects = true;
    std::vector<Handle> created;
    worlddb_load(*world_db, "input.dat", &created);
    worlddb_resolve_all(*world_db);
    worldfile_scan_forms("input.dat", [](sTokenFile& file, Handle) {
        std::string name;
        return read_blocks(file, [&](TokenId id) { return id != KR_ObjName || read_value(file, name); }) || true;
    });
    loading_reference_objects = false;
    worlddb_clear(*world_db);
}

}  // namespace

std::vector<std::string> fuzz_start()
{
    if (!sdk_init() || !display_select_device({DEVICE_NUL, {MODE_WINDOWED}}) || !shader_load_file("default.fbk")
        || !objects_init() || !world_symbol_table_init(1000) || !register_all_forms() || !viewdb_init()
        || !classes_read_file("data\\eng\\classes.dat") || !read_weapon_data()
        || !read_aircraft_data("data\\eng\\aircraft.dat"))
        std::abort();
    std::atexit(display_close);
    shader_load_finish();
    paths_set_shape_dirs("shapes", "shapes");
    render_set_view(camera_create().get());
    cultural_data_init(true);
    std::atexit([] { cultural_data_init(false); });  // before the display goes, and the shadow's textures with it
    world_db = worlddb_create();
    game_state.mission_live = true;
    std::vector<std::string> seeds = {world_file(SEEDS[0]), world_file(SEEDS[1]), world_file(SEEDS[2]),
                                      world_file(SEEDS[3]), seed_file("data/eng/ref_obj.dat")};
    for (const char* name : {"World", "Cultural", "Grall", "Sargewpt", "Bombers", "Rally", "Heli", "Grunit", "Man"})
        seeds.push_back(seed_file("data/eng/Editor/RefObj/" + std::string(name) + ".dat"));
    return seeds;
}

void fuzz_one(std::string_view input)
{
    write_user_file("input.dat", input);
    loadbar_start("input.dat");
    loadbar_reset();
    worlddb_load(*world_db, "input.dat");
    worlddb_resolve_all(*world_db);
    worlddb_update_all(world_db);

    render_begin_scene();
    viewdb_draw_all();
    zsort_flush();
    render_end_scene();
    viewdb_notify_visible();

    worlddb_save(*world_db, "saved.dat");
    worlddb_clear(*world_db);
    load_as_reference_objects();
}
