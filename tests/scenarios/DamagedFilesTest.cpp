// Every shipped file of each kind, cut short, scrambled and, where its loader tells the two apart, missing, loaded in
// turn by the loader that the game reads it with: the load goes on, or the report that it gives names that file. (The
// whole game meets one file of each kind in DamagedContentTest.)
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Platform/Files.h"
#include "SDK/Environment/WorldEnv.h"
#include "SDK/Render/Draw2d/Font.h"
#include "SDK/Render/Draw2d/FontFormat.h"
#include "SDK/Render/Lights/Material.h"
#include "SDK/Render/Shapes/Shape.h"
#include "SDK/Render/Textures/TextureLoad.h"
#include "SDK/Sound/Sound.h"
#include "Source/App/Replay.h"
#include "Source/Audio/GameSound.h"
#include "Source/Audio/SoundFile.h"
#include "Source/Campaign/CampGroups.h"
#include "Source/Campaign/CampScript.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignFiles.h"
#include "Source/Campaign/Team.h"
#include "Source/Campaign/Treats.h"
#include "Source/Core/Folders.h"
#include "Source/Core/GameData.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Editor/EditorIni.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/GuiSounds.h"
#include "Source/Gui/IconSets.h"
#include "Source/Mission/Formations.h"
#include "Source/Mission/MissionSet.h"
#include "Source/Mission/Objectives.h"
#include "Source/Object/Aircraft/AircraftTypes.h"
#include "Source/Object/Effects/Destruction.h"
#include "Source/Object/Effects/Effects.h"
#include "Source/Object/Ground/GroundClasses.h"
#include "Source/Object/Ground/SquadFormations.h"
#include "Source/Object/Gunnery/Sensors.h"
#include "Source/Object/Heli/HeliType.h"
#include "Source/Object/Heli/Vorlak/FlightData.h"
#include "Source/Object/Weapons/WeaponTypes.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Tutorial/Actions.h"
#include "Source/Tutorial/Keysets.h"
#include "Source/Tutorial/Tutor.h"
#include "Source/View/GameDisplay.h"
#include "Source/World/Classes.h"
#include "Source/World/CulturalData.h"
#include "Source/World/ShapeFiles.h"
#include "Source/World/Threats.h"
#include "Source/World/ViewDb.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Damage.h"
#include "tests/Support/Forms.h"
#include "tests/Support/GameTables.h"
#include "tests/Support/Sandbox.h"
#include "tests/scenarios/TerrainLoading.h"

namespace fs = std::filesystem;

namespace {

enum class Damage { Missing, CutShort, Scrambled };

// A kind of file: where the game ships them, and how it loads one. A load answers false when it gave up on the file;
// the game then reports that, and the report names the file that failed below.
struct sKind {
    const char* name;
    std::function<std::vector<std::string>()> files;  // as the game names them, from its folder, with forward slashes
    std::function<bool(const std::string&)> load;
    // A missing file is told from one that is there but damaged. Where it is not, the loader's callers each name the
    // file that they did not find.
    bool tells_missing = true;
    bool gui = false;   // loads with the front end started
    bool user = false;  // the files lie in the user's folder, which files() fills
};

struct sCase {
    const sKind* kind;
    Damage damage;
};

// The files of the game's folder that end so.
std::vector<std::string> shipped(std::string_view folder, std::string_view extension)
{
    std::vector<std::string> files;
    for (const std::string& name : files_list(folder, extension))
        files.push_back(std::string(folder) + "/" + name);
    return files;
}

// The same, in every folder under it too.
std::vector<std::string> shipped_under(std::string_view folder, std::string_view extension)
{
    std::vector<std::string> files = shipped(folder, extension);
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(files_game_folder()) / folder)) {
        if (entry.is_directory()) {
            const std::string inner = fs::relative(entry.path(), files_game_folder()).generic_string();
            std::ranges::copy(shipped(inner, extension), std::back_inserter(files));
        }
    }
    return files;
}

