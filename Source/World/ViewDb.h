// The view database: the shapes of the world in cells of a kilometre, which are culled whole. It covers the middle
// 32 kilometres; what leaves them is not drawn.
#pragma once

#include <optional>
#include <span>

#include "SDK/GEN/Base/Word.h"
#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "Source/World/ViewCell.h"

struct sDrawable;
struct sLightGroup;

constexpr float VIEW_CELL_SIZE = 1000.0f;

bool viewdb_init();
void viewdb_tidyup();

ViewCell viewdb_cell_at(const Vec3& position);
// Null while the cell holds no shape.
sLightGroup* viewdb_group(ViewCell cell);

// The moves answer the new cell, for the caller to keep. A shape that moves is moved here, even within its cell, so
// that a search along a ray finds it where it now stands.
bool viewdb_add_object(sDrawable& shape, ViewCell cell);
void viewdb_remove_object(sDrawable& shape, ViewCell cell);
ViewCell viewdb_move_object(sDrawable& shape, ViewCell old_cell);

// For the objects that are to get MSG_CULTURAL_95 after their cell was drawn.
ViewCell viewdb_notify_move(Handle object, const Vec3& position, ViewCell old_cell);
void viewdb_notify_remove(Handle object, ViewCell cell);

// For the current camera.
void viewdb_draw_all();
// These two go by the cells that it last drew.
std::span<const ViewCell> viewdb_drawn_cells();
void viewdb_notify_visible();

enum class RayTest { Triangles, BoundsOnly };

struct sViewHit {
    Handle object;
    Word object_word;
    Vec3 point;
    Vec3 normal;  // of a triangle
    float distance_squared;
};

// The nearest shape on a ray of unit direction. It looks at the bounds of every shape that stands near the ray's course
// over the ground, however far: for a projectile use the location grid.
std::optional<sViewHit> viewdb_ray_search(const Vec3& start, const Vec3& direction, RayTest test);

constexpr u32 HIGHLIGHT_BRIGHT = 1;
constexpr u32 HIGHLIGHT_AMBER = 2;
constexpr u32 HIGHLIGHT_ONCE = 0x1000;  // with one of those: it ends when it has been drawn

// 0 switches it off. False when it was on, or off, already.
bool viewdb_set_highlight(sDrawable& shape, u32 highlight);
