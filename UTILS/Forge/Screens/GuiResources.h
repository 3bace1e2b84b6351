// The GUI's shared resources: its fonts ("gui_fnts.dat"), its sounds and their ambient groups ("gui_snds.dat") and
// the navigation bar's icon sets ("icon_sets.dat").
#pragma once

#include <string>

#include "UTILS/Forge/Job.h"
#include "UTILS/Forge/Screens/GuiNames.h"

// The font table entries that a region may name (1 to 20), once `fonts` is read.
struct sGuiFonts {
    std::string file_text;
    bool defined[21] = {};
};

// fonts large=<name> small=<name> { font <entry> size=<scale> colour=<ARGB> large|small }
sGuiFonts gui_fonts_text(const sStatement& fonts);

// sounds { sound <NAME> <file.wav> ... in the table's order; group <name> looping|play_once <NAME>... } x 9
std::string gui_sounds_text(const sStatement& sounds);

// icon_sets { set <region>... } x 11; each region stands in a file that loads before the sets.
std::string gui_icon_sets_text(const sStatement& icon_sets, const GuiNames& names);
