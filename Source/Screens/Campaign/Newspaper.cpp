// The newspaper: the one piece of news that a campaign carries between missions, with its file "news.dat", and the
// barometer, a needle whose height shows the average rating of the missions flown and which drifts about it.
#include <algorithm>

#include "Platform/Files.h"
#include "SDK/GEN/Streams/Stream.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/FrameTime.h"
#include "Source/Mission/CombatRecord.h"
#include "Source/Screens/Barometer.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr std::string_view NO_NEWS = "empty";
constexpr size_t NEWS_MOST_BYTES = 4095;
constexpr std::string_view NEWS_TEXT = "newspaper", NEEDLE = "briefbarom";
constexpr i32 NEEDLE_X = 471, NEEDLE_TOP = 112;

struct sNews {
    std::string text;
    bool news_read;  // since it last changed
};
sNews news;

sBarometer barometer;

bool is_no_news(std::string_view text)
{
    return std::ranges::equal(text, NO_NEWS,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

void place_needle()
{
    handle_send(find_region_handle(NEEDLE), MSG_SET_REGION_POS, NEEDLE_X, barometer_y(barometer));
}

bool newspaper_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    update_campaign_hub_buttons();
    campaign_update_news_button();
    const bool any = !news.text.empty();
    set_region_flags_by_name(NEWS_TEXT, REGION_SHOWN, any);
    if (any)
        screens_set_text(NEWS_TEXT, news.text);
    news.news_read = true;
    barometer_start(barometer, newspaper_barometer_target());
    place_needle();
    return entered;
}

void newspaper_update(sScreen& screen)
{
    campaign_hub_refresh();
    if (!news.news_read && !news.text.empty()) {
        screens_set_text(NEWS_TEXT, news.text);
        news.news_read = true;
    }
    barometer_drift(barometer, gui_frame_elapsed);
    place_needle();
    form_send(screen, form_Screen, MSG_UPDATE);
}

}  // namespace

void set_news_text(std::string_view text)
{
    news.text = is_no_news(text) ? std::string() : std::string(text.substr(0, NEWS_MOST_BYTES));
    news.news_read = false;
    enable_news_button(!news.text.empty());
}

const std::string& news_text()
{
    return news.text;
}

bool read_news_text(std::string_view file, std::string_view dir)
{
    news.text.clear();
    const std::optional<std::string> text = files_read_all(path_join(dir, file));
    if (!text) {
        enable_news_button(false);
        return true;
    }
    const std::string_view kept = std::string_view(*text).substr(0, NEWS_MOST_BYTES);
    set_news_text(kept.substr(0, kept.find('\0')));
    return true;
}

// A save must hold every file, so a news file that cannot be written fails it.
bool write_news_text(std::string_view file, std::string_view dir)
{
    const std::string path = path_join(dir, file);
    return files_write_all(path, news.text.empty() ? NO_NEWS : std::string_view(news.text))
           || report_failure("Unable to write {}", path);
}

i32 newspaper_barometer_target()
{
    return barometer_target(combat_record.missions_flown, combat_record.rating_total, NEEDLE_TOP);
}

bool newspaper_register()
{
    camp_file_handler_set(CAMP_FILE_NEWS,
                          {[](std::string_view dir, std::string_view name) { return read_news_text(name, dir); },
                           [](std::string_view dir, std::string_view name) { return write_news_text(name, dir); },
                           [] { set_news_text(""); }});
    return screen_register()
           && form_define<sScreen>(form_Screen_Newspaper, "Screen_Newspaper", form_Screen,
                                   {method<newspaper_enter>(MSG_SCREEN_ENTER), method<newspaper_update>(MSG_UPDATE)});
}

void newspaper_tidy()
{
    news = {};
    barometer = {};
}
