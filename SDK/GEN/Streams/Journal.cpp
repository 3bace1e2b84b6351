// The replay journal: whatever makes a run differ from the next, recorded frame by frame on numbered channels and read
// back to play the same run again.
#include "SDK/GEN/Streams/Journal.h"

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Streams/Stream.h"

namespace {

constexpr auto BIG = std::endian::big;

// The top bits of a length's first byte say how many bytes it takes.
constexpr u8 LENGTH_CONTINUES = 0x80;
constexpr u8 FRAME_LENGTH_LONG = 0x40;
constexpr u32 MAX_SHORT_LENGTH = 0x7F;
constexpr u32 MAX_MEDIUM_FRAME = 0x3FFF;
constexpr u32 MAX_FRAME = 0x3FFFFFFF;

constexpr std::byte RECORD_CONSUMED{0x80};  // set in the channel byte of a record that was read

struct sJournal {
    ReplayState state = ReplayState::Idle;
    sStream* stream = nullptr;  // no Ref: a process may end while it records, after its heap has gone
    u32 largest_frame = 0;

    ByteWriter recorded;  // the body of the current frame

    std::vector<std::byte> frame;
    size_t first_unconsumed = 0;
};

sJournal journal;

void go_idle()
{
    vtbl_release(journal.stream);
    journal = {};
}

void write_short_length(ByteWriter& out, u32 length)
{
    if (length <= MAX_SHORT_LENGTH)
        out.write<u8>(static_cast<u8>(length));
    else
        out.write<u16>(static_cast<u16>(LENGTH_CONTINUES << 8 | length), BIG);
}

bool write_largest_frame()
{
    ByteWriter word;
    word.write<u32>(journal.largest_frame, BIG);
    return journal.stream->seek(0) && journal.stream->write(word.bytes());
}

bool write_frame()
{
    const ByteWriter body = std::exchange(journal.recorded, {});
    const u32 length = static_cast<u32>(body.size());
    journal.largest_frame = std::max(journal.largest_frame, length);

    ByteWriter header;
    if (length <= MAX_MEDIUM_FRAME)
        write_short_length(header, length);
    else
        header.write<u32>(~MAX_FRAME | length, BIG);
    return (journal.stream->write(header.bytes()) && journal.stream->write(body.bytes())) || fail(ERR_NO_RESULT);
}

std::optional<u32> read_frame_length()
{
    if (journal.stream->tell() == journal.stream->length())
        return fail(REPLAY_ERR_END);
    std::array<std::byte, sizeof(u32)> bytes;
    if (!journal.stream->read_exact(std::span(bytes).first(1)))
        return fail(ERR_NO_RESULT);
    const u8 first = load_number<u8>(bytes.data());
    if (!(first & LENGTH_CONTINUES))
        return first;
    const bool is_long = first & FRAME_LENGTH_LONG;
    if (!journal.stream->read_exact(std::span(bytes).subspan(1, is_long ? 3 : 1)))
        return fail(ERR_NO_RESULT);
    return is_long ? load_number<u32>(bytes.data(), BIG) & MAX_FRAME
                   : load_number<u16>(bytes.data(), BIG) & MAX_MEDIUM_FRAME;
}

// When it fails, the frame is empty.
bool read_frame()
{
    journal.frame.clear();
    journal.first_unconsumed = 0;
    const std::optional<u32> length = read_frame_length();
    if (!length)
        return false;
    if (*length > journal.largest_frame)
        return fail(ERR_FAILED);
    journal.frame.resize(*length);
    if (journal.stream->read_exact(journal.frame))
        return true;
    journal.frame.clear();
    return fail(ERR_NO_RESULT);
}

bool read_largest_frame()
{
    if (!read_be_u32(*journal.stream, journal.largest_frame) || journal.largest_frame == 0)
        return fail(ERR_NO_RESULT);
    return journal.largest_frame <= journal.stream->length() || fail(ERR_FAILED);
}

// The data of the record whose channel byte is at this place in the frame.
std::optional<std::span<const std::byte>> record_data(size_t place)
{
    ByteReader reader{std::span{journal.frame}.subspan(place + 1)};
    u32 length = reader.read<u8>();
    if (length & LENGTH_CONTINUES)
        length = (length & MAX_SHORT_LENGTH) << 8 | reader.read<u8>();
    const auto data = reader.take(length);
    if (!reader.ok())
        return fail(ERR_FAILED);
    return data;
}

bool open_journal(std::string_view path, u32 mode, ReplayState state)
{
    if (journal.state != ReplayState::Idle)
        return fail(REPLAY_ERR_STATE);
    journal.stream = stream_open(path, mode).detach();
    if (journal.stream)
        journal.state = state;
    return journal.stream != nullptr;
}

}  // namespace

ReplayState replay_state()
{
    return journal.state;
}

bool replay_record_start(std::string_view path)
{
    if (!open_journal(path, STREAM_WRITE, ReplayState::Recording))
        return false;
    if (write_largest_frame())
        return true;
    go_idle();
    return fail(ERR_NO_RESULT);
}

bool replay_write_record(u32 channel, std::span<const std::byte> data)
{
    if (journal.state != ReplayState::Recording)
        return fail(REPLAY_ERR_STATE);
    if (data.empty() || data.size() > REPLAY_MAX_RECORD || channel > REPLAY_MAX_CHANNEL)
        return fail(ERR_NO_RESULT);
    journal.recorded.write<u8>(static_cast<u8>(channel));
    write_short_length(journal.recorded, static_cast<u32>(data.size()));
    journal.recorded.append(data);
    return true;
}

std::optional<u32> replay_record_stop()
{
    if (journal.state != ReplayState::Recording)
        return fail(REPLAY_ERR_STATE);
    const bool written = write_frame() && write_largest_frame() && journal.stream->close();
    const u32 total = journal.stream->length();
    go_idle();
    return written ? std::optional(total) : std::nullopt;
}

bool replay_play_start(std::string_view path)
{
    if (!open_journal(path, STREAM_READ, ReplayState::Playing))
        return false;
    if (read_largest_frame() && read_frame())
        return true;
    go_idle();
    return false;
}

std::optional<std::span<const std::byte>> replay_read_record(u32 channel)
{
    if (journal.state != ReplayState::Playing)
        return fail(REPLAY_ERR_STATE);
    for (size_t place = journal.first_unconsumed; place < journal.frame.size();) {
        const auto data = record_data(place);
        if (!data)
            return std::nullopt;
        std::byte& tag = journal.frame[place];
        const bool wanted = channel <= REPLAY_MAX_CHANNEL && std::to_integer<u32>(tag) == channel;
        if (wanted)
            tag |= RECORD_CONSUMED;
        const size_t next = static_cast<size_t>(data->data() - journal.frame.data()) + data->size();
        if (place == journal.first_unconsumed && (tag & RECORD_CONSUMED) == RECORD_CONSUMED)
            journal.first_unconsumed = next;
        if (wanted)
            return data;
        place = next;
    }
    return fail(ERR_NO_RESULT);
}

bool replay_play_stop()
{
    if (journal.state != ReplayState::Playing)
        return fail(REPLAY_ERR_STATE);
    go_idle();
    return true;
}

bool replay_frame_end()
{
    switch (journal.state) {
    case ReplayState::Recording: return write_frame();
    case ReplayState::Playing: return read_frame();
    default: return true;
    }
}
