// Lines and outlines in the world, for the editor and for debugging. Inside a 3-D scene.
#pragma once

#include <span>

#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Maths/Vector.h"

struct sBoundingSphere;
struct sCamera;

// Each two points are a line.
void debug_draw_lines(std::span<const Vec3> points, Colour colour);

// Drawn only when the camera sees every point.
bool debug_draw_object_frame(const sCamera& camera, std::span<const Vec3> points, Colour colour);

// For a shape that is drawn larger or smaller than it is.
void bounds_scale_radius(sBoundingSphere& bounds, float factor);
void bounds_scale_radius_by_vector(sBoundingSphere& bounds, const Vec3& scale);
