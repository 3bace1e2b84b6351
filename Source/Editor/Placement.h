// Where the create tool puts new objects and how it turns them: always an orthonormal frame, even on a slope or at
// the very centre of the points it stands on.
#pragma once

#include <span>
#include <vector>

#include "SDK/GEN/Maths/Matrix.h"

// Up along `up`, facing along `forward` as far as the up axis lets it. A forward that vanishes, or lies along up,
// takes world z, and then world x.
Mat3 placement_frame(const Vec3& up, const Vec3& forward);

// One matrix for each ground point, its up axis along the point's normal, facing away from the points' centre. A
// single point takes the identity's orientation.
std::vector<Mat34> placement_on_points(std::span<const Vec3> points, std::span<const Vec3> normals);

// `count` objects on a ring about `centre`, in the plane of the frame `along` makes, neighbours `spacing` apart;
// one object stands at the centre.
std::vector<Vec3> placement_ring(const Vec3& centre, u32 count, float spacing, const Mat3& along);
