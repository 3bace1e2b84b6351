// The personnel screen: the player picks one of the team's 16 crew members, sees the portrait, rank, award, kills and
// condition, and sends the member to sleep or wakes them, encourages, disciplines or decorates them, or gives a treat
// from the campaign's stock.
#include "Source/Screens/Campaign/Personnel.h"

#include <cmath>

#include <fmt/core.h>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CrewCondition.h"
#include "Source/Campaign/Team.h"
#include "Source/Campaign/Treats.h"
#include "Source/Gui/Button.h"
#include "Source/Gui/Group.h"
#include "Source/Mission/Objectives.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Campaign/CrewScreenParts.h"
#include "Source/Screens/Campaign/CrewScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr std::string_view GROUP = "pwgroup", RECRUIT = "psrecruit", WAKE = "pswake", SLEEP = "pssleep";
constexpr std::string_view ENCOURAGE = "psencourage", DISCIPLINE = "psdisipline", AWARD = "psaward";
constexpr std::string_view TREAT_NAME = "pstreatname", TREAT_STOCK = "pstreatnum", GIVE_TREAT = "psgivetreat";
constexpr std::string_view TREAT_NEXT = "pstrtup", TREAT_BEFORE = "pstrtdn", MORALE_POINTER = "morptrrg";
constexpr std::string_view KILL_NAMES = "crewscolist", KILL_COUNTS = "csnumkillslb";
constexpr std::string_view PICTURE_FOLDER = "gui/regions/";
constexpr i32 IN_STOCK = 215;
constexpr u32 KILLS_SHOWN_MODULO = 99999;
constexpr i32 POINTER_X = 591, POINTER_TOP = 102, POINTER_SPAN = 68;  // the morale scale, morale 100 at its top
constexpr i32 HIGHEST_RANK = 7;

struct sPersonnelScreen {
    Handle kill_names, kill_counts;
    size_t treat;
    i32 shown_asleep;  // the member's asleep-since when the text was built: the hub's clock may wake them
    sPersonnelPicture face{"pcrewface", {}, {}};
    sPersonnelPicture insignia{"pcrewinsig", {}, {}};
    sPersonnelPicture award{"pcrewaward", {}, {}};
};

sPersonnelScreen screen_state{};

std::string picture_path(std::string_view file)
{
    return std::string(PICTURE_FOLDER) + std::string(file);
}

// The place chosen, or null.
sCrewRecord* selected_member()
{
    const i32 place = group_selected_index(find_region_handle(GROUP));
    if (place < 0 || place >= i32{TEAM_CREW_PLACES})
        return nullptr;
    sCrewRecord& crew = loaded_team().crews[static_cast<size_t>(place)];
    return crew_place_vacant(crew) ? nullptr : &crew;
}

void show_treat()
{
    const sPersonnelScreen& state = screen_state;
    const sCrewRecord* crew = selected_member();
    if (state.treat >= treat_table.size()) {
        screens_set_text(TREAT_NAME, "");
        screens_set_text(TREAT_STOCK, "");
        crew_set_disabled(GIVE_TREAT, true);
        return;
    }
    const sTreat& treat = treat_table[state.treat];
    screens_set_text(TREAT_NAME, treat.name);
    screens_set_text(TREAT_STOCK, fmt::format("{} {}", treat.quantity, screens_string(IN_STOCK)));
    crew_set_disabled(GIVE_TREAT, !crew || crew_is_asleep(*crew) || treat.quantity <= 0);
}

void place_morale_pointer(const sCrewRecord& crew)
{
    const i32 morale = static_cast<i32>(std::nearbyint(crew.spirit));
    const i32 y = POINTER_TOP + (100 - morale) * POINTER_SPAN / 100;
    handle_send(find_region_handle(MORALE_POINTER), MSG_SET_REGION_POS, POINTER_X, y);
    crew_set_shown(MORALE_POINTER, true);
}

void show_award(const sCrewRecord& crew)
{
    const bool decorated = crew.award_grade >= 2 && crew.award_grade <= CREW_HIGHEST_AWARD;
    personnel_picture_show(screen_state.award,
                           decorated ? picture_path(fmt::format("award{}.ace", crew.award_grade)) : "");
}

