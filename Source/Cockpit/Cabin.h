// What the parts of the cockpit share. The cabin is turned like the helicopter but drawn at the world's origin, through
// a camera of its own: kilometres from there, rounding would make things so near the eye tremble.
#pragma once

#include <string_view>

#include "SDK/GEN/Memman/RefCounted.h"
#include "SDK/Render/Display/Vertex.h"
#include "Source/World/World.h"

// Flat drawing is laid out on a page of this size: the displays' pages, and the head-up display.
constexpr Vec2 PAGE_SIZE = {640.0f, 480.0f};
constexpr Vec2 PAGE_CENTRE = PAGE_SIZE * 0.5f;
// A page this many of its units from the eye fills a view of 60 degrees.
constexpr float PAGE_FOCAL = 554.2563f;

// Where the cockpit's shape is drawn.
inline Mat34 cabin_frame(const sWorld& cockpit)
{
    return {cockpit.matrix.rotation, {}};
}

// Gives the object a shape that the view database does not hold. A failure is reported.
bool cabin_load_shape(sWorld& object, std::string_view name);

// From the keys of a section of the game data: three angles in degrees, and a position.
Mat34 cabin_read_placement(std::string_view section, std::string_view angle_key, std::string_view suffix,
                           const Vec3& position);
float gamedata_angle(std::string_view section, std::string_view name, float fallback_degrees);

// Places the cabin's camera, with the main camera's picture and that focal scale.
void cabin_set_eye(const Mat34& eye, float focal);
// Null until the eye has been set.
struct sCamera* cabin_camera();
void cabin_release_camera();

// While one lives, the renderer looks through the cabin's camera.
class CabinView {
public:
    CabinView();
    CabinView(const CabinView&) = delete;
    CabinView& operator=(const CabinView&) = delete;
    ~CabinView();

private:
    Ref<sCamera> world_camera_;  // held, as the renderer lets go of it meanwhile
};

// Flat drawing goes to a page that stands in `frame`, one metre ahead of its origin, and `scale` times as large as one
// that fills the view from there. Its top left corner stays where it is.
Mat34 page_to_frame(const Mat34& frame, Vec2 scale);

// A quad of the cabin, unlit and clipped, in the current states. Its corners run clockwise from the top left.
void draw_polygon_3d(const std::array<Vec3, 4>& corners, const Mat34& to_world, Colour colour);
