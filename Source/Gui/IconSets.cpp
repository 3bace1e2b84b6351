// The sets of navigation icons ("icon_sets.dat"): each screen says which set the navigation bar shows.
#include "Source/Gui/IconSets.h"

#include <array>

#include "Shared/Token/Values.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Region.h"

namespace {

constexpr std::string_view ICON_SETS_FILE = "icon_sets.dat";
constexpr u32 MOST_ICONS = 64;  // in one set

std::array<sList<Handle>*, ICON_SET_COUNT> icon_sets;

// The file's order is kept backwards: each icon goes to the front.
bool read_set(sTokenFile& file, sList<Handle>& set)
{
    u32 count;
    if (!read_count(file, count, MOST_ICONS))
        return false;
    for (u32 index = 0; index < count; ++index) {
        std::string name;
        const Handle icon = file.read_string8(name) ? find_region_handle(name) : 0;
        if (!icon || !list_insert_head(set, icon))
            return false;
    }
    return true;
}

}  // namespace

bool load_icon_sets()
{
    free_icon_sets();
    const TokenFilePtr file = stoken_open(game_folders.gui + std::string(ICON_SETS_FILE), SFT_READ | SFT_TEXT);
    if (!file)
        return report_failure("Unable to open file {}", ICON_SETS_FILE);
    for (sList<Handle>*& set : icon_sets) {
        set = list_create<Handle>();
        if (!set || !read_set(*file, *set))
            return report_failure("Error in file {}", ICON_SETS_FILE);
    }
    return true;
}

void free_icon_sets()
{
    for (sList<Handle>*& set : icon_sets)
        list_destroy(std::exchange(set, nullptr));
}

const sList<Handle>* icon_set(i32 number)
{
    return number >= 0 && number < ICON_SET_COUNT ? icon_sets[static_cast<size_t>(number)] : nullptr;
}