void rebuild(sCrewRecord& crew, bool fresh = false)
{
    screen_state.shown_asleep = crew.asleep_since;
    personnel_show_crew_text(crew, fresh);
    show_award(crew);
    place_morale_pointer(crew);
}

// Every place on entry; after that only the places that fall vacant, as the clock goes on.
void show_places(bool all)
{
    bool any_vacant = false;
    for (size_t place = 0; place < TEAM_CREW_PLACES; ++place) {
        const std::string button = fmt::format("pscrew{}", place);
        const sCrewRecord& crew = loaded_team().crews[place];
        const bool empty = crew_place_vacant(crew);
        any_vacant |= empty;
        if (!find_region(button) || !(all || empty))
            continue;
        screens_set_text(button, empty ? std::string_view() : crew.name.view());
        crew_set_disabled(button, empty || crew.missing != 0);
    }
    crew_set_disabled(RECRUIT, !any_vacant);
}

void clear_kills()
{
    crew_list_clear(screen_state.kill_names);
    crew_list_clear(screen_state.kill_counts);
}

void show_kills(const sCrewRecord& crew)
{
    clear_kills();
    for (size_t unit_class = 0; unit_class < CREW_KILL_CLASSES; ++unit_class) {
        crew_list_add(screen_state.kill_names, score_text_by_index(unit_class));
        crew_list_add(screen_state.kill_counts, fmt::format("{:05}", crew.kills[unit_class] % KILLS_SHOWN_MODULO));
    }
    crew_list_init(screen_state.kill_names);
    crew_list_init(screen_state.kill_counts);
}

void show_nobody()
{
    personnel_picture_show(screen_state.face, picture_path("noman.ace"));
    personnel_picture_show(screen_state.insignia, picture_path("rank0.ace"));
    personnel_picture_free(screen_state.award);
    clear_kills();
    screens_set_text(PERSONNEL_TEXT, "");
}

void choose_member()
{
    sCrewRecord* crew = selected_member();
    if (!crew)
        return;
    show_kills(*crew);
    const std::string_view face = crew->face.view();
    personnel_picture_show(screen_state.face, face.empty() ? picture_path("noman.ace") : std::string(face));
    const bool ranked = crew->rank >= 1 && crew->rank <= HIGHEST_RANK;
    personnel_picture_show(screen_state.insignia, picture_path(fmt::format("rank{}.ace", ranked ? crew->rank : 0)));
    crew_recalc_ratings(*crew);
    rebuild(*crew, true);
    const bool sleeping = crew_is_asleep(*crew);
    crew_set_shown(WAKE, sleeping);
    crew_set_shown(SLEEP, !sleeping);
    crew_set_disabled(WAKE, !crew_can_wake(*crew));
    crew_set_disabled(SLEEP, crew->rest_until != 0 || !crew_can_sleep(*crew));
    crew_set_disabled(ENCOURAGE, crew->talked_to != 0 || sleeping);
    crew_set_disabled(DISCIPLINE, crew->talked_to != 0 || sleeping);
    crew_set_disabled(AWARD, crew->award_grade == CREW_HIGHEST_AWARD || sleeping);
    show_treat();
}

void go_to_sleep(sCrewRecord& crew)
{
    if (!crew_can_sleep(crew))
        return;
    crew_go_to_sleep(crew, camp_get_clock());
    update_campaign_hub_buttons();
    crew_set_shown(SLEEP, false);
    crew_set_shown(WAKE, true);
    for (const std::string_view button : {ENCOURAGE, DISCIPLINE, AWARD, GIVE_TREAT})
        crew_set_disabled(button, true);
    rebuild(crew);
}

void wake(sCrewRecord& crew)
{
    if (!crew_wake(crew, camp_get_clock()))
        return;
    crew_set_shown(SLEEP, true);
    crew_set_shown(WAKE, false);
    show_treat();
    rebuild(crew);
}

void talk(sCrewRecord& crew, bool encourage)
{
    crew_set_disabled(ENCOURAGE, true);
    crew_set_disabled(DISCIPLINE, true);
    const float before = crew.spirit;
    if ((encourage ? crew_encourage(crew) : crew_discipline(crew)) && crew.spirit != before)
        rebuild(crew);
}

void decorate(sCrewRecord& crew)
{
    if (!crew_award(crew))
        crew_set_disabled(AWARD, true);
    rebuild(crew);
}

