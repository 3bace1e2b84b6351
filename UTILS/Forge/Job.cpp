// The making of one content source, as a maker sees it.
#include "UTILS/Forge/Job.h"

#include <filesystem>
#include <mutex>

#include "Platform/Files.h"
#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Streams/Stream.h"
#include "UTILS/Forge/Makers.h"
#include "UTILS/Forge/Terrain/GroundFunctions.h"

namespace fs = std::filesystem;

std::string job_output_path(const sJob& job, std::string_view name)
{
    const fs::path in_game = fs::path(job.source).parent_path() / name;
    return (job.game_root / in_game.relative_path()).lexically_normal();
}

void job_write(const sJob& job, std::string_view name, std::string_view bytes)
{
    const std::string path = job_output_path(job, name);
    if (!files_write_all(path, bytes))
        throw RecipeError(job.source, "cannot write " + path);
}

void job_write_stream(const sJob& job, std::string_view name, std::string_view bytes)
{
    static std::mutex engine_heap;
    const std::scoped_lock lock(engine_heap);
    const std::string path = job_output_path(job, name);
    if (!stream_write_file(path, bytes_of(bytes)))
        throw RecipeError(job.source, "cannot write " + path);
}

Statements job_read_recipe(sJob& job, std::string_view name)
{
    sRecipe recipe = recipe_read(fs::path(job.content_root) / name, job.content_root, ground_functions(job));
    job.sources.insert(job.sources.end(), recipe.sources.begin(), recipe.sources.end());
    return std::move(recipe.statements);
}

void job_run(sJob& job)
{
    const Maker maker = maker_for(fs::path(job.source).extension().native());
    if (!maker)
        throw RecipeError(job.source, "no maker takes this kind of file");

    const Statements statements = job_read_recipe(job, job.source);
    maker(job, statements);
    for (const sStatement& statement : statements)
        statement.refuse_unread_values();
}
