// Players and groups: their data and the groups' members. A change made here is this machine's at once; the host
// tells every other machine, a client tells the host, which tells the rest.
#include "SDK/Network/Layer.h"

namespace {

// The host tells everybody; a client tells the host.
void tell(sNetSessionEntry& session, const sNetFrame& frame)
{
    if (session.is_host())
        net_broadcast(session, frame);
    else
        net_send_frame(session, session.live->host_peer, frame);
}

// A client changes only what is its own.
bool may_change(const sNetSessionEntry& session, const sNetPlayerEntry& player)
{
    return player.valid() && player.session == &session && (player.local || session.is_host());
}

}  // namespace

void sNetPlayerEntry::add_ref()
{
    ++refs;
}

u32 sNetPlayerEntry::release()
{
    if (--refs > 0)
        return refs;
    delete this;
    return 0;
}

const std::byte* sNetPlayerEntry::get_data(u32* size)
{
    if (!net_check_started())
        return nullptr;
    if (!valid() || data.empty())
        return fail(NET_ERR_WRONG_SESSION);
    if (size)
        *size = static_cast<u32>(data.size());
    return data.data();
}

bool sNetPlayerEntry::set_data(std::span<const std::byte> new_data)
{
    if (!net_in_open_session(session))
        return false;
    if (!may_change(*session, *this))
        return fail(NET_ERR_WRONG_SESSION);
    if (new_data.size() > NET_MAX_DATA)
        return fail(NET_ERR_REFUSED);
    data.assign(new_data.begin(), new_data.end());
    tell(*session, {.type = NetFrame::PlayerData, .id = id, .data = data});
    return true;
}

void sNetGroup::add_ref()
{
    ++refs;
}

u32 sNetGroup::release()
{
    if (--refs > 0)
        return refs;
    clear_info();
    net_pack_set(pack, 0);
    delete this;
    return 0;
}

void sNetGroup::clear_info()
{
    for (sNetPlayerEntry* member : std::exchange(members, {}))
        member->release();
    name.clear();
    flags = 0;
    state &= ~(NET_RECORD_VALID | NET_GROUP_TOP);
}

bool sNetGroup::has(const sNetPlayerEntry& player) const
{
    return std::ranges::find(members, &player) != members.end();
}

bool sNetGroup::take_member(sNetPlayerEntry& player, bool first)
{
    if (has(player))
        return false;
    members.insert(first ? members.begin() : members.end(), &player);
    player.add_ref();
    return true;
}

bool sNetGroup::drop_member(sNetPlayerEntry& player)
{
    if (!has(player))
        return false;
    std::erase(members, &player);
    player.release();
    return true;
}

bool sNetGroup::add_player(sNetPlayerEntry& player)
{
    if (!net_in_open_session(session))
        return false;
    if (!valid() || !may_change(*session, player))
        return fail(NET_ERR_ADD_TO_GROUP);
    if (!take_member(player))
        return fail(NET_ERR_REFUSED);
    tell(*session, {.type = NetFrame::MemberAdded, .id = player.id, .group = id});
    return true;
}

bool sNetGroup::remove_player(sNetPlayerEntry& player)
{
    if (!net_in_open_session(session))
        return false;
    if (!has(player))
        return fail(NET_ERR_REFUSED);
    if (!may_change(*session, player))
        return fail(NET_ERR_REMOVE_FROM_GROUP);
    tell(*session, {.type = NetFrame::MemberRemoved, .id = player.id, .group = id});
    drop_member(player);
    return true;
}

sNetPlayerEntry* sNetGroup::next_player(const sNetPlayerEntry* previous)
{
    return net_next_in(members, previous);
}
