// The GUI's string table, "gui_strs.dat": one list of all its slots. The code shows some slots by number; those are
// given by number in the sources. Every other text is given a name and takes the lowest slot that is still free.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "UTILS/Forge/Job.h"
#include "UTILS/Forge/Screens/GuiTables.h"

class GuiStrings {
public:
    // The statements of a `strings` block: `string 69 "text"` or `string name "text"`. All blocks' fixed slots
    // must be read before the named ones, so that no name takes a slot that the code shows.
    void add_fixed(const Statements& block);
    void add_named(const Statements& block);

    // A region's `text=`: a slot's number or a name. Refuses a slot that holds nothing.
    int slot_of(const sStatement& where, const sValue& value) const;

    std::string file_text() const;

private:
    void put(const sStatement& where, int slot, const std::string& text);

    std::array<std::optional<std::string>, GUI_STRING_SLOTS> slots;
    std::map<std::string, int, std::less<>> named;
};
