// Shattering: an object broken into the shards of its set, which fly, fall and are drawn until they are tidied up.
#include <map>

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Object/Effects/Debris.h"
#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Effects/Puffs.h"
#include "Source/Object/Effects/Tables.h"
#include "Source/Object/Effects/Tumbling.h"
#include "Source/World/Mobile.h"
#include "Source/World/ShapeFiles.h"
#include "Source/World/WorldFile.h"

struct sShatterSet {
    struct sPieces {
        EffectName shape;
        u32 count;
        float smoke_seconds;
    };

    std::string name;
    float largest_radius = 0.0f;  // of the objects whose default it is
    float speed = 10.0f;
    std::vector<sPieces> pieces;
};

namespace {

constexpr size_t MAX_SHARDS = 200;
constexpr float SHORTEST_LIFE = 6.0f, LONGEST_LIFE = 10.0f;
constexpr float TUMBLE_RATE = 12.0f;
constexpr float SMOKE_INTERVAL = 0.06f;
constexpr sPuffStyle SHARD_SMOKE = {Sprite::Smoke, 1.4f, 0.45f, 1.4f, 0xC0302C2A, 0x20605C58, 1.0f, 2.0f, 0.2f};

struct sShard {
    sShapeInstance* shape;
    Mat34 matrix;
    Vec3 velocity;
    sTumble tumble;
    float seconds_left;
    float smoke_left, smoke_due;
};

struct {
    std::vector<sShatterSet> sets;
    // All the shards of a shape are drawn with one instance, so the shapes must be opaque.
    std::map<std::string, Ref<sShapeInstance>, std::less<>> shapes;
    std::vector<sShard> shards;
} shatter;

bool read_set(sTokenFile& file, std::string_view name)
{
    sShatterSet& set = shatter.sets.emplace_back();
    set.name = name;
    return read_game_blocks(file, [&](TokenId id) {
        if (id == KR_Range)
            return read_amounts(file, set.largest_radius);
        if (id == KR_Speed)
            return read_amounts(file, set.speed);
        if (id != KR_Shape)
            return true;
        sShatterSet::sPieces& pieces = set.pieces.emplace_back();
        return read_or_report(file, "Cannot read shape name", pieces.shape) && read_piece_count(file, pieces.count)
               && read_amounts(file, pieces.smoke_seconds);
    });
}

sShapeInstance* shape_named(std::string_view name)
{
    const auto [entry, is_new] = shatter.shapes.try_emplace(std::string(name));
    if (is_new && !(entry->second = shape_load_named(name, MAT34_IDENTITY)))
        app_error_box("Could not create shape <{}>", name);
    return entry->second.get();
}

void throw_pieces(const sShatterSet& set, const Vec3& centre, float radius, const Vec3& velocity)
{
    for (const sShatterSet::sPieces& pieces : set.pieces) {
        sShapeInstance* shape = shape_named(pieces.shape);
        for (u32 left = effect_count_for_level(pieces.count); shape && left && shatter.shards.size() < MAX_SHARDS;
             --left) {
            const Vec3 out = cosmetic_in_sphere(1.0f);
            const sTumble tumble = tumble_at_random(TUMBLE_RATE);
            shatter.shards.push_back({.shape = shape,
                                      .matrix = {mat3_look_along(tumble.axis), centre + out * radius},
                                      .velocity = velocity + Vec3{out.x, 0.9f + out.y / 2, out.z} * set.speed,
                                      .tumble = tumble,
                                      .seconds_left = cosmetic_between(SHORTEST_LIFE, LONGEST_LIFE),
                                      .smoke_left = pieces.smoke_seconds});
        }
    }
}

void shard_step(sShard& shard)
{
    const float seconds = frame_clock.frame_time;
    tumble_step(shard.matrix, shard.velocity, shard.tumble, shard.shape->bounds.radius);
    shard.seconds_left -= seconds;
    shard.smoke_left -= seconds;
    for (shard.smoke_due -= seconds; shard.smoke_left > 0.0f && shard.smoke_due < 0.0f;
         shard.smoke_due += SMOKE_INTERVAL) {
        puff_create(SHARD_SMOKE, {.position = shard.matrix.position + shard.velocity * shard.smoke_due,
                                  .age = -shard.smoke_due,
                                  .rank = PuffRank::Lasting});
    }
}

}  // namespace

const sShatterSet* shatter_find_set(std::string_view name, float radius)
{
    const auto found = std::ranges::find_if(shatter.sets, [&](const sShatterSet& set) {
        return name == "default" ? radius < set.largest_radius : set.name == name;
    });
    return found == shatter.sets.end() ? nullptr : &*found;
}

void shatter_spawn(const sWorld& object, const sShatterSet* set)
{
    if (set && object.shape)
        throw_pieces(*set, object.shape->world_bounds().centre, object_radius(object) / 2, object_velocity(object));
}

void shatter_object(const sWorld& object, const Vec3& offset, float size, std::string_view set_name)
{
    if (const sShatterSet* set = shatter_find_set(set_name, size))
        throw_pieces(*set, effect_point_on(object, offset), size, object_velocity(object));
}

bool shatter_sets_read()
{
    shatter.sets.clear();
    shatter_set_hook = shatter_find_set;
    return effect_table_read("shatter.dat", KR_Shatter, read_set);
}

void shatter_sets_free()
{
    shatter = {};
}

void shards_update()
{
    for (sShard& shard : shatter.shards)
        shard_step(shard);
    std::erase_if(shatter.shards, [](const sShard& shard) { return shard.seconds_left <= 0.0f; });
}

void shards_draw()
{
    for (const sShard& shard : shatter.shards) {
        shard.shape->set_matrix(shard.matrix);
        shard.shape->draw(prim3d_view().to_view);
    }
}

void shards_tidy()
{
    shatter.shards = {};
    shatter.shapes.clear();
}
