// `World`'s handlers for a network game, in which one machine drives an object and the others show a copy of it.
#include "Source/World/WorldSync.h"

#include "Source/Core/GameState.h"
#include "Source/Network/Messages.h"
#include "Source/Network/Play.h"
#include "Source/World/NetPlayers.h"

namespace {

constexpr float SIMULATED_RANGE = 5000.0f;  // metres from a player
constexpr float SEND_INTERVAL = 0.2f;       // seconds
constexpr float SEND_ANGLE = 0.0872664f;    // 5 degrees
constexpr float SEND_DISTANCE = 2.0f;       // metres
constexpr float BLEND_TIME = 2.0f;          // seconds

// The map may have been cleared since, and its entry given to another object.
bool drop_link(sWorld& object)
{
    const sNetObjectEntry link = std::exchange(object.net_link, {});
    if (!link.object)
        return true;
    object.flags &= ~OBJECT_REMOTE_COPY;
    const sNetObjectEntry* entry = net_map_lookup(link.player_id, link.net_id);
    return entry && entry->object == link.object && net_map_remove(link.player_id, link.net_id);
}

}  // namespace

bool world_set_net_link(sWorld& object, const sNetObjectEntry* link)
{
    const sNetObjectEntry wanted = link ? *link : sNetObjectEntry{};
    const bool dropped = drop_link(object);
    if (!link)
        return dropped;
    const sNetObjectEntry* entry = net_map_add(wanted.player_id, wanted.net_id, object.handle);
    if (!entry)
        return false;
    object.net_link = *entry;
    object.flags |= OBJECT_REMOTE_COPY;
    return true;
}

bool world_is_simulated_here(sWorld& object)
{
    return object.always_update || obj_send(object, MSG_IS_HELI) || net_find_player_near(object, true, SIMULATED_RANGE);
}

// The history keeps the state as the others received it, so that rounding does not add up.
void world_send_state(sWorld& object)
{
    if (game_state.sim_time - object.net_history.latest().stored_at <= SEND_INTERVAL
        || !net_state_needs_send(object.matrix, object.net_history, SEND_ANGLE, SEND_DISTANCE))
        return;
    const sNetObjectState state = {object.handle, object.matrix.position, mat3_to_quat(object.matrix.rotation),
                                   game_state.sim_time};
    if (net_send(state))
        world_receive_state(object, *net_decode<sNetObjectState>(net_encode(state)));
}

void world_send_end(sWorld& object)
{
    net_send(sNetDie{object.handle});
}

void world_receive_state(sWorld& object, const sNetObjectState& state)
{
    const Mat34 matrix = {quat_to_mat3(quat_normalize(state.rotation)), state.position};
    net_push_remote_state(object.net_history, matrix, game_state.sim_time, state.time);
}

void world_follow_history(sWorld& object)
{
    Mat34 matrix = object.matrix;
    if (!net_predict_state(matrix, object.net_history, game_state.sim_time, BLEND_TIME))
        return;
    net_push_remote_state(object.net_history, matrix, NET_NO_TIME);
    obj_send(object, MSG_SET_MATRIX, matrix);
}

void world_send_damage(sWorld& object, float amount, float penetration, Handle attacker, u32 sections)
{
    if (const sNetObjectEntry& link = object.net_link; link.object) {
        net_send_to_player(link.player_id, sNetDamage{link.net_id, attacker, amount, penetration, sections});
        if (net_session)
            net_play_note_hit(object.handle, net_session->local_player_id(), attacker);
    }
}
