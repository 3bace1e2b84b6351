// How the mission stands, as text: for a display's page, and for the head-up display.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/ObjectTable.h"

enum class ObjectiveStatus { None, Active, Failed, Successful };
// The outcome that the victory points reach so far.
enum class MissionCategory { None, Disaster, Failed, Success, Victory };

struct sObjectiveLine {
    ObjectiveStatus status;
    std::string text;
};

struct sMissionStanding {
    std::vector<sObjectiveLine> objectives;
    ObjectiveStatus status = ObjectiveStatus::Active;
    MissionCategory category = MissionCategory::None;
    i32 victory_points = 0, kill_points = 0;
};

// As the mission's score stands now.
sMissionStanding mission_standing_read();

// In the page's units.
struct sMissionStatusLayout {
    bool coloured;
    float font_scale;
    float label_x, value_x;
    float line_height, first_line_y;
    float row_y[4];  // the status, the category and the two kinds of points
};

void mfd_status_page_init();
// The colour of the head-to-head slot of the player who flies that helicopter; none for another helicopter.
std::optional<Colour> cockpit_player_colour(Handle heli);
void mission_status_draw(const sMissionStatusLayout& layout, Colour colour);

// What the texts that the page would draw now cover, in the page's units; empty when it draws none.
struct sPageArea {
    Vec2 top_left, size;
};
sPageArea mission_status_area(const sMissionStatusLayout& layout);
