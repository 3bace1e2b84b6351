// The outline of a shape as a distant light sees it, filled into a texture of 16-bit pixels.
#include "SDK/Terrain/Silhouette.h"

#include "SDK/Render/Display/Surface.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Shapes/Instance.h"
#include "SDK/Terrain/Tile.h"

namespace {

// Fills the pixels whose centres a triangle covers.
class ShadowRasteriser final : public Prim3dCapture {
public:
    ShadowRasteriser(const sSurfaceLock& lock, float radius, u16 pixel) : lock_(lock), radius_(radius), pixel_(pixel) {}

    void triangle(const Vec3& a, const Vec3& b, const Vec3& c) override
    {
        std::array<Vec2, 3> corners = {to_pixels(a), to_pixels(b), to_pixels(c)};
        const auto order = [&](size_t upper, size_t lower) {
            if (corners[lower].y < corners[upper].y)
                std::swap(corners[upper], corners[lower]);
        };
        order(0, 1);
        order(1, 2);
        order(0, 1);
        fill_between(corners[0], corners[1], corners[0], corners[2]);
        fill_between(corners[1], corners[2], corners[0], corners[2]);
    }

private:
    Vec2 to_pixels(const Vec3& view) const
    {
        const auto scaled = [&](float offset, i32 size) {
            return (offset / radius_ + 1.0f) * 0.5f * static_cast<float>(size);
        };
        return {scaled(view.x, lock_.width), scaled(view.y, lock_.height)};
    }

    // The first pixel whose centre is not before the coordinate.
    static i32 first_pixel(float coordinate, i32 size) { return std::clamp(-floor_to_int(0.5f - coordinate), 0, size); }

    static float x_at(Vec2 top, Vec2 bottom, float y)
    {
        return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
    }

    // The rows of a short edge, from it across to the long one.
    void fill_between(Vec2 top, Vec2 bottom, Vec2 long_top, Vec2 long_bottom)
    {
        for (i32 row = first_pixel(top.y, lock_.height); row < first_pixel(bottom.y, lock_.height); ++row) {
            const float y = static_cast<float>(row) + 0.5f;
            const i32 one = first_pixel(x_at(top, bottom, y), lock_.width);
            const i32 other = first_pixel(x_at(long_top, long_bottom, y), lock_.width);
            std::fill(lock_.row<u16>(row) + std::min(one, other), lock_.row<u16>(row) + std::max(one, other), pixel_);
        }
    }

    const sSurfaceLock& lock_;
    float radius_;
    u16 pixel_;
};

}  // namespace

void silhouette_draw(sSurface& surface, sShapeInstance& instance, const sSilhouetteView& view, u16 pixel)
{
    std::optional<sSurfaceLock> lock = surface_lock(surface);
    if (!lock)
        return;
    ShadowRasteriser rasteriser(*lock, view.radius, pixel);
    shape_inst_draw_level(instance, view.level, mat34_inverse(view.placement));
    surface_unlock(surface, *lock);
}
