// Sound files: 16-bit PCM, and mono IMA ADPCM with a header of exactly 60 bytes (docs/formats/wav.md).
#include "SDK/Sound/Wav.h"

#include <vector>

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/Sound/Adpcm.h"
#include "SDK/Sound/WavHeader.h"

namespace {

using HeaderReader = std::optional<sWaveFormat> (*)(sStream&);

constexpr size_t DECODED_BLOCK_SIZE = 1024;

void pcm_decode_block(std::span<const std::byte> block, u32 channels, std::span<i16> samples)
{
    ByteReader reader(block);
    for (i16& sample : samples) {
        i64 sum = 0;
        for (u32 channel = 0; channel < channels; ++channel)
            sum += reader.read<i16>();
        sample = static_cast<i16>(sum / channels);
    }
}

// Decodes a block at a time, from wherever its kind fetches the bytes.
class BlockSource : public sWavSource {
public:
    explicit BlockSource(const sWaveFormat& wave_format) { format = wave_format; }

    size_t read(std::span<i16> samples) override
    {
        size_t done = 0;
        while (done < samples.size() && (!unread_.empty() || decode_next_block())) {
            const size_t count = std::min(unread_.size(), samples.size() - done);
            std::copy_n(unread_.begin(), count, &samples[done]);
            unread_ = unread_.subspan(count);
            done += count;
        }
        return done;
    }

    bool rewind() override
    {
        unread_ = {};
        bytes_done_ = samples_done_ = 0;
        return true;
    }

private:
    // Empty on an error.
    virtual std::span<const std::byte> fetch(size_t offset, size_t size) = 0;

    bool decode_next_block()
    {
        const auto block = fetch(bytes_done_, std::min(format.block_size, format.data_size - bytes_done_));
        const bool is_pcm = format.coding == sWaveFormat::Coding::Pcm;
        const size_t held = is_pcm ? block.size() / sizeof(i16) / format.channels : adpcm_block_samples(block.size());
        decoded_.resize(std::min(held, format.sample_count - samples_done_));
        if (is_pcm)
            pcm_decode_block(block, format.channels, decoded_);
        else
            adpcm_decode_block(block, decoded_);

        bytes_done_ += block.size();
        samples_done_ += decoded_.size();
        unread_ = decoded_;
        return !unread_.empty();
    }

    std::vector<i16> decoded_;
    std::span<const i16> unread_;
    size_t bytes_done_ = 0;
    size_t samples_done_ = 0;
};

class FileSource final : public BlockSource {
public:
    FileSource(const sWaveFormat& wave_format, Ref<sStream> file)
        : BlockSource(wave_format), file_(std::move(file)), data_start_(file_->tell())
    {
    }

    bool rewind() override { return BlockSource::rewind() && file_->seek(data_start_); }

private:
    std::span<const std::byte> fetch(size_t, size_t size) override
    {
        block_.resize(size);
        return file_->read_exact(block_) ? block_ : std::span<std::byte>();
    }

    Ref<sStream> file_;
    u32 data_start_;
    std::vector<std::byte> block_;
};

class MemorySource final : public BlockSource {
public:
    explicit MemorySource(const sWave& wave) : BlockSource(wave.format), data_(wave.data) {}

private:
    std::span<const std::byte> fetch(size_t offset, size_t size) override { return data_.subspan(offset, size); }

    std::span<const std::byte> data_;
};

Ref<sWavSource> open_file_source(std::string_view path, HeaderReader read_header)
{
    Ref<sStream> file = stream_open(path, STREAM_READ);
    const auto format = file ? read_header(*file) : std::nullopt;
    if (!format)
        return fail(ERR_NO_RESULT);
    return make_ref<FileSource>(*format, std::move(file));
}

std::optional<sWave> load_whole(std::string_view path, HeaderReader read_header)
{
    const Ref<sStream> file = stream_open(path, STREAM_READ);
    const auto format = file ? read_header(*file) : std::nullopt;
    HeapArray<std::byte> data;
    if (!format || !data.resize(format->data_size) || !file->read_exact(data))
        return fail(ERR_NO_RESULT);
    return sWave{*format, std::move(data)};
}

}  // namespace

Ref<sWavSource> wav_pcm_source_open(std::string_view path)
{
    return open_file_source(path, wav_read_pcm_header);
}

Ref<sWavSource> wav_adpcm_source_open(std::string_view path)
{
    return open_file_source(path, wav_read_adpcm_header);
}

Ref<sWavSource> wav_memory_source_open(const sWave& wave)
{
    return make_ref<MemorySource>(wave);
}

std::optional<sWave> wav_load_pcm(std::string_view path)
{
    return load_whole(path, wav_read_pcm_header);
}

std::optional<sWave> wav_load_adpcm_compressed(std::string_view path)
{
    return load_whole(path, wav_read_adpcm_header);
}

std::optional<sWave> wav_load_adpcm_decoded(std::string_view path)
{
    const Ref<sWavSource> source = wav_adpcm_source_open(path);
    if (!source)
        return std::nullopt;
    std::vector<i16> samples(source->format.sample_count);
    sWave wave = {{.coding = sWaveFormat::Coding::Pcm,
                   .rate = source->format.rate,
                   .channels = 1,
                   .block_size = DECODED_BLOCK_SIZE,
                   .sample_count = samples.size(),
                   .data_size = samples.size() * sizeof(i16)}};
    if (source->read(samples) != samples.size() || !wave.data.resize(wave.format.data_size))
        return fail(ERR_NO_RESULT);
    for (size_t i = 0; i < samples.size(); ++i)
        store_number<i16>(&wave.data[i * sizeof(i16)], samples[i]);
    return wave;
}
