// A session's lists, its close and its release.
#include "Platform/Net/Transport.h"
#include "SDK/Network/Layer.h"

sNetSessionEntry::sNetSessionEntry() = default;
sNetSessionEntry::~sNetSessionEntry() = default;

sNetPlayerEntry* net_find_player(sNetSessionEntry& session, u32 id)
{
    const auto found = std::ranges::find(session.players, id, &sNetPlayerEntry::id);
    return found == session.players.end() || id == 0 ? nullptr : *found;
}

sNetGroup* net_find_group(sNetSessionEntry& session, u32 id)
{
    const auto found = std::ranges::find(session.groups, id, &sNetGroup::id);
    return found == session.groups.end() || id == 0 ? nullptr : *found;
}

sNetPlayerEntry* net_add_player(sNetSessionEntry& session, u32 id, std::string_view name, u32 flags,
                                std::span<const std::byte> data, bool local)
{
    auto* player = new sNetPlayerEntry;
    player->id = id;
    player->name = net_clean_text(name.substr(0, NET_MAX_NAME));
    player->flags = flags;
    player->data.assign(data.begin(), data.end());
    player->local = local;
    player->state = NET_RECORD_VALID;
    player->session = &session;
    session.add_player_to_list(*player);
    player->release();  // the list's reference alone keeps it
    return player;
}

namespace {

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string net_unique_name(const sNetSessionEntry& session, std::string_view name)
{
    const auto taken = [&](std::string_view wanted) {
        return std::ranges::any_of(session.players, [&](const sNetPlayerEntry* player) {
            return std::ranges::equal(player->name, wanted, {}, upper, upper);
        });
    };
    std::string unique(name.substr(0, NET_MAX_NAME));
    for (u32 number = 2; taken(unique); ++number) {
        const std::string suffix = " " + std::to_string(number);
        unique = std::string(name.substr(0, NET_MAX_NAME - suffix.size())) + suffix;
    }
    return unique;
}

sNetGroup* net_add_group(sNetSessionEntry& session, u32 id, std::string_view name, u32 flags)
{
    auto* group = new sNetGroup;
    group->id = id;
    group->name = net_clean_text(name.substr(0, NET_MAX_NAME));
    group->flags = flags;
    group->state = NET_RECORD_VALID | NET_GROUP_TOP;
    group->session = &session;
    net_pack_set(group->pack, NET_PACK_ON);
    session.add_group_to_list(*group);
    group->release();  // the list's reference alone keeps it
    return group;
}

void net_drop_player(sNetSessionEntry& session, sNetPlayerEntry& player)
{
    for (sNetGroup* group : session.groups)
        group->drop_member(player);
    session.remove_player_from_list(player);
}

void net_drop_group(sNetSessionEntry& session, sNetGroup& group)
{
    group.clear_info();
    session.remove_group_from_list(group);
}

void net_drop_all(sNetSessionEntry& session)
{
    while (!session.groups.empty())
        net_drop_group(session, *session.groups.back());
    while (!session.players.empty())
        net_drop_player(session, *session.players.back());
}

void sNetSessionEntry::add_ref()
{
    ++refs;
}

u32 sNetSessionEntry::release()
{
    if (--refs > 0)
        return refs;
    ++refs;  // closing takes and gives back references of its own
    if (is_open())
        close();
    join_cancel();
    forget_players();
    net_pack_set(pack, 0);
    if (connection) {
        if (std::ranges::find(connection->sessions, this) != connection->sessions.end())
            std::erase(connection->sessions, this);
        std::exchange(connection, nullptr)->release();
    }
    delete this;
    return 0;
}

bool sNetSessionEntry::enum_players()
{
    if (!net_check_started())
        return false;
    sNetSessionEntry* current = net_layer().current;
    if (current && current != this)
        return fail(NET_ERR_WRONG_SESSION);
    net_pump();
    if (!valid())
        return fail(ERR_FAILED);
    std::ranges::stable_sort(players, {}, &sNetPlayerEntry::name);
    std::ranges::stable_sort(groups, {}, &sNetGroup::name);
    return true;
}

bool sNetSessionEntry::forget_players()
{
    net_drop_all(*this);
    return true;
}

sNetPlayerEntry* sNetSessionEntry::next_player(const sNetPlayerEntry* previous)
{
    return net_next_in(players, previous);
}

sNetGroup* sNetSessionEntry::next_group(const sNetGroup* previous)
{
    return net_next_in(groups, previous);
}

bool sNetSessionEntry::close()
{
    if (!net_check_started())
        return false;
    if (!is_open() || net_layer().current != this)
        return fail(NET_ERR_WRONG_SESSION);
    const NetHold hold(this);  // the connection's list may hold the last other reference
    forget_players();
    net_layer().current = nullptr;
    std::unique_ptr<sNetLive> ended = std::move(live);
    if (ended->own_link)
        transport_close(ended->link);
    else if (ended->host_peer)
        transport_drop(*ended->link, ended->host_peer);
    const bool hosted = is_host();
    state &= ~(NET_SESSION_OPEN | NET_SESSION_HOST);
    if (hosted && connection)
        connection->remove_session(*this);  // nobody can find it now
    return true;
}

bool sNetSessionEntry::get_user_words(NetUserWords& out) const
{
    if (!net_check_started())
        return false;
    if (!valid())
        return fail(NET_ERR_WRONG_SESSION);
    out = desc.user;
    return true;
}

bool sNetSessionEntry::add_player_to_list(sNetPlayerEntry& player)
{
    if (std::ranges::find(players, &player) != players.end())
        return false;
    players.push_back(&player);
    player.add_ref();
    desc.current_players = static_cast<u32>(players.size());
    return true;
}

bool sNetSessionEntry::add_group_to_list(sNetGroup& group)
{
    if (std::ranges::find(groups, &group) != groups.end())
        return false;
    groups.push_back(&group);
    group.add_ref();
    return true;
}

bool sNetSessionEntry::remove_player_from_list(sNetPlayerEntry& player)
{
    if (std::ranges::find(players, &player) == players.end())
        return false;
    std::erase(players, &player);
    desc.current_players = static_cast<u32>(players.size());
    player.state &= ~NET_RECORD_VALID;
    player.session = nullptr;
    player.release();
    return true;
}

bool sNetSessionEntry::remove_group_from_list(sNetGroup& group)
{
    if (std::ranges::find(groups, &group) == groups.end())
        return false;
    std::erase(groups, &group);
    group.state &= ~NET_RECORD_VALID;
    group.session = nullptr;
    group.release();
    return true;
}

sNetPlayerEntry* sNetSessionEntry::find_local_player()
{
    const auto found = std::ranges::find_if(players, [](const sNetPlayerEntry* p) { return p->valid() && p->local; });
    return found == players.end() ? nullptr : *found;
}
