// The world's environment: everything around and above the terrain. It is read from one file for each mission
// (docs/formats/environment.md), and drawn by `frame_render_world`.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "SDK/Terrain/Shadows.h"

struct sPrecipitation;
struct sSky;
struct sWater;
struct sWind;

constexpr ErrorCode ERR_ENVIRONMENT_FILE = 0x2000E001;

constexpr float NO_FOG_DISTANCE = 3.4e38f;

struct sWorldEnv : sTransferScene {
    sWorldEnv();
    ~sWorldEnv();

    // Any of the three may be missing.
    HeapPtr<sSky> sky;
    HeapPtr<sWater> water;
    HeapPtr<sWind> wind;

    float fog_distance = NO_FOG_DISTANCE;  // where nothing but fog is seen
    float fog_start_distance = 0.0f;
    Colour fog_day_colour = COLOUR_WHITE;
    Colour fog_night_colour = COLOUR_BLACK;
    // For night vision: the ambient light, in place of the sky's. The sky and the fog take its hue.
    std::optional<Colour> night_vision;
    Ref<sLight> terrain_light;  // the fog, once a terrain is attached

    std::vector<HeapPtr<sPrecipitation>> precipitations;
    sPrecipitation* precipitation_current = nullptr;  // the one that falls
};

// From the environment folder of `data_paths`. The shaders must be loaded.
sWorldEnv* world_env_load(std::string_view name);
// Takes null. The attached terrain may have gone before, but must not be drawn afterwards.
void world_env_free(sWorldEnv* env);

// Gives the terrain its fog and its water. Refused when one is attached already.
bool world_env_attach(sWorldEnv& env, sTerrain& terrain);

// Sets the fog for the current camera, and switches it on. Needs an attached terrain.
void world_env_apply_fog(sWorldEnv& env);

enum class PrecipitationKind : u32 { Snow = 1, Rain = 2, None = 4 };

// Nothing falls until one of the file's precipitations is selected; an index past the last one stops it again.
void list_select_entry(sWorldEnv& env, u32 index);
PrecipitationKind list_selection_kind(const sWorldEnv* env);
// The first of the kind falls from now on, or nothing for `None`. False when the file has none of the kind.
bool list_select_kind(sWorldEnv& env, PrecipitationKind kind);
