// The files of training: each input is read as a keyset file, as an action file, as the list of lessons and as the
// record of those done.

#include "SDK/GEN/Objects/Form.h"
#include "Source/App/FormTable.h"
#include "Source/Tutorial/Actions.h"
#include "Source/Tutorial/Keysets.h"
#include "Source/Tutorial/TrainingScreen.h"
#include "Source/Tutorial/Tutor.h"
#include "Source/World/WorldSymbols.h"
#include "tests/fuzz/Support.h"

std::vector<std::string> fuzz_start()
{
    if (!objects_init() || !world_symbol_table_init(1000) || !register_all_forms())
        std::abort();
    tutorial_progress_record(0);
    tutorial_progress_record(2);
    tutor_progress_io("seed/", "tutorial.dat", false);
    return {seed_file("data/eng/training/training.key"),
            seed_file("data/eng/training/trn1.act"),
            seed_file("data/eng/training/trn4ff.act"),
            seed_file("gui/eng/trn_miss.dat"),
            seed_file("seed/tutorial.dat"),
            "[Flight] \"xaxis\" \"yaxis\"\n# the pedals\n[Pedals]\n\"rzaxis\"\n",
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
    write_user_file("gui/eng/trn_miss.dat", input);
    training_missions_read();
    write_user_file("save/tutorial.dat", input);
    tutor_progress_io(TUTOR_PROGRESS_FOLDER, TUTOR_PROGRESS_FILE, true);
}
