// Instant action: a mission picked at random from the list of the area whose button was pressed.
#include <array>
#include <cmath>

#include "Source/Campaign/CombatMissions.h"
#include "Source/Core/Reports.h"
#include "Source/Screens/MissionLaunch.h"
#include "Source/Screens/MissionLists.h"
#include "Source/Screens/Screens.h"
#include "Source/World/Random.h"

namespace {

struct sInstantSet {
    std::string_view file;
    std::string_view button;
    std::string_view failure;
};

constexpr std::array<sInstantSet, 2> INSTANT_SETS = {{
    {INSTANT_SET_FILES[0], "flybel", "Failed to load iab mission data"},
    {INSTANT_SET_FILES[1], "flytaj", "Failed to load iat mission data"},
}};

struct sInstantAction {
    std::array<MissionSet, 2> lists;  // Bel, Taj
    bool loaded;
};
sInstantAction instant;

void load_sets()
{
    for (size_t index = 0; index < INSTANT_SETS.size(); ++index) {
        instant.lists[index] = mission_set_read(INSTANT_SETS[index].file, false);
        if (instant.lists[index].empty())
            app_error_box("{}", INSTANT_SETS[index].failure);
    }
    instant.loaded = true;  // a file that failed is not read again
}

bool instant_action_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    combat_mission_set_active(false);
    mission_lists_free();  // a combat mission looked at earlier must not feed this one
    if (!instant.loaded)
        load_sets();
    return entered;
}

// The area whose button the pointer is over: 1 Bel, 2 Taj, 0 for neither.
i32 pressed_area()
{
    for (size_t index = 0; index < INSTANT_SETS.size(); ++index) {
        const sRegion* button = find_region(INSTANT_SETS[index].button);
        if (button && (button->flags & REGION_MOUSE_OVER))
            return static_cast<i32>(index) + 1;
    }
    return 0;
}

// Every index can come up, the first and the last half as often as the others.
size_t biased_pick(size_t count)
{
    return static_cast<size_t>(std::lrint(random_float(static_cast<float>(count - 1))));
}

void instant_action_fly(sScreen&)
{
    const i32 area = pressed_area();
    if (area == 0)
        return;
    const MissionSet& list = instant.lists[static_cast<size_t>(area - 1)];
    if (list.empty())
        return;
    const size_t index = biased_pick(list.size());
    if (index < list.size())
        mission_launch(*list[index], area, LaunchLight::Kept);
}

}  // namespace

bool instant_action_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Instant_Action, "Screen_Instant_Action", form_Screen,
               {method<instant_action_enter>(MSG_SCREEN_ENTER), method<instant_action_fly>(CB_FLY_MISSION)});
}

void instant_action_tidy()
{
    instant = {};
}
