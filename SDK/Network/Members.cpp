// Players and groups: their data and the groups' members. A change made here is this machine's at once; the host
// tells every other machine, a client tells the host, which tells the rest.
#include "SDK/Network/Layer.h"

namespace {

// Of the open session, current, and not lost.
bool in_open_session(sNetSessionEntry* session)
{
    if (!net_check_started())
        return false;
    return (session && session->is_open() && net_layer().current == session && session->live && !session->live->lost)
           || fail(NET_ERR_WRONG_SESSION);
}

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

bool sNetPlayerEntry::read_info()
{
    if (!net_check_started())
        return false;
    if (!session || !session->valid())
        return fail(NET_ERR_WRONG_SESSION);
    state |= NET_RECORD_VALID;
    return true;
}

void sNetPlayerEntry::clear_info()
{
    name.clear();
    data.clear();
    flags = 0;
    state &= ~NET_RECORD_VALID;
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
    if (!in_open_session(session))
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

bool sNetGroup::read_info()
{
    if (!net_check_started())
        return false;
    if (!session || !session->valid())
        return fail(NET_ERR_WRONG_SESSION);
    state |= NET_RECORD_VALID | NET_GROUP_TOP;
    return true;
}

void sNetGroup::clear_info()
{
    for (sNetPlayerEntry* member : std::exchange(members, {}))
        member->release();
    name.clear();
    flags = 0;
    state &= ~(NET_RECORD_VALID | NET_GROUP_TOP);
}

const std::byte* sNetGroup::get_data(u32*)
{
    return fail(NET_ERR_NOT_OFFERED);
}

bool sNetGroup::set_data(std::span<const std::byte>)
{
    return fail(NET_ERR_NOT_OFFERED);
}

sNetGroup* sNetGroup::create_group(std::string_view, u32, std::span<const std::byte>)
{
    return fail(NET_ERR_NOT_OFFERED);
}

bool sNetGroup::add_group(sNetGroup&)
{
    return fail(NET_ERR_NOT_OFFERED);
}

bool sNetGroup::remove_group(sNetGroup&)
{
    return fail(NET_ERR_NOT_OFFERED);
}

bool sNetGroup::has(const sNetPlayerEntry& player) const
{
    return std::ranges::find(members, &player) != members.end();
}

bool sNetGroup::add_player(sNetPlayerEntry& player)
{
    if (!in_open_session(session))
        return false;
    if (!valid() || !may_change(*session, player))
        return fail(NET_ERR_ADD_TO_GROUP);
    if (has(player))
        return fail(NET_ERR_REFUSED);
    members.insert(members.begin(), &player);
    player.add_ref();
    tell(*session, {.type = NetFrame::MemberAdded, .id = player.id, .group = id});
    return true;
}

bool sNetGroup::remove_player(sNetPlayerEntry& player)
{
    if (!in_open_session(session))
        return false;
    if (!has(player))
        return fail(NET_ERR_REFUSED);
    if (!may_change(*session, player))
        return fail(NET_ERR_REMOVE_FROM_GROUP);
    std::erase(members, &player);
    tell(*session, {.type = NetFrame::MemberRemoved, .id = player.id, .group = id});
    player.release();
    return true;
}

sNetPlayerEntry* sNetGroup::next_player(const sNetPlayerEntry* previous)
{
    return net_next_in(members, previous);
}

sNetGroup* sNetGroup::next_group(const sNetGroup*)
{
    return nullptr;
}

bool sNetGroup::receive(sNetPlayerEntry* sender, u32* counter, uintptr_t extra)
{
    if (!in_open_session(session))
        return false;
    const std::vector<sNetPlayerEntry*> everyone = members;
    return std::ranges::all_of(
        everyone, [&](sNetPlayerEntry* member) { return !member->local || member->receive(sender, counter, extra); });
}
