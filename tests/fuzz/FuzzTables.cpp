// The game's tables, the loadouts, the front end's strings, sounds, fonts and icon sets, and the options: the first
// byte of an input chooses the file, which the rest stands in for, and the file's own reader reads it.
#include <cstdlib>

#include "Platform/Files.h"
#include "SDK/Engine/Engine.h"
#include "SDK/GEN/Objects/Form.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Sound/Sound.h"
#include "Shared/Token/TokenFile.h"
#include "Source/App/FormTable.h"
#include "Source/Campaign/LoadoutList.h"
#include "Source/Campaign/WeaponNames.h"
#include "Source/Core/Folders.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Core/Options.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/GuiSounds.h"
#include "Source/Gui/IconSets.h"
#include "Source/Mission/Objectives.h"
#include "Source/Object/Weapons/Loadouts.h"
#include "Source/World/WorldSymbols.h"
#include "tests/Support/GameTables.h"
#include "tests/fuzz/Support.h"

namespace {

// The game stops at once when the loadouts do not begin with their comment, as it cannot be played without them.
bool loadouts_begin_with_comment()
{
    const TokenFilePtr file = stoken_open(data_path("heliwpns.dat"));
    TokenId first;
    return file && file->read_blockid(first) && (first == TK_comment || first == TK_UNKNOWN) && file->read_end_block();
}

bool read_loadouts()
{
    if (loadouts_begin_with_comment())
        read_heli_weapons();
    free_heli_weapons();
    load_heli_weapons();
    return true;
}

// The tables that the game reads at its start, and more.
const std::vector<sGameTable>& tables()
{
    static std::vector<sGameTable> all = [] {
        std::vector<sGameTable> more = game_tables();
        more.insert(more.end(), {{"data/eng/heliwpns.dat", read_loadouts},
                                 {"gui/eng/WpnNames.dat", [] { return free_weapon_names(), load_weapon_names(); }},
                                 {"data/eng/taj_c01.sco", [] { return score_file_read("data/eng/taj_c01.sco"), true; }},
                                 {"gui/eng/gui_strs.dat", [] { return free_gui_strings(), load_gui_strings(); }},
                                 {"gui/eng/gui_snds.dat", [] { return gui_free_sounds(), load_gui_sounds(); }},
                                 {"gui/eng/gui_fnts.dat", [] { return gui_free_fonts(), gui_fonts_load(); }},
                                 {"gui/eng/icon_sets.dat", [] { return free_icon_sets(), load_icon_sets(); }},
                                 {"gui/eng/options.dat", [] { return read_options_file(), true; }}});
        return more;
    }();
    return all;
}

const sGameTable& table_of(std::string_view input)
{
    return tables()[static_cast<unsigned char>(input[0]) % tables().size()];
}

}  // namespace

std::vector<std::string> fuzz_start()
{
    if (!app_engine_init() || !objects_init() || !world_symbol_table_init(1000) || !register_all_forms() || !sdk_init()
        || !display_select_device({DEVICE_NUL, {MODE_WINDOWED, 640, 480}}) || !snd_init())
        std::abort();
    std::atexit(display_close);
    std::atexit(gui_free_fonts);  // first, while the texture loader still keeps its records
    write_options_file();
    std::vector<std::string> seeds;
    for (const sGameTable& table : tables())
        seeds.push_back(static_cast<char>(seeds.size()) + seed_file(table.file));
    return seeds;
}

void fuzz_one(std::string_view input)
{
    if (input.empty())
        return;
    const sGameTable& table = table_of(input);
    const std::string sound = seed_file(table.file);
    write_user_file(table.file, input.substr(1));
    table.read();
    write_user_file(table.file, sound);
}
