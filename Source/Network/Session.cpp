// All that the game knows of a network game: whether one is open, of which kind, who plays, and how to reach them.
#include "Source/Network/Session.h"

#include "SDK/GEN/Base/Bytes.h"

NetGameType net_get_game_type()
{
    return net_session && net_session->is_playing() ? net_session->settings().type : NetGameType::None;
}

bool net_is_coop_game()
{
    return net_session && net_session->settings().type == NetGameType::Coop;
}

bool net_is_campaign_game()
{
    return net_session && net_session->settings().type == NetGameType::Campaign;
}

std::optional<sNetGameSettings> net_get_game_settings()
{
    return net_session ? std::optional(net_session->settings()) : std::nullopt;
}

const sNetPlayer* net_find_entry_by_id(u32 player_id)
{
    if (!net_session)
        return nullptr;
    for (const sNetPlayer& player : net_session->players()) {
        if (player.id == player_id)
            return &player;
    }
    return nullptr;
}

bool net_send_text(NetAudience audience, std::string_view text)
{
    if (!net_session || text.empty())
        return false;
    ByteWriter message;
    message.append(bytes_of(text));
    message.write<u8>(0);
    return net_session->send(audience, message.bytes(), NetDelivery::Text);
}
