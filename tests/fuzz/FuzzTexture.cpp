// Image files, loaded in each of the ways that choose another converter.
#include <cstdlib>

#include "SDK/Render/Textures/TextureLoad.h"
#include "tests/Support/ImageFiles.h"
#include "tests/fuzz/Support.h"

namespace {

// Rows may all share one offset, so a small file can describe a sound image that takes seconds to fill.
bool is_huge(std::string_view input)
{
    ByteReader header(bytes_of(input));
    header.take(2 * sizeof(u32));
    const u64 width = header.read<u32>(), height = header.read<u32>();
    return width <= IMAGE_MAX_SIDE && height <= IMAGE_MAX_SIDE && width * height > 1 << 18;
}

}  // namespace

std::vector<std::string> fuzz_start()
{
    fileio_init();
    display_select_device({DEVICE_NUL, {MODE_WINDOWED}});
    std::atexit(display_close);
    texture_set_allow_32bit(true);
    std::vector<std::string> seeds = {mip_image(8, 2).encode(), dxt_chain_image().encode()};
    using enum ImageCode;
    for (const ImageCode code : {Indexed8, Height, MaskedIndexed8, MaskedRgb, Rgba})
        seeds.push_back(two_pixel_image(code).encode());
    return seeds;
}

void fuzz_one(std::string_view input)
{
    static const std::string stream_header = stream_write_file("fuzz.ace", {}) ? read_user_file("fuzz.ace") : "";
    if (is_huge(input))
        return;
    write_user_file("fuzz.ace", stream_header + std::string(input));
    const sRect part = {1, 1, 3, 1};
    for (const u32 flags : {TEXLOAD_DEFAULT, TEXLOAD_TEXTURE, TEXLOAD_TEXTURE | TEXLOAD_ALTERNATIVE_CODE}) {
        for (const sRect* wanted : {&part, static_cast<const sRect*>(nullptr)}) {
            if (const Ref<sSurface> surface = texture_load_surface({}, "fuzz.ace", flags, 0, ALL_LEVELS, wanted))
                texture_set_detail(2, 2);
            else if (engine_last_error < ERR_TEXTURE_NO_FILE || engine_last_error > ERR_TEXTURE_NO_DISPLAY)
                std::abort();
        }
    }
}
