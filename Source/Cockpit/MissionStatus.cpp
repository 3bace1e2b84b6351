#include "Source/Cockpit/MissionStatus.h"

#include <algorithm>

#include <fmt/core.h>

#include "Platform/Words.h"
#include "Source/App/GameData.h"
#include "Source/Cockpit/Pages.h"
#include "Source/Mission/Objectives.h"

namespace {

constexpr size_t LONGEST_NAME = 15, LONGEST_LABEL = 19;
constexpr float WRAP_MARGIN = 5.0f;

constexpr Colour STATUS_COLOURS[] = {0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00};
constexpr Colour CATEGORY_COLOURS[] = {0xFF000000, 0xFFFF0000, 0xFFFF8000, 0xFF80FF00, 0xFF00FF00};

constexpr sMissionStatusLayout PAGE_LAYOUT = {true, 0.75f, 10.0f, 530.0f, 20.0f, 50.0f, {400, 420, 440, 460}};

constexpr i32 LAST_CATEGORY = static_cast<i32>(MissionCategory::Victory);

// The labels before it are for a head-to-head game.
constexpr size_t FIRST_ROW_LABEL = 2;

std::vector<std::string> status_names, category_names, labels;

std::vector<std::string> read_texts(std::string_view key, size_t longest, std::initializer_list<const char*> usual)
{
    std::vector<std::string> texts;
    for (const char* text : usual)
        texts.emplace_back(gamedata_text("!MFD", fmt::format("{}{:02}", key, texts.size()), text).substr(0, longest));
    return texts;
}

struct sWriter {
    const sMissionStatusLayout& layout;
    sPen pen;

    void write(float x, float y, std::string_view text, std::optional<Colour> own = {}) const
    {
        pen.in(layout.coloured ? own.value_or(pen.colour) : pen.colour).text({x, y + pen.line_height() * 0.5f}, text);
    }

    void status(float y, ObjectiveStatus status) const
    {
        const auto index = static_cast<size_t>(status);
        write(layout.value_x, y, status_names[index], STATUS_COLOURS[index]);
    }

    // Answers the height of its last line.
    float wrapped(float y, std::string_view text) const
    {
        std::string line;
        while (!(text = trim_front(text)).empty()) {
            const std::string word(take_until(text, WHITE_SPACE));
            if (!line.empty() && layout.label_x + pen.text_width(line + word) > layout.value_x - WRAP_MARGIN) {
                write(layout.label_x, y, std::exchange(line, {}));
                y += layout.line_height;
            }
            line += word + ' ';
        }
        write(layout.label_x, y, line);
        return y;
    }
};

}  // namespace

sMissionStanding mission_standing_read()
{
    const sObjectivesStatus objectives = objectives_status_text(false);
    const sMissionRating rating = mission_rating_get();
    sMissionStanding standing = {.status = static_cast<ObjectiveStatus>(objectives.status),
                                 .category = static_cast<MissionCategory>(std::clamp(rating.level, 0, LAST_CATEGORY)),
                                 .victory_points = rating.objective_score,
                                 .kill_points = rating.combat_score};
    for (size_t index = 0; index < objectives.states.size(); ++index)
        standing.objectives.push_back(
            {static_cast<ObjectiveStatus>(objectives.states[index]), objectives.descriptions[index]});
    return standing;
}

void mfd_status_page_init()
{
    status_names = read_texts("M08STA", LONGEST_NAME, {"", "Active", "Failed", "Successful"});
    category_names = read_texts("M08SCO", LONGEST_NAME, {"", "Disaster", "Failed", "Success", "Victory!"});
    labels = read_texts("M08FIX", LONGEST_LABEL,
                        {"Leader", "None", "Mission Status", "Mission Category", "Victory Points", "Kill Points"});
}

void mission_status_draw(const sMissionStatusLayout& layout, Colour colour)
{
    const sMissionStanding mission_standing = mission_standing_read();
    const sWriter writer = {layout, {colour, layout.font_scale, true}};
    float y = layout.first_line_y;
    for (const sObjectiveLine& objective : mission_standing.objectives) {
        y = writer.wrapped(y, objective.text);
        writer.status(y, objective.status);
        y += layout.line_height;
    }

    for (size_t row = 0; row < std::size(layout.row_y); ++row)
        writer.write(layout.label_x, layout.row_y[row], labels[FIRST_ROW_LABEL + row]);
    const auto category = static_cast<size_t>(mission_standing.category);
    writer.status(layout.row_y[0], mission_standing.status);
    writer.write(layout.value_x, layout.row_y[1], category_names[category], CATEGORY_COLOURS[category]);
    writer.write(layout.value_x, layout.row_y[2], std::to_string(mission_standing.victory_points));
    writer.write(layout.value_x, layout.row_y[3], std::to_string(mission_standing.kill_points));
}

void mfd_status_page_draw(const sHelis&, const sMfdSelection&)
{
    mission_status_draw(PAGE_LAYOUT, MFD_TEXT_COLOUR);
}
