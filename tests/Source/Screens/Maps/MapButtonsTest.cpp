// The map buttons of the planning and flight map screens, as the map hears them.
#include <gtest/gtest.h>

#include "Source/Screens/Maps/MapScreenParts.h"
#include "tests/Support/Forms.h"

namespace {

enum class Asked { Move, Zoom, Select, Drag };

struct sHeard {
    Asked method;
    i32 argument;
    bool operator==(const sHeard&) const = default;
};

std::vector<sHeard> heard;

struct sListeningMap : sBase {};

template <Asked METHOD>
void hear(sListeningMap&, i32 argument)
{
    heard.push_back({METHOD, argument});
}

template <Asked METHOD>
void hear_alone(sListeningMap&)
{
    heard.push_back({METHOD, 0});
}

class MapButtons : public FormsTest {
protected:
    MapButtons() : FormsTest(DEVICE_NUL)
    {
        EXPECT_TRUE(form_define<sListeningMap>(
            form_, "ListeningMap", form_Base,
            {method<hear<Asked::Move>>(MSG_MAP_MOVE), method<hear<Asked::Zoom>>(MSG_MAP_ZOOM),
             method<hear_alone<Asked::Select>>(MSG_FLIGHTMAP_214),
             method<hear_alone<Asked::Drag>>(MSG_FLIGHTMAP_215)}));
        map_ = obj_create<sListeningMap>(form_)->handle;
    }

    ~MapButtons() override
    {
        obj_delete(map_);
        form_undefine(form_);
    }

    std::optional<sHeard> press(i32 setting, bool view_fixed)
    {
        heard.clear();
        if (!map_button_press(map_, setting, view_fixed))
            return std::nullopt;
        EXPECT_EQ(heard.size(), 1u);
        return heard.empty() ? std::nullopt : std::optional(heard.back());
    }

    Handle form_ = 0, map_ = 0;
};

TEST_F(MapButtons, EachButtonReachesTheMapAndAFixedViewKeepsItsPlace)
{
    const struct {
        i32 setting;
        std::optional<sHeard> free, fixed;
    } cases[] = {
        {MAP_ARROWS_PRESSED, sHeard{Asked::Move, 1}, std::nullopt},
        {MAP_ARROWS_PRESSED + 3, sHeard{Asked::Move, 4}, std::nullopt},
        {MAP_ZOOM_PRESSED + 1, sHeard{Asked::Zoom, 2}, sHeard{Asked::Zoom, 2}},
        {MAP_ARROWS_HELD, sHeard{Asked::Move, 5}, std::nullopt},
        {MAP_ARROWS_HELD + 3, sHeard{Asked::Move, 8}, std::nullopt},
        {MAP_ZOOM_HELD, sHeard{Asked::Zoom, 3}, sHeard{Asked::Zoom, 3}},
        {MAP_ZOOM_HELD + 1, sHeard{Asked::Zoom, 4}, sHeard{Asked::Zoom, 4}},
        {MAP_SELECT, sHeard{Asked::Select, 0}, sHeard{Asked::Select, 0}},
        {MAP_DRAG, sHeard{Asked::Drag, 0}, std::nullopt},
        {MAP_ARROWS_PRESSED - 1, std::nullopt, std::nullopt},
        {MAP_ZOOM_PRESSED - 1, std::nullopt, std::nullopt},
        {MAP_ZOOM_HELD + 2, std::nullopt, std::nullopt},
        {MAP_DRAG + 1, std::nullopt, std::nullopt},
    };
    for (const auto& [setting, free, fixed] : cases) {
        EXPECT_EQ(press(setting, false), free) << setting;
        EXPECT_EQ(press(setting, true), fixed) << setting;
    }
}

}  // namespace
