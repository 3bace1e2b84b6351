// The four multi-function displays: which page each shows, where it stands, and its damage.
#include "Source/Cockpit/Mfd.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Geometry/Projection.h"
#include "Source/Cockpit/Cockpit.h"
#include "Source/Cockpit/MissionStatus.h"
#include "Source/Cockpit/Pages.h"
#include "Source/Core/GameData.h"
#include "Source/Core/Reports.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/View/Camera.h"
#include "Source/View/GameDisplay.h"
#include "Source/View/PanelDrawing.h"
#include "Source/World/Random.h"

namespace {

constexpr std::string_view SECTION = "!MFD";
constexpr size_t LONGEST_TITLE = 31;

constexpr float DEFAULT_SCALE = 3.0f, DEFAULT_ZOOM_OFFSET = -0.25f;
constexpr std::array<Vec3, MFD_COUNT> DEFAULT_POSITIONS = {
    {{-1.435f, -0.135f, -0.065f}, {-0.82f, -0.135f, -0.065f}, {0.345f, -0.09f, -0.065f}, {1.24f, -0.13f, -0.065f}}};

constexpr size_t STANDBY_PICTURES = 3;
constexpr float SHORTEST_STANDBY = 3.0f, LONGEST_STANDBY = 10.0f;
constexpr Colour STANDBY_COLOUR = 0xC8C0C0C0;
constexpr Colour LIGHT_BAND = 0x08080808, MODERATE_BAND = 0x10080808;

struct sMfdPage {
    std::string_view title;
    void (*draw)(const sHelis& heli, const sMfdSelection& selection);
    i32 modes = 1;
    i32 states = 1;
};

constexpr std::array<sMfdPage, MFD_PAGE_COUNT> PAGES = {{
    {"THREATS", mfd_threat_page_draw, THREAT_MODES},
    {"NAVIGATION", mfd_navigation_page_draw, NAVIGATION_MODES},
    {"RADAR", mfd_radar_page_draw, RADAR_MODES, 2},
    {"OPTICS", mfd_optics_page_draw, OPTICS_MODES},
    {"WEAPON STATUS", mfd_weapon_page_draw},
    {"ENGINES STATUS", mfd_engine_page_draw},
    {"SYSTEMS STATUS", mfd_system_page_draw},
    {"MISSION STATUS", mfd_status_page_draw},
}};

struct sMfdState {
    sMfdSelection shown = {MFD_PAGE_NONE, 0, 0};
    DamageLevel damage = DamageLevel::None;
    float standby_timer = 0.0f;
    size_t standby_picture = 0;

    // In the cockpit's frame.
    Mat34 page_matrix{};
    Mat34 zoom_matrix{};
};

struct {
    bool set_up = false;
    std::array<sMfdState, MFD_COUNT> displays;
    u32 zoomed = 0;

