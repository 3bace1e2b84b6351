// The layer's frames between machines (docs/formats/network.md): each packet of a link is one frame, and each discovery
// datagram a probe or an answer.
#include "SDK/Network/Frames.h"

#include "SDK/GEN/Base/Bytes.h"

namespace {

using Magic = std::array<std::byte, 4>;
constexpr Magic MAGIC = {std::byte{'Q'}, std::byte{'l'}, std::byte{'m'}, std::byte{'D'}};
constexpr u8 PROBE = 'p', ANSWER = 'a';
constexpr size_t LARGEST_ANSWER = 1400;  // one datagram on any network; the players that do not fit are left out
// The bytes of an answer but its names' characters: its start, the two ids, the port, the player limit, the flags, the
// user words, the length of the name and the number of players; and those of each player: its id and its name's length.
constexpr size_t ANSWER_FIXED = sizeof(MAGIC) + sizeof(u8) + sizeof(u16) + 2 * sizeof(sNetGuid) + sizeof(u16)
                                + 2 * sizeof(u32) + sizeof(sNetAnswer::user) + 2 * sizeof(u8);
constexpr size_t ANSWER_PLAYER_FIXED = sizeof(u32) + sizeof(u8);

// Writes or reads each field, as it was made for; a read checks the limits of what it reads.
class FrameIo {
public:
    FrameIo() = default;
    explicit FrameIo(std::span<const std::byte> bytes) : reader_(bytes) {}

    template <Scalar T>
    void number(T& value)
    {
        if (reader_)
            value = reader_->read<T>();
        else
            writer_.write<T>(value);
    }
    void guid(sNetGuid& guid)
    {
        for (u8& byte : guid.bytes)
            number(byte);
    }
    void words(NetUserWords& words)
    {
        for (u32& word : words)
            number(word);
    }
    void text(std::string& text)
    {
        u8 length = static_cast<u8>(std::min(text.size(), NET_MAX_NAME));
        number(length);
        if (!reader_) {
            writer_.append(bytes_of(std::string_view(text).substr(0, length)));
            return;
        }
        ok_ = ok_ && length <= NET_MAX_NAME;
        text = std::string(text_of(reader_->take(length)));
    }
    // A player's data, with a u16 length; or with `rest`, every byte that is left.
    void blob(std::vector<std::byte>& bytes, bool rest = false)
    {
        if (!reader_) {
            if (!rest)
                writer_.write<u16>(static_cast<u16>(bytes.size()));
            writer_.append(bytes);
            return;
        }
        u16 length = rest ? static_cast<u16>(std::min<size_t>(reader_->remaining(), NET_MAX_MESSAGE + 1)) : 0;
        if (!rest)
            number(length);
        ok_ = ok_ && length <= (rest ? NET_MAX_MESSAGE : NET_MAX_DATA);
        const auto taken = reader_->take(length);
        bytes.assign(taken.begin(), taken.end());
    }

