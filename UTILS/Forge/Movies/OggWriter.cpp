// Encodes pictures as Theora and a sound as Vorbis, and weaves both into one Ogg file, the same bytes every time.
#include "UTILS/Forge/Movies/OggWriter.h"

#include <algorithm>
#include <memory>

#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

namespace {

constexpr int PICTURE_SERIAL = 1, SOUND_SERIAL = 2;  // fixed, so that the file is the same every time
constexpr float SOUND_QUALITY = 0.3f;
constexpr int KEYFRAME_SHIFT = 6;

struct sPage {
    double time;
    std::string bytes;
};

std::string page_bytes(const ogg_page& page)
{
    return std::string(reinterpret_cast<const char*>(page.header), page.header_len)
           + std::string(reinterpret_cast<const char*>(page.body), page.body_len);
}

// A studio-range luma or chroma value from colours of 0 to 255.
unsigned char luma_of(int r, int g, int b)
{
    return static_cast<unsigned char>((66 * r + 129 * g + 25 * b + 128) / 256 + 16);
}

unsigned char chroma_of(int a, int b, int c, int d, int e, int f)
{
    return static_cast<unsigned char>(std::clamp((a * d + b * e + c * f + 128) / 256 + 128, 16, 240));
}

}  // namespace

struct OggWriter::sState {
    sMovieSpec spec;
    th_enc_ctx* picture = nullptr;
    ogg_stream_state picture_stream, sound_stream;
    vorbis_info sound_info;
    vorbis_dsp_state sound;
    vorbis_block block;
    std::vector<std::string> first_pages, header_pages;
    std::vector<sPage> picture_pages, sound_pages;
    std::vector<unsigned char> planes[3];

    void flush_into(ogg_stream_state& stream, std::vector<std::string>& pages)
    {
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) > 0)
            pages.push_back(page_bytes(page));
    }

    void drain(ogg_stream_state& stream, std::vector<sPage>& pages, bool sound_times, bool all)
    {
        ogg_page page;
        while (all ? ogg_stream_flush(&stream, &page) > 0 : ogg_stream_pageout(&stream, &page) > 0) {
            const ogg_int64_t granule = ogg_page_granulepos(&page);
            const double earlier = pages.empty() ? 0.0 : pages.back().time;  // a page that ends no packet
            const double time = granule < 0   ? earlier
                                : sound_times ? static_cast<double>(granule) / spec.sample_rate
                                              : th_granule_time(picture, granule);
            pages.push_back({time, page_bytes(page)});
        }
    }

    void start_picture()
    {
        th_info info;
        th_info_init(&info);
        info.frame_width = info.pic_width = static_cast<ogg_uint32_t>(spec.width);
        info.frame_height = info.pic_height = static_cast<ogg_uint32_t>(spec.height);
        info.fps_numerator = spec.frame_rate;
        info.fps_denominator = 1;
        info.aspect_numerator = info.aspect_denominator = 1;
        info.pixel_fmt = TH_PF_420;
        info.quality = spec.quality;
        info.keyframe_granule_shift = KEYFRAME_SHIFT;
        picture = th_encode_alloc(&info);
        th_info_clear(&info);

        th_comment comment;
        th_comment_init(&comment);
        ogg_packet packet;
        for (bool first = true; th_encode_flushheader(picture, &comment, &packet) > 0; first = false) {
            ogg_stream_packetin(&picture_stream, &packet);
            if (first)
                flush_into(picture_stream, first_pages);
        }
        th_comment_clear(&comment);
    }

    void start_sound()
    {
        vorbis_info_init(&sound_info);
        vorbis_encode_init_vbr(&sound_info, 1, static_cast<long>(spec.sample_rate), SOUND_QUALITY);
        vorbis_analysis_init(&sound, &sound_info);
        vorbis_block_init(&sound, &block);
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet identity, comments, books;
        vorbis_analysis_headerout(&sound, &comment, &identity, &comments, &books);
        ogg_stream_packetin(&sound_stream, &identity);
        flush_into(sound_stream, first_pages);
        ogg_stream_packetin(&sound_stream, &comments);
        ogg_stream_packetin(&sound_stream, &books);
        vorbis_comment_clear(&comment);
    }

    void fill_planes(const std::vector<u32>& pixels)
    {
        const int width = spec.width, height = spec.height;
        planes[0].resize(static_cast<size_t>(width) * height);
        planes[1].resize(static_cast<size_t>(width / 2) * (height / 2));
        planes[2].resize(planes[1].size());
        const auto channel = [&](int x, int y, int shift) {
            return static_cast<int>(pixels[y * width + x] >> shift & 0xFF);
        };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                planes[0][y * width + x] = luma_of(channel(x, y, 16), channel(x, y, 8), channel(x, y, 0));
        }
        for (int y = 0; y < height / 2; ++y) {
            for (int x = 0; x < width / 2; ++x) {
                const int r = channel(2 * x, 2 * y, 16), g = channel(2 * x, 2 * y, 8), b = channel(2 * x, 2 * y, 0);
                planes[1][y * (width / 2) + x] = chroma_of(r, g, b, -38, -74, 112);
                planes[2][y * (width / 2) + x] = chroma_of(r, g, b, 112, -94, -18);
            }
        }
    }
};

