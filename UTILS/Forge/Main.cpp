// Forge makes the game's content from its sources, one source at a time. The build runs it.
#include <string>

#include "Platform/Files.h"
#include "Platform/Messages.h"
#include "SDK/GEN/Memman/Memman.h"
#include "UTILS/Forge/Job.h"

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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        message_log("Usage: Forge <content folder> <source in that folder> <game folder> [<stamp file>]");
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