    bool read_whole() const { return reader_ && ok_ && reader_->ok() && reader_->remaining() == 0; }
    std::vector<std::byte> written() const { return {writer_.bytes().begin(), writer_.bytes().end()}; }

private:
    std::optional<ByteReader> reader_;
    ByteWriter writer_;
    bool ok_ = true;
};

void description_fields(FrameIo& io, sNetFrame& frame)
{
    io.number(frame.max_players);
    io.number(frame.flags);
    io.words(frame.user);
    io.text(frame.name);
}

// The frames that join a session and describe it. False for a type that is none of them.
bool session_fields(FrameIo& io, sNetFrame& frame)
{
    switch (frame.type) {
    case NetFrame::Join:
        io.number(frame.version);
        io.guid(frame.application);
        io.guid(frame.instance);
        return true;
    case NetFrame::Welcome:
        io.guid(frame.instance);
        description_fields(io, frame);
        return true;
    case NetFrame::Refused:
        io.number(frame.request);
        io.number(frame.reason);
        return true;
    case NetFrame::Description: description_fields(io, frame); return true;
    case NetFrame::Ready: return true;
    default: return false;
    }
}

// The frames that make, change and end a player. False for a type that is none of them.
bool player_fields(FrameIo& io, sNetFrame& frame)
{
    switch (frame.type) {
    case NetFrame::CreatePlayer:
        io.number(frame.request);
        io.number(frame.flags);
        io.text(frame.name);
        io.blob(frame.data);
        return true;
    case NetFrame::Player:
        io.number(frame.request);
        io.number(frame.id);
        io.number(frame.flags);
        io.text(frame.name);
        io.blob(frame.data);
        return true;
    case NetFrame::PlayerGone: io.number(frame.id); return true;
    case NetFrame::PlayerData:
        io.number(frame.id);
        io.blob(frame.data);
        return true;
    default: return false;
    }
}

// The groups, their members and the messages sent to them. False for a type that is none of them.
bool group_fields(FrameIo& io, sNetFrame& frame)
{
    switch (frame.type) {
    case NetFrame::Group:
        io.number(frame.id);
        io.number(frame.flags);
        io.text(frame.name);
        return true;
    case NetFrame::MemberAdded:
    case NetFrame::MemberRemoved:
        io.number(frame.group);
        io.number(frame.id);
        return true;
    case NetFrame::Message:
        io.number(frame.from);
        io.number(frame.to);
        io.number(frame.group);
        io.blob(frame.data, true);
        return true;
    default: return false;
    }
}

// False for a type that is no frame.
bool frame_fields(FrameIo& io, sNetFrame& frame)
{
    return session_fields(io, frame) || player_fields(io, frame) || group_fields(io, frame);
}

// The start of a probe and of its answer. The values read are checked by the caller.
void discovery_header(FrameIo& io, Magic& magic, u8& kind, u16& version)
{
    for (std::byte& byte : magic)
        io.number(byte);
    io.number(kind);
    io.number(version);
}

// An answer's fields up to its players, whose count follows.
void answer_fields(FrameIo& io, sNetAnswer& answer)
{
    io.guid(answer.application);
    io.guid(answer.instance);
    io.number(answer.port);
    io.number(answer.max_players);
    io.number(answer.flags);
    io.words(answer.user);
    io.text(answer.name);
}

}  // namespace

std::vector<std::byte> net_frame_encode(const sNetFrame& frame)
{
    FrameIo io;
    sNetFrame copy = frame;
    io.number(copy.type);
    frame_fields(io, copy);
    return io.written();
}

std::optional<sNetFrame> net_frame_decode(std::span<const std::byte> bytes)
{
    FrameIo io(bytes);
    sNetFrame frame;
    io.number(frame.type);
    if (!frame_fields(io, frame) || !io.read_whole())
        return std::nullopt;
    if (frame.type == NetFrame::Refused && frame.reason > NetRefusal::Version)
        return std::nullopt;
    return frame;
}

std::span<const std::byte> net_discovery_magic()
{
    return MAGIC;
}

std::vector<std::byte> net_probe_encode(const sNetGuid& application)
{
    FrameIo io;
    sNetGuid id = application;
    Magic magic = MAGIC;
    u16 version = NET_PROTOCOL_VERSION;
    u8 kind = PROBE;
    discovery_header(io, magic, kind, version);
    io.guid(id);
    return io.written();
}

std::vector<std::byte> net_answer_encode(const sNetAnswer& answer)
{
    FrameIo io;
    sNetAnswer copy = answer;
    u16 version = NET_PROTOCOL_VERSION;
    u8 kind = ANSWER;
    size_t size = ANSWER_FIXED + std::min(copy.name.size(), NET_MAX_NAME);
    u8 count = 0;
    while (count < std::min<size_t>(copy.players.size(), NET_MAX_PLAYERS)
           && size + ANSWER_PLAYER_FIXED + std::min(copy.players[count].second.size(), NET_MAX_NAME) <= LARGEST_ANSWER)
        size += ANSWER_PLAYER_FIXED + std::min(copy.players[count++].second.size(), NET_MAX_NAME);
    Magic magic = MAGIC;
    discovery_header(io, magic, kind, version);
    answer_fields(io, copy);
    io.number(count);
    for (u8 i = 0; i < count; ++i) {
        io.number(copy.players[i].first);
        io.text(copy.players[i].second);
    }
    return io.written();
}

std::optional<sNetAnswer> net_answer_decode(std::span<const std::byte> bytes)
{
    FrameIo io(bytes);
    Magic magic{};
    u8 kind = 0;
    u16 version = 0;
    u8 count = 0;
    sNetAnswer answer;
    discovery_header(io, magic, kind, version);
    answer_fields(io, answer);
    io.number(count);
    if (magic != MAGIC || kind != ANSWER || version != NET_PROTOCOL_VERSION || count > NET_MAX_PLAYERS)
        return std::nullopt;
    answer.players.resize(count);
    for (auto& [id, name] : answer.players) {
        io.number(id);
        io.text(name);
    }
    if (!io.read_whole() || answer.max_players > NET_MAX_PLAYERS)
        return std::nullopt;
    return answer;
}
