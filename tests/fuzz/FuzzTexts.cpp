// The files of plain text and the editor's pictures: "Editor.ini", the pictures of the editor's tools and cursors,
// the installation's settings, the saved network campaigns, the network's stored texts and the player's name, the
// briefings, the paragraphs of the news and the console's batch files. Each input is read as every one of them.
#include <cstdlib>

#include "Platform/Settings.h"
#include "SDK/GEN/Console/Console.h"
#include "SDK/GEN/Console/SystemConsole.h"
#include "Shared/Editor/Bitmap.h"
#include "Source/Campaign/Briefing.h"
#include "Source/Editor/EditorIni.h"
#include "Source/Mission/Paragraphs.h"
#include "Source/Network/StoredTexts.h"
#include "Source/Screens/Network/GameScreens.h"
#include "Source/Screens/Network/NetScreens.h"
#include "tests/fuzz/Support.h"

namespace {

constexpr const char* FILES[] = {
    "data/eng/Editor/Editor.ini", "settings.ini", "save/fuzz.ncs", "save/netname.txt", "fuzz_netmsg.txt",
    "data/eng/fuzz.brf",          "fuzz.pap",     "fuzz.bat"};

// A value that is set is read back, whatever else the file holds.
void set_and_get(std::string_view text)
{
    const std::string changed = editor_ini_set(text, "Fuzz Window", "Left", "12");
    if (editor_ini_get(changed, "fuzz window", "LEFT") != "12")
        std::abort();
    editor_ini_read("Windows", "Status");
}

void read_texts()
{
    settings_read("NetLoopbackOnly");
    netcamp_save_read("fuzz");
    netlobby_player_name_default();
    net_read_stored_texts("fuzz_netmsg.txt");
    for (u32 index = 0; index <= NET_STORED_TEXTS; ++index)
        net_stored_text(index);
    net_free_stored_texts();
    net_briefing_text("fuzz.mis");
    load_briefing_text("data/eng/fuzz.brf", 5);
    pap_build_text("", "fuzz", 0x15);
    console_execute_line(system_console(), nullptr, "BATCH fuzz.bat");
}

}  // namespace

std::vector<std::string> fuzz_start()
{
    if (!console_init())
        std::abort();
    return {seed_file("data/eng/Editor/Editor.ini"),
            seed_file("data/eng/Editor/idle_pointer.bmp"),
            seed_file("netmsg.txt"),
            seed_file("data/eng/taj_c01.brf"),
            "NetLoopbackOnly = 1\nsoundrate=22050\n",
            "Bert's game\n4\n-1200\n",
            "~first~ between ~second~~third~\n",
            "ECHO one\nTIME\nBATCH fuzz.bat\nCLS\n"};
}

void fuzz_one(std::string_view input)
{
    for (const char* file : FILES)
        write_user_file(file, input);
    set_and_get(input);
    bitmap_decode(std::span(reinterpret_cast<const u8*>(input.data()), input.size()));
    read_texts();
}
