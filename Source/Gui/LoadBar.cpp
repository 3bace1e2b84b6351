// The bar that grows while a mission loads.
#include "Source/Gui/LoadBar.h"

#include <algorithm>
#include <cmath>

#include "SDK/GEN/Shell/AppWindow.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "SDK/Terrain/Load.h"
#include "Shared/Token/Blocks.h"
#include "Source/Core/FormLookup.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Settings.h"
#include "Source/Gui/GuiScale.h"
#include "Source/Network/Session.h"
#include "Source/View/GameDisplay.h"

namespace {

constexpr i64 DETAIL_PER_CLASS = 4096;
constexpr sRect BAR_LAYOUT = {131, 455, 339, 6};
constexpr i32 BAR_Y_IN_SESSION = 457;  // while a network session or a campaign runs
constexpr float WORK_PER_OBJECT = 5.0f;
constexpr float TERRAIN_SHARE = 1.0f / 378.0f, RELIGHT_SHARE = 1.0f / 252.0f;
constexpr float FIRST_SHARE = 1.0f / 17.0f, THIRD_SHARE = 1.0f / 26.0f;

struct sLoadBar {
    sRect bar;  // in display pixels
    i32 drawn_width;
    u32 pixel;
    float objects;  // the work that the mission file holds
    float progress, total;
    float terrain_step, relight_step, stage_shares[3], per_object;
    u32 terrain_calls, relight_calls;
    bool counted, started;
};

sLoadBar bar;

void count_blocks(sTokenFile& file)
{
    read_blocks(file, [&](TokenId id) {
        u32 detail = 0;
        if (id == KR_DetailWatermark && read_value(file, detail)
            && detail * DETAIL_PER_CLASS > game_settings.detail_level)
            return false;
        if (is_form_token(id))
            bar.objects += 1.0f;
        return true;
    });
}

void terrain_step(std::string_view)
{
    if (bar.terrain_calls < LOADBAR_TERRAIN_STEPS && ++bar.terrain_calls)
        loadbar_advance(bar.terrain_step);
}

void relight_step()
{
    if (bar.relight_calls < LOADBAR_RELIGHT_STEPS && ++bar.relight_calls)
        loadbar_advance(bar.relight_step);
}

sRect bar_on_display(i32 y)
{
    const sRect screen = display_bounds();
    const auto scale = [](i32 value, float factor) { return static_cast<i32>(std::nearbyint(value * factor)); };
    const float x_factor = static_cast<float>(screen.width) * GUI_SCALE_X;
    const float y_factor = static_cast<float>(screen.height) * GUI_SCALE_Y;
    return {scale(BAR_LAYOUT.x, x_factor), scale(y, y_factor), scale(BAR_LAYOUT.width, x_factor),
            scale(BAR_LAYOUT.height, y_factor)};
}

void set_amounts()
{
    const float work = WORK_PER_OBJECT * bar.objects;
    bar.terrain_step = work * TERRAIN_SHARE;
    bar.relight_step = work * RELIGHT_SHARE;
    bar.stage_shares[0] = bar.stage_shares[1] = work * FIRST_SHARE;
    bar.stage_shares[2] = work * THIRD_SHARE;
    bar.total = LOADBAR_RELIGHT_STEPS * bar.relight_step + LOADBAR_TERRAIN_STEPS * bar.terrain_step
                + bar.stage_shares[0] + bar.stage_shares[1] + bar.stage_shares[2] + bar.objects + work;
}

void draw_filled(i32 width)
{
    render_begin_2d();
    draw2d_fill_rect(bar.bar.x, bar.bar.y, bar.bar.x + width - 1, bar.bar.y + bar.bar.height - 1, bar.pixel);
    render_end_2d();
    render_present(false);
    app_pump_messages();  // the window answers while the mission loads
}

}  // namespace

bool loadbar_start(std::string_view mission_path)
{
    if (bar.counted || bar.started)
        return false;
    const TokenFilePtr file = stoken_open(mission_path);
    TokenId enclosing;
    if (!file || !enter_next_block(*file, enclosing))
        return false;
    count_blocks(*file);
    bar.counted = true;
    return true;
}

void loadbar_show()
{
    const bool in_session = net_is_open() || game_state.campaign_active;
    bar.bar = bar_on_display(in_session ? BAR_Y_IN_SESSION : BAR_LAYOUT.y);
    bar.drawn_width = 0;
    const sRect screen = display_bounds();
    draw2d_set_clip({0, 0, screen.width - 1, screen.height - 1});
    terrain_progress_hook = terrain_step;
    terrain_tick_hook = relight_step;
    const sSurface* target = render_target();
    bar.pixel = target ? surface_pack_colour(*target, LOADBAR_COLOUR) : LOADBAR_COLOUR;
    set_amounts();
    bar.started = true;
}

void loadbar_set_steps(u32 objects)
{
    bar.per_object = objects ? bar.objects / static_cast<float>(objects) : 0.0f;
}

void loadbar_object_loaded()
{
    loadbar_advance(bar.per_object);
}

void loadbar_stage_done(LoadStage stage)
{
    loadbar_advance(bar.stage_shares[static_cast<size_t>(stage)]);
}

// Nothing is drawn for a mission without work: there is nothing to divide.
void loadbar_advance(float amount)
{
    if (!bar.started || bar.total <= 0.0f)
        return;
    bar.progress = std::min(bar.progress + amount, bar.total);
    const i32 filled = static_cast<i32>(std::nearbyint(bar.progress / bar.total * static_cast<float>(bar.bar.width)));
    if (filled <= bar.drawn_width)
        return;
    bar.drawn_width = filled;
    draw_filled(filled);
}

void loadbar_reset()
{
    if (terrain_progress_hook == terrain_step)
        terrain_progress_hook = nullptr;
    if (terrain_tick_hook == relight_step)
        terrain_tick_hook = nullptr;
    bar = {};
}

i32 loadbar_drawn_width()
{
    return bar.drawn_width;
}
