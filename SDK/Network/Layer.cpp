// The layer's own state, shared by its files: the handler tables, the one connection, the open session's link and what
// waits in it to be dispatched.
#include "SDK/Network/Layer.h"

#include <charconv>
#include <chrono>
#include <random>

#include "Platform/Messages.h"
#include "Platform/Net/Transport.h"

namespace {

constexpr std::string_view CONNECTION_NAME = "UDP network";
constexpr u64 WAIT_SLICE_MS = 20;  // a wait takes in what has come at least this often

thread_local sNetLayer layer;

sNetConfig game_defaults()
{
    sNetConfig config;
    config.search_hosts = {IP_LOOPBACK};  // other instances on this machine
    return config;
}

thread_local bool configured = false;

bool install_connection()
{
    auto* connection = new sNetConnection;
    connection->name = CONNECTION_NAME;
    connection->provider = NET_NETWORK_PROVIDER;
    connection->state = NET_RECORD_VALID;
    layer.connection = connection;
    return true;
}

void free_everything()
{
    if (layer.current)
        layer.current->close();
    net_release_all_sessions();
    if (sNetConnection* connection = std::exchange(layer.connection, nullptr))
        connection->release();
    layer.system.clear();
    layer.messages.clear();
}

NetHandler register_in(std::vector<sNetHandlerEntry>& table, u16 type, u32 size, NetHandler handler)
{
    for (sNetHandlerEntry& entry : table) {
        if (entry.id == type)
            return std::exchange(entry, {type, size, handler}).handler;
    }
    table.push_back({type, size, handler});
    return nullptr;
}

}  // namespace

sNetLayer& net_layer()
{
    if (!configured) {
        layer.config = game_defaults();
        configured = true;
    }
    return layer;
}

bool net_check_started()
{
    return net_layer().started > 0 || fail(ERR_NOT_STARTED);
}

bool net_session_live(const sNetSessionEntry* session)
{
    return session && session->is_open() && net_get_current_session() == session && session->live
           && !session->live->lost;
}

bool net_in_open_session(const sNetSessionEntry* session)
{
    return net_check_started() && (net_session_live(session) || fail(NET_ERR_WRONG_SESSION));
}

u64 net_now_ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

sNetGuid net_application()
{
    return net_layer().application.value_or(sNetGuid{});
}

void net_log(std::string_view text)
{
    message_log(text);
}

sNetGuid net_random_guid()
{
    std::random_device source;
    sNetGuid guid;
    for (u8& byte : guid.bytes)
        byte = static_cast<u8>(source());
    return guid;
}

void net_configure(const sNetConfig& config)
{
    net_layer().config = config;
}

const sNetConfig& net_config()
{
    return net_layer().config;
}

bool net_add_search_address(std::string_view name)
{
    const size_t colon = name.rfind(':');
    const std::optional<u32> host = ip_resolve(name.substr(0, colon));
    if (!host)
        return fail(NET_ERR_NO_CONNECTION);
    sNetConfig& config = net_layer().config;
    if (colon == std::string_view::npos) {
        if (std::ranges::find(config.search_hosts, *host) == config.search_hosts.end())
            config.search_hosts.push_back(*host);
        return true;
    }
    u16 port = 0;
    const std::string_view digits = name.substr(colon + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (error != std::errc{} || end != digits.data() + digits.size() || port == 0)
        return fail(NET_ERR_NO_CONNECTION);
    const sNetAddress address = {*host, port};
    if (std::ranges::find(config.search_addresses, address) == config.search_addresses.end())
        config.search_addresses.push_back(address);
    return true;
}

std::string net_local_address_text()
{
    return ip_text(ip_local_address());
}

bool net_start(const sNetGuid* application)
{
    sNetLayer& state = net_layer();
    if (state.started++ == 0 && !(net_register_layer_handlers() && install_connection())) {
        free_everything();
        state.started = 0;
        return fail(ERR_FAILED);
    }
    if (!application)
        state.application.reset();
    else if (!state.application)
        state.application = *application;
    return true;
}

bool net_tidyup()
{
    sNetLayer& state = net_layer();
    if (state.started == 0)
        return fail(ERR_NOT_STARTED);
    if (state.started == 1) {
        free_everything();
        state.application.reset();
        state.end_hook = nullptr;
        state.data_check = nullptr;
        state.check = nullptr;
    }
    --state.started;
    return true;
}

sNetSessionEntry* net_get_current_session()
{
    return net_layer().started ? net_layer().current : nullptr;
}

bool net_enum_connections(u32)
{
    return net_check_started() && (net_layer().connection || fail(NET_ERR_NO_CONNECTION));
}

sNetConnection* net_next_session(const sNetConnection* previous)
{
    if (!net_check_started() || !net_layer().connection)
        return fail(NET_ERR_NO_CONNECTION);
    return previous ? nullptr : net_layer().connection;
}

sNetConnection* net_find_session(const sNetGuid& provider)
{
    if (!net_check_started())
        return nullptr;
    sNetConnection* connection = net_layer().connection;
    return connection && connection->provider == provider ? connection : fail(NET_ERR_NO_CONNECTION);
}

sNetConnection* net_find_connection(std::string_view name)
{
    if (!net_check_started())
        return nullptr;
    sNetConnection* connection = net_layer().connection;
    const bool named = connection && (name == connection->name || name == NET_DEFAULT_CONNECTION);
    return named ? connection : fail(NET_ERR_NO_CONNECTION);
}

const sNetHandlerEntry* net_find_handler(std::vector<sNetHandlerEntry>& table, u16 id)
{
    const auto found = std::ranges::find(table, id, &sNetHandlerEntry::id);
    if (found == table.end())
        return nullptr;
    std::rotate(table.begin(), found, found + 1);  // the next lookup of it is the quickest
    return &table.front();
}

NetHandler net_register_message(u16 type, u32 size, NetHandler handler)
{
    return register_in(net_layer().messages, type, size, handler);
}

NetHandler net_register_system_handler(u16 event, u32 size, NetHandler handler)
{
    return register_in(net_layer().system, event, size, handler);
}

NetSessionEndHook net_set_session_end_hook(NetSessionEndHook hook)
{
    return std::exchange(net_layer().end_hook, hook);
}

NetDataCheck net_set_data_check(NetDataCheck check)
{
    return std::exchange(net_layer().data_check, check);
}

std::string net_clean_text(std::string_view text)
{
    std::string clean;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F)
            clean += c;
    }
    const size_t first = clean.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return clean.substr(first, clean.find_last_not_of(' ') + 1 - first);
}

void net_release_all_sessions()
{
    if (sNetConnection* connection = net_layer().connection) {
        while (!connection->sessions.empty())
            connection->remove_session(*connection->sessions.back());
    }
}

bool net_wait_until(u64 deadline, sTransport* link)
{
    const u64 now = net_now_ms();
    if (now >= deadline)
        return false;
    if (link)
        transport_wait(*link, static_cast<u32>(std::min(deadline - now, WAIT_SLICE_MS)));
    net_pump();
    return true;
}
