// Keeps helicopters out of each other's way: those that are close, or soon will be, are stacked above one another.
#include "Source/Object/Heli/Avoidance.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/Steering.h"
#include "Source/Object/Heli/TerrainFollower.h"

namespace {

constexpr float LOOK_AHEAD_TIME = 10.0f;
constexpr float SEPARATION = 20.0f;
constexpr float VERTICAL_SEPARATION = 10.0f;
constexpr float PAIR_WINDOW = 200.0f;
constexpr float MOVING_SPEED = SEPARATION / LOOK_AHEAD_TIME;

std::vector<Handle> helis_using_avoidance;
std::optional<u32> checked_frame;

struct sTrack {
    sHelis* heli;
    Vec3 position;
    Vec3 predicted;
    float speed;
    size_t stack;  // the same for all that are in conflict with each other
};

bool within(const Vec3& a, const Vec3& b, float distance)
{
    return std::abs(a.x - b.x) < distance && std::abs(a.z - b.z) < distance;
}

// Whether b stands in a's lane, or will cross its line.
bool avoidance_paths_cross(const sTrack& a, const sTrack& b)
{
    if (a.speed < MOVING_SPEED && b.speed < MOVING_SPEED)
        return false;
    const Vec3 ahead = a.speed > 0.0f ? a.heli->velocity * (1.0f / a.speed) : AXIS_Z;
    const auto offset = [&](const Vec3& point) {
        return ahead.z * (point.x - a.position.x) - ahead.x * (point.z - a.position.z);
    };
    if (b.speed <= MOVING_SPEED)
        return std::abs(offset(b.position)) < SEPARATION;
    return offset(b.position) * offset(b.predicted) < 0.0f;
}

// Two that meet head-on cross no line, and are past each other again at the look-ahead time.
bool pass_close(const sTrack& a, const sTrack& b)
{
    const Vec3 apart = b.position - a.position, change = b.predicted - a.predicted - apart;
    const float closing = -(apart.x * change.x + apart.z * change.z);
    const float squared = change.x * change.x + change.z * change.z;
    return closing > 0.0f && closing < squared && within(apart + change * (closing / squared), {}, SEPARATION);
}

bool in_conflict(const sTrack& a, const sTrack& b)
{
    return within(a.position, b.position, PAIR_WINDOW)
           && (within(a.position, b.position, SEPARATION) || within(a.predicted, b.predicted, SEPARATION)
               || (avoidance_paths_cross(a, b) && avoidance_paths_cross(b, a)) || pass_close(a, b));
}

std::vector<sTrack> gather_tracks()
{
    std::vector<sTrack> tracks;
    tracks.reserve(helis_using_avoidance.size());
    for (const Handle handle : helis_using_avoidance) {
        sHelis* heli = obj_get<sHelis>(handle);
        if (!heli || !heli->type)
            continue;
        heli->avoidance = {};
        tracks.push_back({heli, heli->position, heli->position + heli->velocity * LOOK_AHEAD_TIME,
                          std::hypot(heli->velocity.x, heli->velocity.z), tracks.size()});
    }
    return tracks;
}

void merge_stacks(std::span<sTrack> tracks, size_t kept, size_t dropped)
{
    for (sTrack& track : tracks) {
        if (track.stack == dropped)
            track.stack = kept;
    }
}

// The members come lowest first. Each needs room for what hangs below it, and none is sent below its own goal.
void assign_heights(std::span<const sTrack> stack)
{
    const auto player = std::find_if(stack.begin(), stack.end(), [](const sTrack& t) { return t.heli->is_player(); });
    float level = -VERTICAL_SEPARATION;
    for (const sTrack& track : stack) {
        const float hanging = track.heli->height_bias;
        const float clearance = flier_cruise_clearance(*track.heli);
        level = std::max(level + VERTICAL_SEPARATION, track.heli->flier.goal_height + clearance) + hanging;
        if (player != stack.end()) {
            const float player_level = player->heli->height();
            const float gap = player_level <= level ? level - hanging - player_level : player_level - level;
            if (player->heli == track.heli)
                level = std::max(level, player_level);
            else if (gap < VERTICAL_SEPARATION)
                level = player_level + VERTICAL_SEPARATION + hanging;
        }
        track.heli->avoidance = {true, level - hanging - clearance};
    }
}

}  // namespace

void give_heli_to_avoidance_handler(sHelis& heli)
{
    if (std::find(helis_using_avoidance.begin(), helis_using_avoidance.end(), heli.handle)
        == helis_using_avoidance.end())
        helis_using_avoidance.push_back(heli.handle);
    checked_frame.reset();
}

void remove_obj_from_avoidance(sHelis& heli)
{
    std::erase(helis_using_avoidance, heli.handle);
    heli.avoidance = {};
}

void do_avoidance_check()
{
    std::vector<sTrack> tracks = gather_tracks();
    for (auto a = tracks.begin(); a != tracks.end(); ++a) {
        for (auto b = a + 1; b != tracks.end(); ++b) {
            if (a->stack != b->stack && in_conflict(*a, *b))
                merge_stacks(tracks, a->stack, b->stack);
        }
    }

    std::stable_sort(tracks.begin(), tracks.end(), [](const sTrack& a, const sTrack& b) {
        return a.stack != b.stack ? a.stack < b.stack : a.position.y < b.position.y;
    });
    for (auto first = tracks.begin(); first != tracks.end();) {
        const auto end = std::find_if(first, tracks.end(), [&](const sTrack& t) { return t.stack != first->stack; });
        if (end - first > 1)
            assign_heights({first, end});
        first = end;
    }
}

void avoidance_check_once_a_frame()
{
    if (std::exchange(checked_frame, frame_clock.frame_number) != frame_clock.frame_number)
        do_avoidance_check();
}

// The others give way to the player, and one that is landing or has landed stays down.
std::optional<float> avoidance_height(const sHelis& heli)
{
    if (!heli.avoidance.in_conflict || heli.is_player() || heli.flier.goal_height < LANDED_HEIGHT)
        return std::nullopt;
    return heli.avoidance.height;
}
