// What a ".terrain" recipe asks for (docs/makers/terrain.md).
#include "UTILS/Forge/Terrain/AreaPlan.h"

#include <bit>

#include "SDK/GEN/Maths/Scalar.h"

namespace {

constexpr size_t MAX_TEXELS = 2048;

// The items of a place's list. Only a crossing has a heading, which is that of its bridge.
enum PlaceItem : size_t { PLACE_NAME, PLACE_X, PLACE_Z, PLACE_HEIGHT, PLACE_RADIUS, PLACE_HEADING };

enum class AtCrossing { Over = 0, Under = 90 };  // degrees from the bridge's heading

std::vector<sValue> read_place(const sValue& value)
{
    std::vector<sValue> items = value.as<std::vector<sValue>>();
    if (items.size() <= PLACE_RADIUS)
        value.refuse("a place: name, x, z, height, radius");
    return items;
}

sWaypoint read_waypoint(const sValue& value, AtCrossing way)
{
    if (value.items.size() <= PLACE_RADIUS)
        return {value.as<Vec2>()};
    const std::vector<sValue> place = read_place(value);
    sWaypoint waypoint = {{place[PLACE_X].as<float>(), place[PLACE_Z].as<float>()}};
    if (place.size() > PLACE_HEADING) {
        const float heading = radians(place[PLACE_HEADING].as<float>() + static_cast<float>(way));
        waypoint.direction = {std::sin(heading), std::cos(heading)};
    }
    return waypoint;
}

Course read_course(const sAreaPlan& plan, const sStatement& statement, AtCrossing way = AtCrossing::Under)
{
    std::vector<sWaypoint> waypoints;
    for (const sValue& value : statement.argument<std::vector<sValue>>(0))
        waypoints.push_back(read_waypoint(value, way));
    if (waypoints.empty())
        statement.refuse("the course has no points");
    return course_through(waypoints, statement.option("winding", 0.0f), plan.seed);
}

Rgba colour_argument(const sStatement& statement, size_t index)
{
    return rgba_from_colour(statement.argument<Colour>(index));
}

Rgba colour_option(const sStatement& statement, std::string_view name)
{
    return rgba_from_colour(statement.option<Colour>(name, 0));
}

void read_area(sAreaPlan& plan, const sStatement& statement)
{
    plan.index_names = statement.argument<std::vector<std::string>>(0);
    plan.seed = statement.option<int>("seed");
    plan.water = statement.option<float>("water");
    plan.floor = statement.option<float>("floor");
    plan.step = statement.option<float>("step");
    if (plan.step <= 0.0f || plan.floor >= plan.water)
        statement.refuse("the step must be above 0, and the floor under water");
}

sSite read_site(const sAreaPlan& plan, const sStatement& statement)
{
    const std::vector<sValue> place = read_place(statement.argument<sValue>(0));
    const float height = place[PLACE_HEIGHT].as<float>();
    if (height <= plan.water || std::fmod(height - plan.floor, plan.step) != 0.0f)
        statement.refuse(place[PLACE_NAME].as<std::string>() + " must lie above water, on one of the area's steps");
    return {{place[PLACE_X].as<float>(), place[PLACE_Z].as<float>()},
            height,
            place[PLACE_RADIUS].as<float>(),
            place.size() > PLACE_HEADING,
            colour_option(statement, "colour"),
            statement.option("farms", 0.0f)};
}

sRoad read_road(const sAreaPlan& plan, const sStatement& statement)
{
    return {read_course(plan, statement, AtCrossing::Over),
            statement.option<float>("width"),
            statement.option<float>("valley"),
            colour_option(statement, "colour"),
            colour_option(statement, "verge"),
            statement.where};
}

sCover read_cover(const sStatement& statement)
{
    return {colour_argument(statement, 0),   colour_argument(statement, 1),   statement.find<Vec2>("height"),
            statement.find<Vec2>("slope"),   statement.find<Vec2>("damp"),    statement.find<Vec2>("patches"),
            statement.option("rough", 0.0f), statement.option("strata", 0.0f)};
}

sFarming read_farming(const sStatement& statement)
{
    sFarming farming = {
        {}, colour_option(statement, "hedge"), statement.option<float>("size"), statement.option<float>("share")};
    for (const Colour crop : statement.argument<std::vector<Colour>>(0))
        farming.crops.push_back(rgba_from_colour(crop));
    if (farming.field_size < CELL_SIZE)
        statement.refuse("the fields are too small");
    return farming;
}

sResolution read_resolution(const sStatement& statement)
{
    const size_t texels = statement.argument<size_t>(0);
    if (!std::has_single_bit(texels) || texels > MAX_TEXELS)
        statement.refuse("the texels must be a power of two, up to 2048");
    return {static_cast<int>(texels), statement.option("within", AREA_SIZE)};
}

bool read_shape_of_land(sAreaPlan& plan, const sStatement& s)
{
    if (s.keyword == "hills")
        plan.hills = {s.option<float>("height"), s.option<float>("size"), s.option("crags", 0.0f),
                      s.option("erosion", 0.0f)};
    else if (s.keyword == "ridge")
        plan.ridges.push_back({read_course(plan, s), s.option<float>("width"), s.option<float>("height")});
    else if (s.keyword == "valley")
        plan.valleys.push_back({read_course(plan, s), s.option<float>("width")});
    else if (s.keyword == "river" || s.keyword == "lake")
        plan.waters.push_back({read_course(plan, s), s.option<float>("width"), s.option<float>("valley")});
    else if (s.keyword == "site")
        plan.sites.push_back(read_site(plan, s));
    else if (s.keyword == "road")
        plan.roads.push_back(read_road(plan, s));
    else
        return false;
    return true;
}

bool read_look_of_land(sAreaPlan& plan, const sStatement& s)
{
    if (s.keyword == "cover") {
        plan.covers.push_back(read_cover(s));
    } else if (s.keyword == "forests") {
        plan.forest = {colour_argument(s, 0), colour_argument(s, 1), s.option<float>("share"),
                       s.option("below", AREA_SIZE), colour_option(s, "gaps")};
    } else if (s.keyword == "wood") {
        const Vec3 wood = s.argument<Vec3>(0);
        plan.woods.push_back({{wood.x, wood.y}, wood.z});
    } else if (s.keyword == "fields") {
        plan.farming = read_farming(s);
    } else if (s.keyword == "shores") {
        plan.shore = colour_argument(s, 0);
        plan.bed = colour_argument(s, 1);
    } else if (s.keyword == "shading") {
        plan.relief_light = s.argument<float>(0);
        plan.shadow = colour_argument(s, 1);
        plan.vertex_colour = s.option<Colour>("sunlight");
    } else if (s.keyword == "texels") {
        plan.resolutions.push_back(read_resolution(s));
    } else if (s.keyword == "detail") {
        plan.detail_texture = s.argument<std::string>(0);
        plan.detail_size = s.option<float>("size");
    } else {
        return false;
    }
    return true;
}

}  // namespace

sAreaPlan area_plan_read(const Statements& recipe)
{
    sAreaPlan plan;
    for (const sStatement& statement : recipe) {
        if (statement.keyword == "area")
            read_area(plan, statement);
        else if (plan.index_names.empty())
            statement.refuse("`area` must come first");
        else if (statement.keyword != "texture" && statement.keyword != "map" && !read_shape_of_land(plan, statement)
                 && !read_look_of_land(plan, statement))
            statement.refuse_keyword();
    }
    return plan;
}
