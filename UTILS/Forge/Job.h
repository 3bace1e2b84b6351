// The making of one content source, as a maker sees it. What goes wrong is thrown as a RecipeError.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "UTILS/Forge/Recipe/Recipe.h"

struct sJob {
    std::string content_root;
    std::string game_root;
    std::string source;                // from the content root; its folder is also where its files go in the game
    std::vector<std::string> sources;  // everything that was read: a change to any makes the job run again
};

using Statements = std::vector<sStatement>;

// Where a file of that name goes, for a writer that opens it itself. A name that begins with "/" counts from the
// game's folder.
std::string job_output_path(const sJob& job, std::string_view name);

void job_write(const sJob& job, std::string_view name, std::string_view bytes);

// The same, behind the header of a data stream. Any thread may call either.
void job_write_stream(const sJob& job, std::string_view name, std::string_view bytes);

// Another recipe, named from the content root.
Statements job_read_recipe(sJob& job, std::string_view name);

// Chooses the maker by the source's extension, and runs it.
void job_run(sJob& job);
