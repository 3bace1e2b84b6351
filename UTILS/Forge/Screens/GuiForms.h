// The forms that a region statement may name, and the levels of blocks that each one's description nests.
#pragma once

#include <array>
#include <string_view>

#include "UTILS/Forge/Screens/GuiNames.h"

struct sGuiForm {
    std::string_view word;                   // in the sources
    std::array<std::string_view, 5> levels;  // outermost first, down to KR_Region
    GuiKind kind = GuiKind::Region;

    size_t level_count() const
    {
        size_t count = 0;
        while (count < levels.size() && !levels[count].empty())
            ++count;
        return count;
    }
};

// Null for a word that names no region form.
const sGuiForm* gui_region_form(std::string_view word);

// A screen's form by its keyword's name without "KR_" (such as "Maingui"); null for another.
bool gui_is_screen_form(std::string_view keyword);