    std::array<std::string, MFD_PAGE_COUNT> titles;
    std::array<std::string, 2> radar_titles;
    Vec2 title_place{};
    float title_scale = 1.0f;
    std::array<Ref<sTexture>, STANDBY_PICTURES> standby;
} mfd;

sMfdState* find_display(u32 display)
{
    if (!mfd.set_up || display >= MFD_COUNT)
        return fail(mfd.set_up ? ERR_BAD_ARGUMENT : ERR_NOT_STARTED);
    return &mfd.displays[display];
}

void read_titles()
{
    const auto title = [](std::string_view key, std::string_view usual) {
        return std::string(gamedata_text(SECTION, key, usual).substr(0, LONGEST_TITLE));
    };
    for (size_t page = 0; page < PAGES.size(); ++page)
        mfd.titles[page] = title(fmt::format("MFD{:02}", page), PAGES[page].title);
    mfd.radar_titles = {title("ARADNAME", "AIR RADAR"), title("GRADNAME", "GROUND RADAR")};
    mfd.title_place = {gamedata_number(SECTION, "NameX", 10.0f), gamedata_number(SECTION, "NameY", 10.0f)};
    mfd.title_scale = gamedata_number(SECTION, "ScaleY", 1.0f);
}

// The zoomed eye starts from the page's own frame, which lies a metre before the page.
void place_display(sMfdState& display, u32 index)
{
    const std::string suffix = fmt::format("{:02}", index);
    const auto number = [&](const char* key, float usual) { return gamedata_number(SECTION, key + suffix, usual); };
    const Mat34 frame = cabin_read_placement(SECTION, "Orient", suffix, DEFAULT_POSITIONS[index]);
    display.page_matrix = page_to_frame(frame, {number("ScaleX", DEFAULT_SCALE), number("ScaleY", DEFAULT_SCALE)});
    const Vec3 centre = Vec3{PAGE_CENTRE.x, PAGE_CENTRE.y, 0.0f} * display.page_matrix;
    display.zoom_matrix = {frame.rotation,
                           centre + frame.rotation.forward * (number("VOffset", DEFAULT_ZOOM_OFFSET) - 1.0f)};
}

void choose_standby_picture(sMfdState& display)
{
    display.standby_timer = std::lerp(SHORTEST_STANDBY, LONGEST_STANDBY, cosmetic_rand.unit());
    display.standby_picture = cosmetic_rand.next() % STANDBY_PICTURES;
}

void mfd_init_pages()
{
    read_titles();
    mfd_status_page_init();
    for (u32 index = 0; index < MFD_COUNT; ++index) {
        place_display(mfd.displays[index], index);
        choose_standby_picture(mfd.displays[index]);
    }
}

bool load_standby_pictures()
{
    for (size_t index = 0; index < STANDBY_PICTURES; ++index)
        mfd.standby[index] = texture_load(data_paths.shapes, fmt::format("MFDSTD{:02}.ace", index), TextureType::Argb);
    return std::ranges::find(mfd.standby, nullptr) == mfd.standby.end();
}

// Across the page, between two heights.
std::array<Vec3, 4> mfd_quad_corners(float top = 0.0f, float bottom = PAGE_SIZE.y)
{
    return {{{0.0f, top, 0.0f}, {PAGE_SIZE.x, top, 0.0f}, {PAGE_SIZE.x, bottom, 0.0f}, {0.0f, bottom, 0.0f}}};
}

// Answers where the page stands in the world, if a corner or the middle of it is in view.
std::optional<Mat34> mfd_prepare_page(Handle cockpit, const sMfdState& display)
{
    const sCamera* eye = cabin_camera();
    if (!eye || !handle_send(cockpit, MSG_SHAPE_VISIBLE))
        return std::nullopt;
    const Mat34 to_world = display.page_matrix * cabin_frame(*world_object(cockpit));
    const auto in_view = [&, to_view = to_world * mat34_inverse(eye->placement)](const Vec3& point) {
        Vec3 seen;
        sScreenPoint screen;
        return project_point_outcode(*eye, to_view, point, seen, screen) == OUTCODE_INSIDE;
    };
    if (std::ranges::none_of(mfd_quad_corners(), in_view) && !in_view({PAGE_CENTRE.x, PAGE_CENTRE.y, 0.0f}))
        return std::nullopt;
    return to_world;
}

void draw_standby(sMfdState& display)
{
    if ((display.standby_timer -= frame_clock.frame_time) < 0.0f)
        choose_standby_picture(display);
    page_draw_picture(*mfd.standby[display.standby_picture], STANDBY_COLOUR);
}

void draw_contents(const sMfdSelection& shown)
{
    if (const sHelis* heli = player_heli_object())
        PAGES[shown.page].draw(*heli, shown);
    const sPen pen = {MFD_TEXT_COLOUR, mfd.title_scale};
    pen.text(mfd.title_place + Vec2{0.0f, pen.line_height() * 0.5f},
             shown.page == MFD_PAGE_RADAR ? mfd.radar_titles[shown.state] : mfd.titles[shown.page]);
}

void draw_damage_band(DamageLevel damage)
{
    const float one = cosmetic_rand.unit() * PAGE_SIZE.y, other = cosmetic_rand.unit() * PAGE_SIZE.y;
    shader_apply(shader_blend_alpha_diff);
    draw_polygon_3d(mfd_quad_corners(std::min(one, other), std::max(one, other)), cockpit_text_placement.to_world,
                    damage == DamageLevel::Light ? LIGHT_BAND : MODERATE_BAND);
}

void mfd_draw_page(Handle cockpit, sMfdState& display)
{
    if (display.shown.page == MFD_PAGE_NONE || display.damage == DamageLevel::Severe
        || (display.damage == DamageLevel::Moderate && cosmetic_rand.next() % 2))
        return;
    const std::optional<Mat34> placement = mfd_prepare_page(cockpit, display);
    if (!placement)
        return;
    const PageDrawing drawing(*placement);
    if (display.shown.page == MFD_PAGE_STANDBY)
        draw_standby(display);
    else
        draw_contents(display.shown);
    if (display.damage != DamageLevel::None)
        draw_damage_band(display.damage);
}

}  // namespace

