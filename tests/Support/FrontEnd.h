// What a test reads of the front end as the player sees it: the screen shown, and the texts and states of regions and
// of lists' rows, by their names; and a fixture that clicks on them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Source/Gui/Controller.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Screen.h"
#include "tests/Support/Game.h"

// The name of the screen shown; empty while there is none.
inline std::string_view screen_name()
{
    const sScreen* screen = obj_as<sScreen>(gui_get_controller()->current_screen, form_Screen);
    return screen ? screen->name.view() : std::string_view();
}

// Empty for a region without text, or none of that name.
inline std::string region_text(std::string_view name)
{
    const sRegion* region = find_region(name);
    return region && region->text ? region->text : "";
}

// The texts of a list's rows, in order; none for a region that is no list.
inline std::vector<std::string> list_texts(std::string_view name)
{
    std::vector<std::string> texts;
    if (const sListbox* list = listbox_get(find_region_handle(name))) {
        for (const Handle item : listbox_items(*list)) {
            const sRegion* row = obj_get<sRegion>(item);
            texts.push_back(row && row->text ? row->text : "");
        }
    }
    return texts;
}

// A region that is missing counts as disabled.
inline bool region_disabled(std::string_view name)
{
    const sRegion* region = find_region(name);
    return !region || region->is_disabled();
}

inline bool region_shown(std::string_view name)
{
    const sRegion* region = find_region(name);
    return region && region->is_shown();
}

class FrontEndClicks : public GameTest {
protected:
    // In the middle of what the player sees, in the layout's pixels, which the test window shows one to one.
    bool click_at(const sRegion* region)
    {
        if (!region || !region->is_shown())
            return false;
        point_at(region->area.x + region->area.width / 2, region->area.y + region->area.height / 2);
        run_frames(1);
        tap(MouseButton::Left);
        return run_frames(2);
    }

    bool click_on(std::string_view name) { return click_at(find_region(name)); }

    // On the campaign's weapons page: the first helicopter's loadouts stepped through to the one of that name, which
    // is then chosen. False when the list never shows it.
    bool choose_first_loadout(std::string_view name)
    {
        if (!click_on("cwsheli1but"))
            return false;
        for (int step = 0; step < 6 && region_text("wlname") != name; ++step) {
            if (!click_on("cwlnextwl"))
                return false;
        }
        return region_text("wlname") == name && click_on("cwlaccload");
    }

    // The list's item by its place among all its items.
    bool click_item(std::string_view list, size_t index)
    {
        const sListbox* box = listbox_get(find_region_handle(list));
        const std::vector<Handle> items = box ? listbox_items(*box) : std::vector<Handle>{};
        return index < items.size() && click_at(obj_get<sRegion>(items[index]));
    }
};
