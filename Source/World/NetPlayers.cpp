// Where the players of a network game are.
#include "Source/World/NetPlayers.h"

#include <fmt/core.h>

#include "Source/Core/GameState.h"
#include "Source/Network/Session.h"
#include "Source/World/Random.h"

namespace {

constexpr float FARTHEST_PLAYER = 2000.0f, CLEAR_OF_PLAYERS = 1000.0f;  // metres
constexpr u32 RESPAWN_POINTS = 8;

float squared_distance(const sWorld& a, const sWorld& b)
{
    const Vec3 offset = a.position - b.position;
    return vec3_dotf(offset, offset);
}

}  // namespace

Handle net_find_player_near(const sWorld& object, bool include_own, float radius)
{
    if (!net_session || radius <= 0.0f)
        return 0;
    for (const sNetPlayer& player : net_session->players()) {
        const sWorld* heli = world_object(player.object);
        if (heli && (include_own || player.object != player_heli) && squared_distance(*heli, object) <= radius * radius)
            return player.object;
    }
    return 0;
}

float net_nearest_player_distance(const sWorld& object)
{
    if (!net_session)
        return 0.0f;
    float nearest = FARTHEST_PLAYER * FARTHEST_PLAYER;
    for (const sNetPlayer& player : net_session->players()) {
        if (const sWorld* heli = world_object(player.object))
            nearest = std::min(nearest, squared_distance(*heli, object));
    }
    return std::sqrt(nearest);
}

std::optional<Mat34> net_choose_respawn_point()
{
    if (net_get_game_type() != NetGameType::HeadToHead)
        return std::nullopt;
    const u32 first = random_int_between(1, RESPAWN_POINTS) - 1;
    std::optional<Mat34> best;
    float best_distance = -1.0f;
    for (u32 step = 0; step < RESPAWN_POINTS && best_distance <= CLEAR_OF_PLAYERS; ++step) {
        const sWorld* point = world_object(world_find_object(fmt::format("H{}", (first + step) % RESPAWN_POINTS + 1)));
        if (const float distance = point ? net_nearest_player_distance(*point) : -1.0f; distance > best_distance) {
            best = point->matrix;
            best_distance = distance;
        }
    }
    return best;
}
