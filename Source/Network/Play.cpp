// This machine's part in a network game: the layer's session, its own player, the three groups, the rules, and the step
// of the connection, which each machine publishes as its player's data so that the others wait for it.
#include "Source/Network/Play.h"

#include <iterator>
#include <vector>

#include "SDK/GEN/Base/Bytes.h"
#include "Source/Core/GameState.h"
#include "Source/Network/Messages.h"
#include "Source/Network/ObjectMap.h"

namespace {

u32 layer_flags(NetDelivery delivery)
{
    switch (delivery) {
    case NetDelivery::Guaranteed: return NET_SEND_GUARANTEED;
    case NetDelivery::Text: return NET_SEND_CHAT;
    case NetDelivery::BestEffort: break;
    }
    return 0;
}

// The game's view of the layer's session.
class sPlaySession final : public sNetSession {
public:
    bool is_host() const override { return net_play.session && net_play.session->is_host(); }
    bool is_playing() const override { return net_play.session && net_play.running; }
    const sNetGameSettings& settings() const override { return net_play.settings; }
    u32 local_player_id() const override { return net_play.local ? net_play.local->id : 0; }

    std::span<const sNetPlayer> players() const override
    {
        players_.clear();
        if (sNetGroup* game = net_play.session ? net_play_group(NetAudience::Game) : nullptr) {
            for (const sNetPlayerEntry* player : net_members(game))
                players_.push_back({player->id, player->object});
        }
        return players_;
    }

    bool send(NetAudience audience, std::span<const std::byte> message, NetDelivery delivery) override
    {
        if (!net_play_usable())
            return false;
        if (audience == NetAudience::Everyone)
            return net_play.local->send_all(message, layer_flags(delivery));
        sNetGroup* group = net_play_group(audience);
        return group && net_play.local->send_group(*group, message, layer_flags(delivery));
    }

    bool send(const sNetPlayer& player, std::span<const std::byte> message, NetDelivery delivery) override
    {
        sNetPlayerEntry* to = net_play_usable() ? net_find_player(*net_play.session, player.id) : nullptr;
        return to && net_play.local->send(*to, message, layer_flags(delivery));
    }

private:
    mutable std::vector<sNetPlayer> players_;
};

sPlaySession play_session;

}  // namespace

void net_play_open()
{
    net_play = {};
    net_play.open = true;
    net_play.role = NetRole::None;
    net_play.settings.type = NetGameType::Coop;
    net_session = &play_session;
}

void net_play_close()
{
    net_play = {};
    net_play.role = NetRole::None;
    if (net_session == &play_session)
        net_session = nullptr;
}

bool net_play_usable()
{
    return net_play.open && net_play.session && net_play.session->valid() && net_play.local && net_play.local->valid();
}

sNetGroup* net_play_group(NetAudience audience)
{
    const size_t index = static_cast<size_t>(audience);
    sNetGroup* group = index < net_play.groups.size() ? net_play.groups[index] : nullptr;
    return group && group->valid() ? group : nullptr;
}

bool net_play_move_local(NetAudience from, NetAudience to)
{
    sNetGroup* old_group = net_play_group(from);
    sNetGroup* new_group = net_play_group(to);
    if (!net_play_usable() || !new_group)
        return false;
    if (old_group && old_group->has(*net_play.local))
        old_group->remove_player(*net_play.local);
    return new_group->add_player(*net_play.local);
}

u32 net_play_group_count(NetAudience audience)
{
    return static_cast<u32>(std::ranges::distance(net_members(net_play_group(audience))));
}

void net_play_end_join()
{
    if (sNetSessionEntry* joining = std::exchange(net_play.steps.joining, nullptr)) {
        joining->join_cancel();
        joining->release();
    }
    if (net_play.session)
        net_play.session->create_player_cancel();
}

void net_play_flush()
{
    if (!net_play_usable())
        return;
    for (size_t i = 0; i < net_play.groups.size(); ++i) {
        if (sNetGroup* group = net_play_group(static_cast<NetAudience>(i)))
            group->flush(false);
    }
    net_play.session->flush(true);
}

void net_play_send_end_game()
{
    net_send(sNetEndGame{});
    if (net_play_usable())
        net_play.local->flush();
}

bool net_play_publish(bool clear)
{
    if (!net_play_usable())
        return false;
    if (clear)
        return net_play.local->set_data({});
    ByteWriter block;
    block.write<u32>(net_play.state.step);
    block.write<u16>(net_play.state.start_handle);
    return net_play.local->set_data(block.bytes());
}

std::optional<sNetStepState> net_play_read_state(sNetPlayerEntry& player)
{
    u32 size = 0;
    const std::byte* data = player.get_data(&size);
    if (!data || size != NET_STEP_STATE_SIZE)
        return std::nullopt;
    ByteReader reader(std::span(data, size));
    sNetStepState state{};
    state.step = reader.read<u32>();
    state.start_handle = reader.read<u16>();
    return state;
}

bool net_play_data_acceptable(std::span<const std::byte> data)
{
    if (data.size() != NET_STEP_STATE_SIZE)
        return true;
    ByteReader reader(data);
    const u32 step = reader.read<u32>();
    const Handle start_handle = reader.read<u16>();
    const Handle offer =
        std::max<Handle>(net_play.state.start_handle, obj_table_highest_handle() + NET_START_HANDLE_MARGIN);
    return step <= std::min(net_play.steps.index + 1, NET_STEP_RUNNING)
           && start_handle <= offer + NET_START_HANDLE_SPREAD;
}

bool net_play_everybody_at_step()
{
    if (!net_play.session)
        return false;
    for (sNetPlayerEntry* player : net_players(net_play.session)) {
        const std::optional<sNetStepState> state = net_play_read_state(*player);
        if (state && state->step < net_play.state.step)
            return false;
    }
    return true;
}

sNetPlayerEntry* net_play_player_of_object(Handle object)
{
    if (!net_play.session || !object)
        return nullptr;
    for (sNetPlayerEntry* player : net_players(net_play.session)) {
        if (player->object == object)
            return player;
    }
    return nullptr;
}

void net_play_forget_objects()
{
    if (net_play.session) {
        for (sNetPlayerEntry* player : net_players(net_play.session))
            player->object = 0;
    }
    net_map_clear();
    net_play.last_hits.clear();
}

void net_play_note_hit(Handle victim, u32 player_id, Handle attacker)
{
    if (victim)
        net_play.last_hits[victim] = {player_id, attacker, game_state.sim_time};
}
