// Makes the GUI's description files from a `.screens` source (docs/makers/screens.md): the screens and pop-ups with
// their widget files, the bitmaps, cursors and navigation bar, the strings, fonts, sounds and icon sets.
#pragma once

#include "UTILS/Forge/Job.h"

void make_screens(sJob& job, const Statements& recipe);

// The files that a source makes, by their names in the source's folder, for tests and previews.
struct sGuiFile {
    std::string name;
    std::string text;  // token text, without the file's header
    bool is_world_file;
};
std::vector<sGuiFile> screens_files(const Statements& recipe);
