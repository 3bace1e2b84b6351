// The objects of the GUI's files by name. The game loads the files one after another and looks a name up as it
// reads it, so a name may be used only once its object stands in a file that loads earlier, or earlier in the same
// file. The files that load at start-up serve every later one; a screen's own widget file serves only itself.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "UTILS/Forge/Recipe/Recipe.h"

enum class GuiKind { Controller, Bitmap, Cursor, Region, Screen, Popup, Group };

class GuiNames {
public:
    GuiNames();

    // Everything that follows stands in this file until the next.
    void begin_file(std::string_view file, bool at_start_up);

    // A new name; names are one table for the whole GUI, so no two objects share one.
    void enter(const sStatement& where, const std::string& name, GuiKind kind);

    // Refuses a name that is not yet loaded where it is used, or is of another kind.
    void require(const sStatement& where, const std::string& name, GuiKind kind) const;
    void require_any(const sStatement& where, const std::string& name) const;

    bool is_known(std::string_view name) const { return names.contains(name); }

private:
    struct sEntry {
        GuiKind kind;
        std::string file;
        bool at_start_up;
    };
    const sEntry& visible(const sStatement& where, const std::string& name) const;

    std::map<std::string, sEntry, std::less<>> names;
    std::string file;
    bool starting = true;
};

// Refuses a name that the game's name fields cannot hold.
void gui_check_name(const sStatement& where, std::string_view name, size_t longest);
