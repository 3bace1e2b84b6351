// The files of a lesson: each input is read as a keyset file and as an action file.

#include "SDK/GEN/Objects/Form.h"
#include "Source/App/FormTable.h"
#include "Source/Tutorial/Actions.h"
#include "Source/Tutorial/Keysets.h"
#include "Source/World/WorldSymbols.h"
#include "tests/fuzz/Support.h"

std::vector<std::string> fuzz_start()
{
    if (!objects_init() || !world_symbol_table_init(1000) || !register_all_forms())
        std::abort();
    return {"[Flight] \"xaxis\" \"yaxis\"\n# the pedals\n[Pedals]\n\"rzaxis\"\n",
            "WAIT HEIGHT 100 10 3\nAT KEY fire PLAY WAVE one\n THEN TEXT \"Good\" 5 THEN BREAK END\n"
            "AND AT NOT SPEED 5 1 -2 ENABLE All END\nAT METHOD Get_Height 1 99 TO nobody DISABLE All END\n"};
}

void fuzz_one(std::string_view input)
{
    write_user_file("lesson/input.txt", input);
    keyset_file_read("lesson/", "input.txt", true);
    std::unique_ptr<ActionList> actions = tutact_file_read("lesson/", "input.txt");
    tutor_actions_free(actions);
    keyset_list_free();
}
