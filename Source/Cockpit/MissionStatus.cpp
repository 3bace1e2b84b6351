// How the mission stands, as text: for a display's page, and for the head-up display.
#include "Source/Cockpit/MissionStatus.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "Platform/Words.h"
#include "Source/Cockpit/Pages.h"
#include "Source/Core/GameData.h"
#include "Source/Core/GameState.h"
#include "Source/Mission/Objectives.h"
#include "Source/Network/KillSlots.h"
#include "Source/Network/Play.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"

namespace {

constexpr size_t LONGEST_NAME = 15, LONGEST_LABEL = 19;
constexpr float WRAP_MARGIN = 5.0f;

constexpr Colour STATUS_COLOURS[] = {0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00};
constexpr Colour CATEGORY_COLOURS[] = {0xFF000000, 0xFFFF0000, 0xFFFF8000, 0xFF80FF00, 0xFF00FF00};
// By head-to-head slot.
constexpr std::array<Colour, NET_KILL_SLOTS> PLAYER_COLOURS = {0xFFFFD040, 0xFF40C0FF, 0xFFFF6060, 0xFF80FF80,
                                                               0xFFFF80FF, 0xFFC0A0FF, 0xFF60FFE0, 0xFFFFFFFF};

// The page is some 150 pixels wide on the smallest screen. Its lines start under the title; the values' column takes
// "Successful", and eight players fit above the leader's row.
constexpr sMissionStatusLayout PAGE_LAYOUT = {
    true, MFD_SMALLEST_TEXT, PAGE_LEFT, 430.0f, 34.0f, 54.0f, {334.0f, 368.0f, 402.0f, 436.0f}};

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

// A text of the page, where it stands (its top left) and in its colour.
struct sStatusText {
    Vec2 at;
    std::string text;
    Colour colour;
};

struct sWriter {
    const sMissionStatusLayout& layout;
    sPen pen;
    std::vector<sStatusText> texts;

    void write(float x, float y, std::string_view text, std::optional<Colour> own = {})
    {
        write_in(x, y, text, layout.coloured ? own.value_or(pen.colour) : pen.colour);
    }

    void write_in(float x, float y, std::string_view text, Colour colour)
    {
        texts.push_back({{x, y}, std::string(text), colour});
    }

    void status(float y, ObjectiveStatus status)
    {
        const auto index = static_cast<size_t>(status);
        write(layout.value_x, y, status_names[index], STATUS_COLOURS[index]);
    }

    // Answers the height of its last line.
    float wrapped(float y, std::string_view text)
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

struct sPlayerScore {
    std::string name;
    i32 kills;
    Colour colour;
};

// The players who still have a helicopter, each in his slot's colour; the leader, when one has most kills alone; and
// the time that is left.
void place_head_to_head(sWriter& writer)
{
    const sMissionStatusLayout& layout = writer.layout;
    std::vector<sPlayerScore> scores;
    for (const sNetPlayerEntry* player : net_players(net_play.session)) {
        if (const sVorlak* heli = vorlak_object(player->object))
            scores.push_back(
                {player->name, heli->kill_tally, cockpit_player_colour(heli->handle).value_or(writer.pen.colour)});
    }
    float y = layout.first_line_y;
    for (const sPlayerScore& score : scores) {
        writer.write_in(layout.label_x, y, score.name, score.colour);
        writer.write_in(layout.value_x, y, std::to_string(score.kills), score.colour);
        y += layout.line_height;
    }
    const auto best = std::ranges::max_element(scores, {}, &sPlayerScore::kills);
    const bool alone = best != scores.end() && std::ranges::count(scores, best->kills, &sPlayerScore::kills) == 1;
    writer.write(layout.label_x, layout.row_y[0], labels[0]);
    writer.write(layout.value_x, layout.row_y[0], alone ? best->name : labels[1]);
    if (const std::optional<sNetGameSettings> rules = net_get_game_settings(); rules && rules->time_limit > 0.0f) {
        const auto left = static_cast<i32>(std::lround(std::max(rules->time_limit - game_state.sim_time, 0.0f)));
        writer.write(layout.label_x, layout.first_line_y + layout.row_y[0],
                     fmt::format("{:02}:{:02}", left / 60 % 60, left % 60));
    }
}

void place_mission(sWriter& writer)
{
    const sMissionStatusLayout& layout = writer.layout;
    const sMissionStanding mission_standing = mission_standing_read();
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

sWriter place_texts(const sMissionStatusLayout& layout, Colour colour)
{
    sWriter writer = {layout, {colour, layout.font_scale, true}, {}};
    if (net_play.session && net_get_game_type() == NetGameType::HeadToHead)
        place_head_to_head(writer);
    else
        place_mission(writer);
    return writer;
}

}  // namespace

std::optional<Colour> cockpit_player_colour(Handle heli)
{
    const sNetPlayerEntry* player = net_play_player_of_object(heli);
    for (u32 slot = 0; player && slot < h2h_slots.used; ++slot) {
        if (h2h_slots.slots[slot].player_id == player->id)
            return PLAYER_COLOURS[slot];
    }
    return std::nullopt;
}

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
    const sWriter writer = place_texts(layout, colour);
    for (const sStatusText& text : writer.texts)
        writer.pen.in(text.colour).text({text.at.x, text.at.y + writer.pen.line_height() * 0.5f}, text.text);
}

sPageArea mission_status_area(const sMissionStatusLayout& layout)
{
    const sWriter writer = place_texts(layout, 0);
    if (writer.texts.empty())
        return {};
    Vec2 top_left = writer.texts.front().at, bottom_right = top_left;
    for (const sStatusText& text : writer.texts) {
        top_left = {std::min(top_left.x, text.at.x), std::min(top_left.y, text.at.y)};
        bottom_right = {std::max(bottom_right.x, text.at.x + writer.pen.text_width(text.text)),
                        std::max(bottom_right.y, text.at.y + writer.pen.line_height())};
    }
    return {top_left, bottom_right - top_left};
}

void mfd_status_page_draw(const sHelis&, const sMfdSelection&)
{
    mission_status_draw(PAGE_LAYOUT, MFD_TEXT_COLOUR);
}