void give_treat(sCrewRecord& crew)
{
    if (!crew_give_treat(crew, screen_state.treat))
        return;
    show_treat();
    rebuild(crew);
}

void act(Handle region)
{
    if (sCrewRecord* crew = selected_member()) {
        if (screens_region_is(region, SLEEP))
            go_to_sleep(*crew);
        else if (screens_region_is(region, WAKE))
            wake(*crew);
        else if (screens_region_is(region, ENCOURAGE) || screens_region_is(region, DISCIPLINE))
            talk(*crew, screens_region_is(region, ENCOURAGE));
        else if (screens_region_is(region, AWARD))
            decorate(*crew);
        else if (screens_region_is(region, GIVE_TREAT))
            give_treat(*crew);
    }
    const size_t count = treat_table.size();
    if (count == 0)
        return;
    if (screens_region_is(region, TREAT_NEXT))
        screen_state.treat = (screen_state.treat + 1) % count;
    else if (screens_region_is(region, TREAT_BEFORE))
        screen_state.treat = (screen_state.treat + count - 1) % count;
    else
        return;
    show_treat();
}

void personnel_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (notice != GuiNotice::ButtonPressed)
        return;
    const sButton* button = obj_as<sButton>(region, form_Button);
    if (button && obj_as<sGroup>(button->group, form_Group))
        choose_member();
    else
        act(region);
}

bool personnel_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    update_campaign_hub_buttons();
    sPersonnelScreen& state = screen_state;
    state.kill_names = find_region_handle(KILL_NAMES);
    state.kill_counts = find_region_handle(KILL_COUNTS);
    group_clear_selection(find_region_handle(GROUP));
    crew_set_shown(WAKE, false);
    for (const std::string_view button : {WAKE, SLEEP, ENCOURAGE, DISCIPLINE, AWARD})
        crew_set_disabled(button, true);
    state.treat = 0;
    show_treat();
    crew_set_shown(MORALE_POINTER, false);
    show_places(true);
    show_nobody();
    return entered;
}

// The buttons follow the member's condition as the clock moves it.
void follow_condition(sCrewRecord& crew)
{
    if (crew.rest_until != 0 || crew_is_asleep(crew)) {
        crew_set_shown(SLEEP, false);
        crew_set_shown(WAKE, true);
        crew_set_disabled(WAKE, !crew_can_wake(crew));
    } else if (crew.fitness != CREW_SLEEP_OFFERED_AT_MOST) {
        crew_set_shown(WAKE, false);
        crew_set_shown(SLEEP, true);
        crew_set_disabled(SLEEP, crew.fitness > CREW_SLEEP_OFFERED_AT_MOST);
    }
    crew_recalc_ratings(crew);
    if (crew.asleep_since != screen_state.shown_asleep)
        rebuild(crew);
}

void personnel_update(sScreen& screen)
{
    campaign_hub_refresh();
    form_send(screen, form_Screen, MSG_UPDATE);
    if (sCrewRecord* crew = selected_member())
        follow_condition(*crew);
    show_places(false);
}

void personnel_draw(sScreen& screen)
{
    form_send(screen, form_Screen, MSG_DRAW);
    for (sPersonnelPicture* picture : {&screen_state.face, &screen_state.insignia, &screen_state.award})
        personnel_picture_draw(*picture);
}

void free_pictures()
{
    for (sPersonnelPicture* picture : {&screen_state.face, &screen_state.insignia, &screen_state.award})
        personnel_picture_free(*picture);
}

bool personnel_leave(sScreen& screen)
{
    clear_kills();
    screens_set_text(PERSONNEL_TEXT, "");
    free_pictures();
    return screen_leave(screen);
}

void personnel_destroy(sScreen& screen)
{
    free_treats();
    free_pictures();
    screen_destroy_own(screen);
}

}  // namespace

bool personnel_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Personnel, "Screen_Personnel", form_Screen,
               {method<personnel_enter>(MSG_SCREEN_ENTER), method<personnel_leave>(MSG_SCREEN_LEAVE),
                method<personnel_destroy>(MSG_DESTROY), method<personnel_update>(MSG_UPDATE),
                method<personnel_inform>(CB_INFORM_SCREEN), method<personnel_draw>(MSG_DRAW)});
}
