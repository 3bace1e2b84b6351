// The bar that grows while a mission loads. No frame loop runs meanwhile, so it draws straight to the display and
// presents each time it grows. The terrain's loading and the scene's relighting advance it through hooks.
#pragma once

#include <string_view>

#include "Platform/Types.h"

constexpr u32 LOADBAR_COLOUR = 0xFFFFBB17;
constexpr u32 LOADBAR_TERRAIN_STEPS = 54;
constexpr u32 LOADBAR_RELIGHT_STEPS = 36;

// The stages of a mission's set-up, each with its share.
enum class LoadStage { First, Second, Third };

// Counts the objects that the mission file will load. False when it cannot be opened or the bar is started already.
bool loadbar_start(std::string_view mission_path);
void loadbar_show();
// The world loader says how many objects it loads, and then advances by one share after each.
void loadbar_set_steps(u32 objects);
void loadbar_object_loaded();
void loadbar_stage_done(LoadStage stage);
void loadbar_advance(float amount);
void loadbar_reset();

// What it has drawn, for those who look: the width filled, in pixels.
i32 loadbar_drawn_width();
