// The personnel screen's text of a crew member, and the pictures that it draws itself.
#include <cmath>
#include <numeric>

#include <fmt/core.h>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/PilotStrings.h"
#include "Source/Gui/TextArea.h"
#include "Source/Screens/Campaign/Personnel.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr i32 RANK_LABEL = 138, ASLEEP_SINCE = 139, AWAKE = 140, MORALE = 48, FATIGUE = 49, EXPERIENCE = 50;
constexpr i32 KILLS = 132;
constexpr std::array<i32, CREW_RATINGS> RATING_LABELS = {45, 46, 47};
constexpr i32 ASLEEP_TIME_FORMAT = 1;  // days:hours:minutes:seconds
constexpr size_t TEXT_MOST = 4095;

i32 whole(float value)
{
    return static_cast<i32>(std::nearbyint(value));
}

void show_arrows(const sTextArea& area)
{
    const u32 lines = area.line_starts_count > 0 ? area.line_starts_count - 1 : 0;
    listbox_set_arrow(area.up_button, area.first_line > 0);
    listbox_set_arrow(area.down_button, area.first_line + area.visible_lines < lines);
}

}  // namespace

std::string personnel_crew_text(sCrewRecord& crew)
{
    std::string text =
        fmt::format("{}\n{} {}\n{}\n", crew.name.view(), screens_string(RANK_LABEL),
                    crew_rank_text(crew.rank).value_or(""), crew_morale_text(crew.award_grade).value_or(""));
    if (crew_is_asleep(crew))
        text += fmt::format("{}: {}\n\n", screens_string(ASLEEP_SINCE),
                            ctime_to_timestr(ASLEEP_TIME_FORMAT, crew.asleep_since));
    else
        text += fmt::format("{}\n\n", screens_string(AWAKE));
    text += fmt::format("{} {}\n", screens_string(MORALE), whole(crew.spirit));
    text += fmt::format("{} {}\n", screens_string(FATIGUE), std::max(whole(100.0f - crew.fitness), 0));
    for (size_t rating = 0; rating < CREW_RATINGS; ++rating)
        text += fmt::format("{} {}\n", screens_string(RATING_LABELS[rating]), whole(crew.ratings[rating].derived));
    text += fmt::format("{} {}\n", screens_string(EXPERIENCE), whole(crew.experience));
    const u64 kills = std::accumulate(crew.kills.begin(), crew.kills.end(), u64{0});
    text += fmt::format("{}: {}", screens_string(KILLS), kills);
    text += crew_commentary_text(crew);
    if (text.size() > TEXT_MOST)
        text.resize(TEXT_MOST);
    return text;
}

void personnel_show_crew_text(sCrewRecord& crew, bool fresh)
{
    sTextArea* area = obj_as<sTextArea>(find_region_handle(PERSONNEL_TEXT), form_TextArea);
    if (!area)
        return;
    const u32 first = area->first_line;
    const std::string text = personnel_crew_text(crew);
    textarea_set_text(*area, text.c_str());
    if (fresh)
        return;
    textarea_scroll_to(*area, first, static_cast<i32>(TextScrollTo::Line));
    show_arrows(*area);
}

void personnel_picture_show(sPersonnelPicture& picture, std::string_view path)
{
    personnel_picture_free(picture);
    const sRegion* region = find_region(picture.region);
    if (!region || path.empty())
        return;
    picture.path = path;
    const sGuiPosition at = {static_cast<float>(region->area.x), static_cast<float>(region->area.y)};
    if (!gui_picture_load(picture.picture, {}, "\\" + picture.path, at))
        picture.path.clear();
}

void personnel_picture_draw(sPersonnelPicture& picture)
{
    if (const sRegion* region = find_region(picture.region); region && region->is_shown())
        gui_picture_draw(picture.picture);
}

void personnel_picture_free(sPersonnelPicture& picture)
{
    gui_picture_free(picture.picture);
    picture.path.clear();
}