bool mfd_load()
{
    if (mfd.set_up)
        return fail(ERR_ALREADY_STARTED);
    mfd.set_up = true;
    mfd_init_pages();
    if (pen_load_font() && mfd_optics_init() && load_standby_pictures())
        return true;
    mfd_release();
    return false;
}

bool mfd_release()
{
    if (!mfd.set_up)
        return fail(ERR_NOT_STARTED);
    pen_release_font();
    mfd_optics_release();
    mfd = {};
    radar_shows_friendlies = radar_shows_labels = false;
    return true;
}

// A state below the first is the last, and one beyond the last is the first.
bool mfd_set_page(u32 index, i32 page, i32 state)
{
    sMfdState* display = find_display(index);
    if (!display || page < MFD_PAGE_STANDBY || page >= MFD_PAGE_COUNT)
        return false;
    if (page >= 0)
        state = state < 0 ? PAGES[page].states - 1 : state < PAGES[page].states ? state : 0;
    display->shown = {page, state, 0};
    return true;
}

bool mfd_set_page_mode(u32 index, i32 page, i32 mode)
{
    sMfdState* display = find_display(index);
    if (!display || page >= MFD_PAGE_COUNT)
        return false;
    display->shown.mode = page < 0 || (mode >= 0 && mode < PAGES[page].modes) ? mode : 0;
    return true;
}

std::optional<sMfdSelection> mfd_get_page(u32 index)
{
    const sMfdState* display = find_display(index);
    return display ? std::optional(display->shown) : std::nullopt;
}

std::optional<DamageLevel> mfd_set_damage(std::optional<DamageLevel> level, u32 index)
{
    sMfdState* display = find_display(index);
    return display ? std::optional(std::exchange(display->damage, level.value_or(display->damage))) : std::nullopt;
}

bool mfd_notify_object(Handle camera, u32 display)
{
    if (!find_display(display))
        return false;
    mfd.zoomed = display;
    handle_send(camera, Set_Mode, ViewMode::DisplayZoom, player_heli);
    return true;
}

bool mfd_zoom_eye_matrix(Mat34& matrix)
{
    const sMfdState* display = find_display(mfd.zoomed);
    if (display)
        matrix = display->zoom_matrix * matrix;
    return display != nullptr;
}

// Two displays that show the optics share the first one's picture.
void mfd_render_view_page()
{
    const auto viewer = std::ranges::find_if(mfd.displays, [](const sMfdState& display) {
        return display.shown.page == MFD_PAGE_OPTICS && display.damage != DamageLevel::Severe
               && mfd_prepare_page(cockpit_object, display);
    });
    if (const sHelis* heli = player_heli_object(); heli && viewer != mfd.displays.end())
        mfd_optics_render(*heli, viewer->shown.mode);
}

bool mfd_draw_all(Handle cockpit)
{
    if (!mfd.set_up)
        return fail(ERR_NOT_STARTED);
    for (sMfdState& display : mfd.displays)
        mfd_draw_page(cockpit, display);
    return true;
}

void page_draw_picture(sTexture& texture, Colour colour)
{
    shader_apply(shader_tex_diff, sTextureBinding{&texture, filter_linear, 0.0f});
    rstate_set_stage(0, StageState::Address, TextureAddress::Clamp);
    draw_polygon_3d(mfd_quad_corners(), cockpit_text_placement.to_world, colour);
}

void page_draw_failure()
{
    MFD_PEN.in(MFD_ALARM).text(PAGE_CENTRE, "FAILED", Align::Centre);
}
