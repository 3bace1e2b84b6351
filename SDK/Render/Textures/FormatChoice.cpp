// Which of the device's formats an image of a given code is loaded into.
#include "SDK/Render/Textures/FormatChoice.h"

#include "SDK/GEN/Shell/DisplayOptions.h"
#include "SDK/Render/Textures/TextureLoad.h"

namespace {

const sPixelFormat* device_format(PixelKind kind, u32 bits)
{
    for (const PixelId id : display_get_info().texture_formats) {
        const sPixelFormat& format = pixfmt_get(id);
        if (format.kind == kind && format.bits == bits)
            return &format;
    }
    return nullptr;
}

sFormatChoice opaque(u32 bits)
{
    return {device_format(PixelKind::Opaque, bits), false};
}

sFormatChoice with_mask(u32 flags)
{
    const sPixelFormat* format = device_format(PixelKind::OneBitAlpha, 16);
    return format || !(flags & TEXLOAD_CUT_OUT) ? sFormatChoice{format, false} : sFormatChoice{opaque(16).format, true};
}

sFormatChoice for_indexed(ImageCode code, u32 flags)
{
    const bool masked = code >= ImageCode::MaskedIndexed1;
    if (flags & TEXLOAD_NO_PALETTE)
        return masked ? with_mask(flags) : opaque(16);
    const u32 step =
        static_cast<u32>(code) - static_cast<u32>(masked ? ImageCode::MaskedIndexed1 : ImageCode::Indexed1);
    return {device_format(PixelKind::Paletted, 1u << step), masked};
}

sFormatChoice for_rgb(ImageCode code, u32 flags)
{
    const bool wide = display_options.allow_32bit_textures && !(flags & TEXLOAD_16_BITS) && opaque(32).format
                      && device_format(PixelKind::Alpha, 32);
    const u32 makes_opaque =
        TEXLOAD_KEYED_FORMAT | (code == ImageCode::Rgba ? TEXLOAD_IGNORE_ALPHA : TEXLOAD_IGNORE_MASK);
    if (code < ImageCode::MaskedRgb || (flags & makes_opaque))
        return opaque(wide ? 32 : 16);
    if (wide)
        return {device_format(PixelKind::Alpha, 32), false};
    const sPixelFormat* with_alpha = code == ImageCode::Rgba ? device_format(PixelKind::Alpha, 16) : nullptr;
    return with_alpha ? sFormatChoice{with_alpha, false} : with_mask(flags);
}

sFormatChoice for_code(ImageCode code, u32 flags)
{
    const auto among = [&](ImageCode first, ImageCode last) { return code >= first && code <= last; };
    if (flags & TEXLOAD_DISPLAY_FORMAT)
        return {display_pixel_format(), false};
    if (among(ImageCode::Indexed1, ImageCode::Indexed8) || among(ImageCode::MaskedIndexed1, ImageCode::MaskedIndexed8))
        return for_indexed(code, flags);
    if (among(ImageCode::Rgb, ImageCode::Rgba))
        return for_rgb(code, flags);
    if (code == ImageCode::Height && (flags & TEXLOAD_ALLOW_BUMP))
        return {device_format(PixelKind::Bump, 16), false};
    return {};
}

}  // namespace

std::optional<sFormatChoice> texfmt_choose(ImageCode code, u32 load_flags)
{
    const sFormatChoice choice = for_code(code, load_flags);
    if (!choice.format)
        return fail(ERR_TEXTURE_BAD_FORMAT);
    return choice;
}

void texture_set_allow_32bit(bool allowed)
{
    display_options.allow_32bit_textures = allowed;
}
