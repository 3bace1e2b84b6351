// The headers of sound files.
#include "SDK/Sound/WavHeader.h"

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/Sound/Adpcm.h"

namespace {

constexpr size_t RIFF_HEADER_SIZE = 12;
constexpr size_t CHUNK_HEADER_SIZE = 8;
constexpr size_t PCM_FORMAT_SIZE = 16;
constexpr size_t ADPCM_FORMAT_SIZE = 20;
constexpr size_t ADPCM_HEADER_SIZE = 60;
constexpr size_t PCM_FRAMES_PER_BLOCK = 512;

struct sFormatChunk {
    u16 channels;
    u32 rate;
    u16 bits;
};

bool take_tag(ByteReader& header, std::string_view tag)
{
    return text_of(header.take(tag.size())) == tag;
}

bool take_riff_header(ByteReader& header)
{
    const bool is_riff = take_tag(header, "RIFF");
    header.read<u32>();  // the size, which writers often get wrong
    return is_riff && take_tag(header, "WAVE");
}

sFormatChunk take_format(ByteReader& header)
{
    sFormatChunk format;
    header.read<u16>();  // the format's tag
    format.channels = header.read<u16>();
    format.rate = header.read<u32>();
    header.take(sizeof(u32) + sizeof(u16));  // bytes a second and a block, which follow from the rest
    format.bits = header.read<u16>();
    return format;
}

// The size of the first chunk with that tag, with the stream at its contents.
std::optional<u32> find_chunk(sStream& file, std::string_view tag)
{
    std::array<std::byte, CHUNK_HEADER_SIZE> bytes;
    for (i64 next = RIFF_HEADER_SIZE; file.seek(next) && file.read_exact(bytes);) {
        ByteReader header(bytes);
        const bool found = take_tag(header, tag);
        const u32 size = header.read<u32>();
        if (found)
            return size <= file.length() - file.tell() ? std::optional(size) : std::nullopt;
        next = i64{file.tell()} + size + size % 2;
    }
    return std::nullopt;
}

}  // namespace

std::optional<sWaveFormat> wav_read_pcm_header(sStream& file)
{
    std::array<std::byte, RIFF_HEADER_SIZE> riff_bytes;
    std::array<std::byte, PCM_FORMAT_SIZE> format_bytes;
    ByteReader riff(riff_bytes), format_chunk(format_bytes);
    if (!file.read_exact(riff_bytes) || !take_riff_header(riff) || find_chunk(file, "fmt ") < PCM_FORMAT_SIZE
        || !file.read_exact(format_bytes))
        return fail(ERR_NO_RESULT);

    const sFormatChunk format = take_format(format_chunk);
    const auto data_size = find_chunk(file, "data");
    if (!data_size || format.bits != 16 || format.channels == 0 || format.rate == 0)
        return fail(ERR_NO_RESULT);

    const size_t frame_size = format.channels * sizeof(i16);
    return sWaveFormat{.coding = sWaveFormat::Coding::Pcm,
                       .rate = format.rate,
                       .channels = format.channels,
                       .block_size = frame_size * PCM_FRAMES_PER_BLOCK,
                       .sample_count = *data_size / frame_size,
                       .data_size = *data_size};
}

std::optional<sWaveFormat> wav_read_adpcm_header(sStream& file)
{
    std::array<std::byte, ADPCM_HEADER_SIZE> bytes;
    ByteReader header(bytes);
    if (!file.read_exact(bytes) || !take_riff_header(header) || !take_tag(header, "fmt ")
        || header.read<u32>() != ADPCM_FORMAT_SIZE)
        return fail(ERR_NO_RESULT);

    const sFormatChunk format = take_format(header);
    header.read<u16>();  // the size of what follows in this chunk
    const u16 samples_per_block = header.read<u16>();
    const bool has_fact = take_tag(header, "fact") && header.read<u32>() == sizeof(u32);
    const u32 stated_samples = header.read<u32>();
    const bool has_data = take_tag(header, "data");
    const u32 data_size = header.read<u32>();
    if (!has_fact || !has_data || format.channels != 1 || format.bits != 4 || format.rate == 0 || samples_per_block == 0
        || data_size > file.length() - file.tell())
        return fail(ERR_NO_RESULT);

    const size_t block_size = adpcm_block_size(samples_per_block);
    const size_t held_samples =
        data_size / block_size * adpcm_block_samples(block_size) + adpcm_block_samples(data_size % block_size);
    return sWaveFormat{.coding = sWaveFormat::Coding::Adpcm,
                       .rate = format.rate,
                       .channels = 1,
                       .block_size = block_size,
                       .sample_count = std::min<size_t>(stated_samples, held_samples),
                       .data_size = data_size};
}