constexpr const char* SHAPE_FOLDERS[] = {"shapes", "shapes/Bel", "shapes/Sib", "shapes/Taj"};
constexpr const char* AREAS[] = {"terrain/Bel", "terrain/Sib", "terrain/Taj"};
constexpr const char* CAMPAIGNS[] = {"camp/eng/bel/initial", "camp/eng/taj/initial"};

template <class Folders = std::initializer_list<std::string_view>>
std::vector<std::string> shipped_in(const Folders& folders, std::string_view extension)
{
    std::vector<std::string> files;
    for (const std::string_view folder : folders)
        std::ranges::copy(shipped(folder, extension), std::back_inserter(files));
    return files;
}

std::string folder_of(const std::string& path)
{
    return path.substr(0, path.find_last_of('/') + 1);
}

std::string name_of(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

bool ends_with(std::string_view text, std::string_view ending)
{
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// The colours, errors, normals and flags of a tile are loaded with the tile that names them.
std::string tile_of(const std::string& path)
{
    return path.substr(0, path.find_last_of('.')) + ".t";
}

std::vector<std::string> tile_files()
{
    std::vector<std::string> files;
    for (const std::string& tile : shipped_in(AREAS, ".t")) {
        for (const char* ending : {".t", ".e", ".n", ".y", ".ace"})
            files.push_back(tile.substr(0, tile.size() - 2) + ending);
    }
    return files;
}

bool environment_load(const std::string& path)
{
    paths_set_world_env(folder_of(path), folder_of(path));
    sWorldEnv* env = world_env_load(name_of(path));
    world_env_free(env);
    data_paths = {};
    return env != nullptr;
}

bool tile_load(const std::string& path)
{
    return tile_load_alone(folder_of(path), name_of(tile_of(path)));
}

// The pages of a font are loaded with it.
std::vector<std::string> font_files()
{
    std::vector<std::string> files;
    for (const std::string& font : shipped_in({"data/eng/eng", "data/eng/eng/fonts"}, ".fnc")) {
        files.push_back(font);
        for (size_t page = 0; files_exist(font_page_name(font, page)); ++page)
            files.push_back(font_page_name(font, page));
    }
    return files;
}

bool font_file_load(const std::string& path)
{
    std::string font = path;
    if (ends_with(path, ".ace")) {
        for (const std::string& candidate : shipped_in({"data/eng/eng", "data/eng/eng/fonts"}, ".fnc")) {
            for (size_t page = 0; files_exist(font_page_name(candidate, page)); ++page) {
                if (font_page_name(candidate, page) == path)
                    font = candidate;
            }
        }
    }
    return font_load(folder_of(font), name_of(font), 0, FONT_TEXTURES, 0, ALL_LEVELS, shader_font) != nullptr;
}

// By its name, from the folders of an area's shapes, as a world's objects load theirs.
bool shape_named_load(const std::string& path)
{
    paths_set_shape_dirs(folder_of(path), "shapes/");
    const bool loaded = shape_file_load(name_of(path)) != nullptr;
    paths_set_shape_dirs("shapes", "shapes");
    return loaded;
}

// With the first shape that names it, as the objects of a world load their textures.
bool texture_in_shape_load(const std::string& path)
{
    const std::string texture = lower_case(name_of(path));
    for (const std::string& shape : shipped_in(SHAPE_FOLDERS, ".s")) {
        if (lower_case(files_read_all(shape).value_or("")).find(texture) != std::string::npos)
            return shape_named_load(shape);
    }
    return true;  // drawn by the effects, not by a shape
}

bool objects_load(const std::string& path)
{
    sWorldDb* db = worlddb_create();
    const bool loaded = db && worlddb_load(*db, path);
    worlddb_free(db);
    return loaded;
}

// With the key sets of training and the objects of its mission ("trn1ff.act" goes with "trn1.mis"), as a lesson
// starts.
bool lesson_load(const std::string& path)
{
    const std::string mission = "data/eng/" + name_of(path).substr(0, 4) + ".mis";
    if (!keyset_file_read("data/eng/training/", "training.key", true) || !worlddb_load(*world_db, mission))
        return false;
    worlddb_resolve_all(*world_db);
    const bool loaded = tutact_file_read(folder_of(path), name_of(path)) != nullptr;
    worlddb_clear(*world_db);
    keyset_list_free();
    return loaded;
}

// The bombers' aircraft are found by their class and their type, which names its weapons.
bool aircraft_types_read()
{
    free_aircraft_data();
    free_weapon_data();
    return classes_read_file("data\\eng\\classes.dat") && read_weapon_data()
           && read_aircraft_data(data_path("aircraft.dat"));
}

// As the editor and a mission read them: models to copy, not objects of the world.
bool reference_objects_load(const std::string& path)
{
    if (!aircraft_types_read())
        return false;
    loading_reference_objects = true;
    const bool loaded = objects_load(path);
    loading_reference_objects = false;
    return loaded;
}

constexpr std::string_view SAVE_SLOT = "camp/eng/save00/";

// The files of the first slot as a new campaign saves them, each kept whole to be put back.
std::map<std::string, std::string>& saved_slot()
{
    static std::map<std::string, std::string> slot;
    return slot;
}

std::vector<std::string> campaign_save_files()
{
    team_load_default();
    game_state.campaign_active = true;
    std::vector<std::string> files;
    if (!camp_new(1) || !camp_save(0))
        return files;
    for (const std::string_view name : CAMP_FILES) {
        const std::string path = std::string(SAVE_SLOT) + std::string(name);
        saved_slot()[path] = read_user_file(path);
        files.push_back(path);
    }
    return files;
}

// With every other file of the slot whole.
bool campaign_save_load(const std::string& spoiled)
{
    for (const auto& [path, bytes] : saved_slot()) {
        if (path != spoiled)
            write_user_file(path, bytes);
    }
    return camp_load(0);
}

std::vector<std::string> user_files_written(const std::function<void()>& write, std::vector<std::string> files)
{
    write();
    return files;
}

std::vector<std::string> table_files()
{
    std::vector<std::string> files;
    for (const sGameTable& table : game_tables())
        files.push_back(table.file);
    return files;
}

const sKind KINDS[] = {
    {"Shape", [] { return shipped_in(SHAPE_FOLDERS, ".s"); }, shape_named_load, false},
    {"Picture",
     [] {
         return shipped_in({"shapes/Texture", "terrain/Sky", "gui", "gui/eng/pics"}, ".ace");
     },
     [](const std::string& path) { return texture_load_surface(folder_of(path), name_of(path), 0) != nullptr; }, false},
    {"ShapeTexture", [] { return shipped("shapes/Texture", ".ace"); }, texture_in_shape_load},
    {"Font", font_files, font_file_load},
    {"Table", table_files,
     [](const std::string& path) { return std::ranges::find(game_tables(), path, &sGameTable::file)->read(); }},
    {"World", [] { return shipped("data/eng", "world.dat"); }, objects_load, false},
    {"Mission", [] { return shipped("data/eng", ".mis"); }, objects_load, false},
    {"Score", [] { return shipped("data/eng", ".sco"); },
     [](const std::string& path) { return score_file_read(path), true; }},
    {"Tile", tile_files, tile_load},
    {"AreaIndex", [] { return shipped_in(AREAS, ".td"); },
     [](const std::string& path) { return area_index_load_alone(folder_of(path), name_of(path)); }, false},
    {"Environment", [] { return shipped_in(AREAS, ".w"); }, environment_load, false},
    {"Sound", [] { return shipped_under("sound", ".wav"); },
     [](const std::string& path) { return sound_load_sample(path, 0) != 0; }},
    {"Widgets", [] { return shipped("gui/eng/widgets", ".dat"); }, objects_load, false, true},
    {"GuiObjects",
     [] {
         return std::vector<std::string>{"gui/eng/bitmaps.dat", "gui/eng/cursors.dat", "gui/eng/dialogs.dat",
                                         "gui/eng/screens.dat"};
     },
     objects_load, false, true},
    {"MissionSet", [] { return shipped("gui/eng", "_miss.dat"); },
     [](const std::string& path) { return mission_set_read(name_of(path), false), true; }},
    {"GuiStrings", [] { return std::vector<std::string>{"gui/eng/gui_strs.dat"}; },
     [](const std::string&) { return free_gui_strings(), load_gui_strings(); }},
    {"GuiSounds", [] { return std::vector<std::string>{"gui/eng/gui_snds.dat"}; },
     [](const std::string&) { return gui_free_sounds(), load_gui_sounds(); }},
    {"IconSets", [] { return std::vector<std::string>{"gui/eng/icon_sets.dat"}; },
     [](const std::string&) { return free_icon_sets(), load_icon_sets(); }},
    {"Team", [] { return shipped("team", ".tea"); },
     [](const std::string& path) {
         sTeam team = team_empty();
         return team_read_file(path, team);
     }},
    {"Campaign", [] { return shipped_in(CAMPAIGNS, ""); },
     [](const std::string& path) { return camp_read_dir(folder_of(path), false); }},
    {"Treats", [] { return shipped_in(CAMPAIGNS, "treats.dat"); },
     [](const std::string& path) { return free_treats(), read_treats(folder_of(path)); }},
    {"ScriptGroups",
     [] {
         return shipped_in({"camp/eng/bel/sta", "camp/eng/taj/sta"}, "groups.lst");
     },
     [](const std::string& path) { return free_script_groups(), script_groups_read(folder_of(path)); }},
    {"Script",
     [] {
         return shipped_in({"camp/eng/bel/sta", "camp/eng/taj/sta"}, ".msf");
     },
     [](const std::string& path) {
         std::vector<sScriptLine> lines;
         const std::optional<std::string> text = files_read_all(path);
         return text && tml_parse(*text, path, lines);
     },
     false},
    {"Keyset", [] { return shipped("data/eng/training", ".key"); },
     [](const std::string& path) { return keyset_list_free(), keyset_file_read(folder_of(path), name_of(path), true); },
     false},
    {"GuiFonts", [] { return std::vector<std::string>{"gui/eng/gui_fnts.dat"}; },
     [](const std::string&) { return gui_free_fonts(), gui_fonts_load(); }, true, true},
    {"Lesson", [] { return shipped("data/eng/training", ".act"); }, lesson_load, false},
    {"ReferenceObjects",
     [] {
         std::vector<std::string> files = shipped("data/eng/Editor/RefObj", ".dat");
         files.push_back("data/eng/ref_obj.dat");
         return files;
     },
     reference_objects_load, false},
    {"EditorIni", [] { return std::vector<std::string>{"data/eng/Editor/Editor.ini"}; },
     [](const std::string&) { return editor_ini_read("Windows", "Status"), editor_ini_write("Fuzz", "Left", "12"); }},
    {"CampaignSave", campaign_save_files, campaign_save_load, true, false, true},
    {"TrainingRecord",
     [] {
         return user_files_written(
             [] { tutorial_progress_record(1), tutor_progress_io("save/", "tutorial.dat", false); },
             {"save/tutorial.dat"});
     },
     [](const std::string& path) {
         return tutor_progress_io("save/", "tutorial.dat", true) || !user_file_exists(path);
     },
     true, false, true},
    {"NetCampaignSave",
     [] {
         return user_files_written([] { netcamp_save_write("Bert", {4, 1200}); }, {"save/Bert.ncs"});
     },
     [](const std::string&) { return netcamp_save_read("Bert"), true; }, true, false, true},
};

const char* damage_name(Damage damage)
{
    switch (damage) {
    case Damage::Missing: return "Missing";
    case Damage::CutShort: return "CutShort";
    case Damage::Scrambled: return "Scrambled";
    }
    return "";
}

class DamagedFiles : public FormsTest, public testing::WithParamInterface<sCase> {
protected:
    DamagedFiles() : FormsTest(DEVICE_HAL)
    {
        EXPECT_TRUE(display_load_shaders() && viewdb_init() && sensors_read());
        EXPECT_TRUE(snd_system_init(ChannelPool::SetUpByCaller));
        paths_set_shape_dirs("shapes", "shapes");
        texture_set_dir("shapes/Texture");
        world_db = worlddb_create();
        game_state = {.mode = GameMode::Flight, .mission_live = true};
        camp_init_language();
    }

    ~DamagedFiles() override
    {
        camp_tidyup();
        cultural_data_init(false);
        damage_effects_free();
        gui_controller_tidy();
        worlddb_free(std::exchange(world_db, nullptr));
        viewdb_tidyup();
        snd_tidyup();
    }

    void spoil(const std::string& path, Damage damage, bool user)
    {
        const std::string whole = files_read_all(path).value();
        switch (damage) {
        case Damage::Missing: user ? remove_user_file(path) : hide(path); break;
        case Damage::CutShort: write_user_file(path, whole.substr(0, whole.size() / 2)); break;
        case Damage::Scrambled: write_user_file(path, scrambled(whole)); break;
        }
    }

    void mend(const std::string& path)
    {
        files_set_folders(game_folder, user_path(""));
        if (!mirrored_folder.empty() && !fs::is_symlink(fs::path(mirror()) / path))
            fs::create_symlink(fs::path(game_folder) / path, fs::path(mirror()) / path);
        remove_user_file(path);
    }

    // The game's folder as links, without the file. The links of the file's folder are made once.
    void hide(const std::string& path)
    {
        if (mirrored_folder != folder_of(path)) {
            fs::remove_all(mirror());
            mirror_without(game_folder, mirror(), path);
            mirrored_folder = folder_of(path);
        } else {
            fs::remove(fs::path(mirror()) / path);
        }
        files_set_folders(mirror(), user_path(""));
    }

    static std::string mirror() { return user_path(".game"); }  // goes with the user's folder

    // What the game reports while the kind's loader reads the file, and after it if it gave up.
    std::string reported(const sKind& kind, const std::string& path)
    {
        engine_failed_file.clear();
        const u32 before = app_error_count();
        testing::internal::CaptureStderr();
        if (!kind.load(path))
            app_error_box("The {} did not load", kind.name);
        const std::string text = testing::internal::GetCapturedStderr();
        return app_error_count() != before ? text : std::string();
    }

    const std::string game_folder = files_game_folder();
    std::string mirrored_folder;
};

TEST_P(DamagedFiles, EachFileOfTheKindLoadsOrIsNamed)
{
    const auto [kind, damage] = GetParam();
    if (kind->gui) {
        game_state.mode = GameMode::FrontEnd;
        ASSERT_TRUE(gui_init());
    }
    const std::vector<std::string> files = kind->files();
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        spoil(path, damage, kind->user);
        const std::string report = reported(*kind, path);
        mend(path);
        EXPECT_TRUE(report.empty() || text_names_file(report, path)) << path << " is not named in:\n" << report;
    }
}

std::vector<sCase> damage_cases()
{
    std::vector<sCase> cases;
    for (const sKind& kind : KINDS) {
        for (const Damage damage : {Damage::Missing, Damage::CutShort, Damage::Scrambled}) {
            if (damage != Damage::Missing || kind.tells_missing)
                cases.push_back({&kind, damage});
        }
    }
    return cases;
}

void PrintTo(const sCase& row, std::ostream* out)
{
    *out << row.kind->name << " " << damage_name(row.damage);
}

std::string case_name(const testing::TestParamInfo<sCase>& info)
{
    return std::string(info.param.kind->name) + "_" + damage_name(info.param.damage);
}

INSTANTIATE_TEST_SUITE_P(EachKind, DamagedFiles, testing::ValuesIn(damage_cases()), case_name);

}  // namespace
