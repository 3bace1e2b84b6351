// Movies: an Ogg file of one Theora picture stream and perhaps one Vorbis sound stream (docs/formats/movies.md).
#include "Platform/Video.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include "Platform/Files.h"
#include "Platform/VideoPackets.h"

namespace {

constexpr int HEADER_PACKETS = 3;
constexpr u32 OPAQUE = 0xFF000000;

std::span<const unsigned char> bytes_of(const std::string& text)
{
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// Studio-range Y'CbCr of the usual television weights, in 1/256ths.
constexpr int WEIGHT_SHIFT = 8;
constexpr int BLACK_LUMA = 16, NEUTRAL_CHROMA = 128, HALF_STEP = 1 << (WEIGHT_SHIFT - 1);
constexpr int LUMA_WEIGHT = 298, RED_FROM_CR = 409, GREEN_FROM_CB = 100, GREEN_FROM_CR = 208, BLUE_FROM_CB = 516;
constexpr int RED_SHIFT = 16, GREEN_SHIFT = 8;

u32 clamp_channel(int value)
{
    return static_cast<u32>(std::clamp(value >> WEIGHT_SHIFT, 0, int{UINT8_MAX}));
}

u32 rgb_of(int y, int cb, int cr)
{
    const int luma = LUMA_WEIGHT * (y - BLACK_LUMA) + HALF_STEP;
    cb -= NEUTRAL_CHROMA;
    cr -= NEUTRAL_CHROMA;
    return OPAQUE | clamp_channel(luma + RED_FROM_CR * cr) << RED_SHIFT
           | clamp_channel(luma - GREEN_FROM_CB * cb - GREEN_FROM_CR * cr) << GREEN_SHIFT
           | clamp_channel(luma + BLUE_FROM_CB * cb);
}

class TheoraStream {
public:
    TheoraStream(std::span<const unsigned char> data, int serial) : packets_(data, serial)
    {
        th_info_init(&info_);
        th_comment_init(&comment_);
    }
    ~TheoraStream()
    {
        th_decode_free(decoder_);
        th_setup_free(setup_);
        th_comment_clear(&comment_);
        th_info_clear(&info_);
    }

    // Reads the headers; the first picture's packet is decoded at once.
    bool start(std::vector<u32>& first)
    {
        ogg_packet packet;
        int headers = 0;
        while (packets_.next(packet)) {
            const int read = th_decode_headerin(&info_, &comment_, &setup_, &packet);
            if (read > 0) {
                ++headers;
                continue;
            }
            if (read < 0 || headers < HEADER_PACKETS || !(decoder_ = th_decode_alloc(&info_, setup_)))
                return false;
            return decode(packet, first);
        }
        return false;
    }

    bool next(std::vector<u32>& pixels)
    {
        ogg_packet packet;
        return packets_.next(packet) && decode(packet, pixels);
    }

    const th_info& info() const { return info_; }
    bool damaged() const { return damaged_ || packets_.damaged(); }

private:
    bool decode(ogg_packet& packet, std::vector<u32>& pixels)
    {
        const int result = th_decode_packetin(decoder_, &packet, nullptr);
        if (result == TH_DUPFRAME)
            return true;  // the picture stays as it was
        th_ycbcr_buffer planes;
        if (result != 0 || th_decode_ycbcr_out(decoder_, planes) != 0) {
            damaged_ = true;
            return false;
        }
        convert(planes, pixels);
        return true;
    }

    void convert(const th_ycbcr_buffer planes, std::vector<u32>& pixels) const
    {
        const int x_shift = !(info_.pixel_fmt & 1), y_shift = !(info_.pixel_fmt & 2);
        const int width = static_cast<int>(info_.pic_width), height = static_cast<int>(info_.pic_height);
        const int left = static_cast<int>(info_.pic_x), top = static_cast<int>(info_.pic_y);
        pixels.resize(static_cast<size_t>(width) * height);
        for (int row = 0; row < height; ++row) {
            const int y = top + row;
            const unsigned char* luma = planes[0].data + static_cast<ptrdiff_t>(y) * planes[0].stride;
            const unsigned char* cb = planes[1].data + static_cast<ptrdiff_t>(y >> y_shift) * planes[1].stride;
            const unsigned char* cr = planes[2].data + static_cast<ptrdiff_t>(y >> y_shift) * planes[2].stride;
            u32* out = pixels.data() + static_cast<size_t>(row) * width;
            for (int column = 0; column < width; ++column) {
                const int x = left + column;
                out[column] = rgb_of(luma[x], cb[x >> x_shift], cr[x >> x_shift]);
            }
        }
    }

    OggPackets packets_;
    th_info info_;
    th_comment comment_;
    th_setup_info* setup_ = nullptr;
    th_dec_ctx* decoder_ = nullptr;
    bool damaged_ = false;
};

class VorbisStream {
public:
    VorbisStream(std::span<const unsigned char> data, int serial) : packets_(data, serial)
    {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~VorbisStream()
    {
        if (started_) {
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    bool start()
    {
        ogg_packet packet;
        for (int header = 0; header < HEADER_PACKETS; ++header) {
            if (!packets_.next(packet) || vorbis_synthesis_headerin(&info_, &comment_, &packet) != 0)
                return false;
        }
        started_ = vorbis_synthesis_init(&dsp_, &info_) == 0 && vorbis_block_init(&dsp_, &block_) == 0;
        return started_;
    }

    size_t read(std::span<i16> samples)
    {
        size_t filled = 0;
        while (filled < samples.size()) {
            float** channels = nullptr;
            const int ready = vorbis_synthesis_pcmout(&dsp_, &channels);
            if (ready > 0) {
                const size_t taken = std::min(samples.size() - filled, static_cast<size_t>(ready));
                mix_down(channels, samples.subspan(filled, taken));
                vorbis_synthesis_read(&dsp_, static_cast<int>(taken));
                filled += taken;
            } else if (!decode_packet()) {
                break;
            }
        }
        return filled;
    }

    u32 rate() const { return static_cast<u32>(info_.rate); }
    bool damaged() const { return damaged_ || packets_.damaged(); }

private:
    bool decode_packet()
    {
        ogg_packet packet;
        if (!packets_.next(packet))
            return false;
        if (vorbis_synthesis(&block_, &packet) == 0)
            vorbis_synthesis_blockin(&dsp_, &block_);
        else
            damaged_ = true;
        return true;
    }

    void mix_down(float** channels, std::span<i16> samples) const
    {
        const int count = info_.channels;
        for (size_t index = 0; index < samples.size(); ++index) {
            float sum = 0;
            for (int channel = 0; channel < count; ++channel)
                sum += channels[channel][index];
            samples[index] = static_cast<i16>(std::clamp(sum / static_cast<float>(count), -1.0f, 1.0f) * INT16_MAX);
        }
    }

    OggPackets packets_;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    bool started_ = false;
    bool damaged_ = false;
};

class OggVideo final : public Video {
public:
    explicit OggVideo(std::string bytes) : bytes_(std::move(bytes)) {}

    bool start(const sOggStreams& streams)
    {
        picture_.emplace(bytes_of(bytes_), *streams.theora);
        if (!picture_->start(first_))
            return false;
        const th_info& info = picture_->info();
        format_ = {static_cast<i32>(info.pic_width), static_cast<i32>(info.pic_height),
                   static_cast<double>(info.fps_numerator) / std::max(info.fps_denominator, 1u), 0};
        if (streams.vorbis) {
            sound_.emplace(bytes_of(bytes_), *streams.vorbis);
            if (!sound_->start())
                return false;
            format_.sample_rate = sound_->rate();
        }
        return format_.frame_rate > 0 && format_.width > 0 && format_.height > 0;
    }

    const sVideoFormat& format() const override { return format_; }

    bool next_frame(std::vector<u32>& pixels) override
    {
        if (!first_.empty()) {
            pixels = std::exchange(first_, {});
            return true;
        }
        return picture_->next(pixels);
    }

    size_t read_sound(std::span<i16> samples) override { return sound_ ? sound_->read(samples) : 0; }

    bool damaged() const override { return picture_->damaged() || (sound_ && sound_->damaged()); }

private:
    std::string bytes_;
    std::optional<TheoraStream> picture_;
    std::optional<VorbisStream> sound_;
    std::vector<u32> first_;
    sVideoFormat format_{};
};

}  // namespace

std::unique_ptr<Video> video_open(std::string_view name)
{
    std::optional<std::string> bytes = files_read_all(name);
    if (!bytes)
        return nullptr;
    const sOggStreams streams = ogg_find_streams(bytes_of(*bytes));
    if (!streams.theora)
        return nullptr;
    auto video = std::make_unique<OggVideo>(std::move(*bytes));
    return video->start(streams) ? std::move(video) : nullptr;
}
