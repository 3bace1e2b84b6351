// Forge makes the game's content from its sources, one source at a time. The build runs it.
#include <cstdio>
#include <string>

#include "Platform/Files.h"
#include "Platform/Messages.h"
#include "SDK/GEN/Memman/Memman.h"
#include "UTILS/Forge/Job.h"
#include "UTILS/Forge/Journal/JournalMaker.h"

namespace {

constexpr size_t HEAP_SIZE = 60 << 20;

// Touches the stamp file, and lists beside it what that depends on, in the form that make and ninja read.
bool write_dependencies(const sJob& job, const std::string& path)
{
    const auto escaped = [](std::string_view name) {
        std::string text;
        for (const char c : name)
            text += c == ' ' ? "\\ " : std::string(1, c);
        return text;
    };
    std::string rule = escaped(path) + ':';
    for (const std::string& source : job.sources)
        rule += ' ' + escaped(source);
    return files_write_all(path + ".d", rule + '\n') && files_write_all(path, "");
}

// Prints the recipe of a flight that the game recorded, for content/ to keep.
int print_journal_recipe(const char* recorded, const char* name)
{
    const std::optional<std::string> bytes = files_read_all(recorded);
    if (!bytes) {
        message_log(std::string("Cannot read ") + recorded);
        return 1;
    }
    try {
        std::fputs(journal_recipe(*bytes, name).c_str(), stdout);
    } catch (const RecipeError& error) {
        message_log(std::string(recorded) + ": " + error.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr std::string_view JOURNAL_SWITCH = "--journal";
    if (argc == 4 && argv[1] == JOURNAL_SWITCH) {
        files_use_plain_paths();
        return print_journal_recipe(argv[2], argv[3]);
    }
    if (argc != 4 && argc != 5) {
        message_log("Usage: Forge <content folder> <source in that folder> <game folder> [<stamp file>]\n"
                    "       Forge --journal <journal that the game recorded> <its name in the game>");
        return 1;
    }
    files_use_plain_paths();
    mem_init();
    mem_create_heap(nullptr, HEAP_SIZE);

    sJob job = {.content_root = argv[1], .game_root = argv[3], .source = argv[2]};
    try {
        job_run(job);
    } catch (const RecipeError& error) {
        message_log(error.what());
        return 1;
    }
    mem_tidyup();
    return argc == 4 || write_dependencies(job, argv[4]) ? 0 : 1;
}