OggWriter::OggWriter(const sMovieSpec& spec) : state_(std::make_unique<sState>())
{
    sState& s = *state_;
    s.spec = spec;
    ogg_stream_init(&s.picture_stream, PICTURE_SERIAL);
    ogg_stream_init(&s.sound_stream, SOUND_SERIAL);
    s.start_picture();
    s.start_sound();
    // Each stream's first header has a page of its own at the head of the file; the other headers follow.
    s.flush_into(s.picture_stream, s.header_pages);
    s.flush_into(s.sound_stream, s.header_pages);
}

OggWriter::~OggWriter()
{
    sState& s = *state_;
    th_encode_free(s.picture);
    vorbis_block_clear(&s.block);
    vorbis_dsp_clear(&s.sound);
    vorbis_info_clear(&s.sound_info);
    ogg_stream_clear(&s.picture_stream);
    ogg_stream_clear(&s.sound_stream);
}

void OggWriter::add_frame(const std::vector<u32>& pixels, bool last)
{
    sState& s = *state_;
    s.fill_planes(pixels);
    th_ycbcr_buffer buffer;
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        buffer[plane] = {s.spec.width >> shift, s.spec.height >> shift, s.spec.width >> shift, s.planes[plane].data()};
    }
    th_encode_ycbcr_in(s.picture, buffer);
    ogg_packet packet;
    while (th_encode_packetout(s.picture, last, &packet) > 0)
        ogg_stream_packetin(&s.picture_stream, &packet);
    s.drain(s.picture_stream, s.picture_pages, false, last);
}

void OggWriter::add_sound(std::span<const i16> samples)
{
    sState& s = *state_;
    float** buffer = vorbis_analysis_buffer(&s.sound, static_cast<int>(samples.size()));
    std::ranges::transform(samples, buffer[0], [](i16 sample) { return static_cast<float>(sample) / 32768.0f; });
    vorbis_analysis_wrote(&s.sound, static_cast<int>(samples.size()));
    vorbis_analysis_wrote(&s.sound, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&s.sound, &s.block) == 1) {
        vorbis_analysis(&s.block, nullptr);
        vorbis_bitrate_addblock(&s.block);
        while (vorbis_bitrate_flushpacket(&s.sound, &packet))
            ogg_stream_packetin(&s.sound_stream, &packet);
    }
    s.drain(s.sound_stream, s.sound_pages, true, true);
}

std::string OggWriter::finish()
{
    sState& s = *state_;
    std::string file;
    for (const std::string& page : s.first_pages)
        file += page;
    for (const std::string& page : s.header_pages)
        file += page;
    std::vector<sPage> pages = std::move(s.picture_pages);
    pages.insert(pages.end(), s.sound_pages.begin(), s.sound_pages.end());
    std::stable_sort(pages.begin(), pages.end(), [](const sPage& a, const sPage& b) { return a.time < b.time; });
    for (const sPage& page : pages)
        file += page.bytes;
    return file;
}
