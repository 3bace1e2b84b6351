// What the game asks of the terrain. Without terrain the ground is dry, level and at 0.
#pragma once

#include <functional>

#include "SDK/GEN/Maths/Vector.h"

struct sTerrain;
struct sWorldEnv;

// The mission's.
inline sTerrain* world_terrain = nullptr;
inline float water_level = 0.0f;
// Its sky, weather and wind: null without terrain. What falls from its sky is `list_selection_kind(world_env)`.
inline sWorldEnv* world_env = nullptr;

// The height of the ground, or of the water above it. The first goes by the full grid; the second by the triangles that
// were last drawn, so that things near the viewer stand on what is seen.
float ground_height_at(float x, float z, Vec3* normal = nullptr);
float ground_height_at_2(float x, float z, Vec3* normal = nullptr);

// The texel of the ground's texture.
bool ground_surface_at(u32& surface, float x, float z);

enum class SurfaceKind { Land = 1, Water };
SurfaceKind ground_surface_kind(float x, float z);

// Whether the point lies within the terrain's square.
bool ground_covers(float x, float z);

// Visits the points at which the segment crosses the lines of the terrain's grid. False when a visit answered false.
using CrossingVisitor = std::function<bool(const Vec3& point)>;
bool ground_walk_crossings(const Vec3& start, const Vec3& delta, const CrossingVisitor& visit);

// Whether the segment from start to end stays above the ground and the water, and its opposite, given the way.
bool terrain_line_clear(const Vec3& start, const Vec3& end);
bool ground_blocks_line(const Vec3& start, const Vec3& delta);
