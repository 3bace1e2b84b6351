// The missions that the built game ships, read from its folder as the tests are listed, so that a test of every mission
// takes a mission added to the content without a list of its own to keep.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Files.h"
#include "SDK/GEN/Memman/Memman.h"
#include "Source/Campaign/CombatMissions.h"
#include "Source/Core/Settings.h"
#include "Source/Mission/MissionSet.h"
#include "Source/Screens/MissionLaunch.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Tutorial/TrainingScreen.h"

struct sShippedMission {
    std::string name;  // "taj_c01" for "data/eng/taj_c01.mis"
    Area area;         // of the mission set that lists it; a mission that none lists is flown in the usual area
    bool instant;      // offered by instant action
};

// "taj_c01" for "taj_c01.mis".
inline std::string mission_stem(std::string_view file)
{
    return std::string(file.substr(0, file.find('.')));
}

namespace shipped_missions_detail {

// A campaign's mission is flown in the area of its name's first letter ("tmis3_1" in Taj, "bres2_1" in Bel); any
// other mission in the usual area.
inline Area campaign_mission_area(std::string_view name)
{
    const bool campaign = name.size() > 4 && name.find('_') != std::string_view::npos;
    if (campaign && (name[0] == 't' || name[0] == 'T'))
        return Area::Taj;
    if (campaign && (name[0] == 'b' || name[0] == 'B'))
        return Area::Bel;
    return sGameSettings{}.area;
}

inline std::vector<sShippedMission> read()
{
    std::vector<sShippedMission> missions;
    for (const std::string& file : files_list("data/eng", ".mis"))
        missions.push_back({mission_stem(file), campaign_mission_area(mission_stem(file)), false});
    std::ranges::sort(missions, {}, &sShippedMission::name);

    mem_init();  // the token files live in the engine's heap
    mem_create_heap(nullptr, 8 << 20);
    const auto take_sets = [&](const auto& set_files, bool instant) {
        for (const std::string_view set_file : set_files) {
            for (const auto& entry : mission_set_read(set_file, false)) {
                const auto mission =
                    std::ranges::find(missions, mission_stem(entry->mission_file), &sShippedMission::name);
                if (mission != missions.end()) {
                    mission->area = static_cast<Area>(entry->area);
                    mission->instant = mission->instant || instant;
                }
            }
        }
    };
    take_sets(COMBAT_SET_FILES, false);
    take_sets(INSTANT_SET_FILES, true);
    take_sets(std::array{NETCAMP_MISSION_LIST}, false);
    // The lessons, whose instructor holds the controls: LessonsTest flies each of them to its end.
    for (const sTrainingMission& lesson : training_missions_read())
        std::erase_if(missions, [&](const sShippedMission& mission) {
            return mission.name == mission_stem(lesson.mission_file);
        });
    // Head to head, which only a network game flies: NetworkPlayTest flies one.
    std::erase_if(missions, [](const sShippedMission& mission) { return mission.name.starts_with("death"); });
    mem_tidyup();
    return missions;
}

}  // namespace shipped_missions_detail

// In the order of their names.
inline const std::vector<sShippedMission>& shipped_missions()
{
    static const std::vector<sShippedMission> missions = shipped_missions_detail::read();
    return missions;
}

// The one of that name; a failure of the test when there is none.
inline sShippedMission shipped_mission(std::string_view name)
{
    const auto mission = std::ranges::find(shipped_missions(), name, &sShippedMission::name);
    if (mission != shipped_missions().end())
        return *mission;
    ADD_FAILURE() << "the game ships no mission " << name;
    return {std::string(name), sGameSettings{}.area, false};
}

inline std::vector<sShippedMission> instant_missions()
{
    std::vector<sShippedMission> instant;
    std::ranges::copy_if(shipped_missions(), std::back_inserter(instant), &sShippedMission::instant);
    return instant;
}

// The name that "-area:" takes.
inline std::string_view area_option(Area area)
{
    return area == Area::Taj ? "taj" : area == Area::Sib ? "sib" : "bel";
}

// For a test's name.
inline std::string shipped_mission_name(const testing::TestParamInfo<sShippedMission>& row)
{
    return row.param.name;
}

inline void PrintTo(const sShippedMission& mission, std::ostream* out)
{
    *out << mission.name;
}
