// The display: choosing a device, opening a mode on it, and what that device can do.
#include "SDK/Render/Display/Display.h"

#include "Platform/Window.h"
#include "SDK/GEN/Shell/Activity.h"
#include "SDK/GEN/Shell/AppWindow.h"
#include "SDK/Render/Display/Device.h"
#include "SDK/Render/Display/Frame.h"

namespace {

constexpr size_t NOMINAL_VIDEO_MEMORY = size_t{1} << 30;

struct sModeFormats {
    u32 bits;
    PixelId colour, depth;
};

constexpr sModeFormats MODE_FORMATS[] = {{16, PixelId::R5G6B5, PixelId::Depth16},
                                         {24, PixelId::R8G8B8, PixelId::Depth24},
                                         {32, PixelId::X8R8G8B8, PixelId::Depth32}};

struct sDisplay {
    sDisplayInfo info;
    std::optional<sDisplayMode> mode;
    Ref<sSurface> back_buffer, depth_buffer;
} display;

bool display_try_device(DeviceClass device_class)
{
    if (device_class == DeviceClass::Hardware && !gpu_start())
        return false;
    display.info = describe_device(device_class);
    return true;
}

bool choose_device(u32 devices)
{
    if (devices & (DEVICE_HAL | DEVICE_HEL | DEVICE_REF) && display_try_device(DeviceClass::Hardware))
        return true;
    if (devices & DEVICE_NUL && display_try_device(DeviceClass::Null))
        return true;
    return fail(ERR_DEVICE_UNUSABLE);
}

bool display_create_surfaces(sDisplayMode& mode)
{
    const auto* formats = std::ranges::find(MODE_FORMATS, mode.bits, &sModeFormats::bits);
    if (formats == std::end(MODE_FORMATS) || std::min(mode.width, mode.height) < 1
        || std::max(mode.width, mode.height) > display.info.max_texture_size)
        return fail(ERR_UNSUPPORTED_MODE);
    if (!mode.depth_format || mode.depth_format->kind != PixelKind::Depth)
        mode.depth_format = &pixfmt_get(formats->depth);
    display.back_buffer =
        display_create({SURFACE_RENDER_TARGET, mode.width, mode.height, &pixfmt_get(formats->colour)});
    display.depth_buffer = display_create({SURFACE_DEPTH_BUFFER, mode.width, mode.height, mode.depth_format});
    if (!display.back_buffer || !display.depth_buffer)
        return fail(ERR_NO_BACK_BUFFER);
    return true;
}

void fill_mode_defaults(sDisplayMode& mode)
{
    constexpr u32 WINDOW_KINDS = MODE_WINDOWED | MODE_FULL_SCREEN;
    constexpr u32 BUFFER_COUNTS = MODE_SINGLE_BUFFER | MODE_DOUBLE_BUFFER | MODE_TRIPLE_BUFFER;
    constexpr u32 MEMORY_KINDS = MODE_VIDEO_MEMORY | MODE_SYSTEM_MEMORY;
    if (!(mode.flags & WINDOW_KINDS))
        mode.flags |= MODE_FULL_SCREEN;
    if (!(mode.flags & BUFFER_COUNTS))
        mode.flags |= MODE_DOUBLE_BUFFER;
    if (!(mode.flags & MEMORY_KINDS))
        mode.flags |= display.info.device_class == DeviceClass::Null ? MODE_SYSTEM_MEMORY : MODE_VIDEO_MEMORY;
    mode.flags &= ~MODE_ANTIALIAS;
}

void fit_window(const sDisplayMode& mode)
{
    const bool full_screen = !(mode.flags & MODE_WINDOWED);
    if (mode.flags & MODE_KEEP_WINDOW)
        window_set_picture_size({mode.width, mode.height});
    else if (full_screen || window_is_full_screen())
        app_window_set_full_screen(full_screen, mode.width, mode.height);
    else
        app_window_set_client_size(mode.width, mode.height);
}

void close_device()
{
    display_shutdown();
    surfaces_evict_all();
    display.info = {};
}

}  // namespace

bool display_select_device(const sDeviceRequest& request)
{
    sDisplayMode mode = request.mode;
    mode.depth_format = nullptr;
    const u32 devices = request.devices;
    close_device();
    if (choose_device(devices) && display_set_mode(mode))
        return true;
    close_device();
    return false;
}

bool display_set_mode(const sDisplayMode& request)
{
    if (display.info.device_class == DeviceClass::None)
        return fail(ERR_NOT_STARTED);
    sDisplayMode mode = request;
    fill_mode_defaults(mode);
    const bool reopen = display.mode.has_value();
    display_shutdown();
    if (!display_create_surfaces(mode)) {
        display_shutdown();
        return false;
    }
    display.mode = mode;
    viewport_reset_full();
    render_set_target(display_back_buffer(), display_depth_buffer());
    render_clear(CLEAR_DEPTH, display.back_buffer->bounds());
    rstate_init_device(reopen);
    fit_window(mode);
    return true;
}

void display_shutdown()
{
    rstate_unbind_textures();
    render_set_target(nullptr);
    display.back_buffer = nullptr;
    display.depth_buffer = nullptr;
    display.mode.reset();
}

void display_close()
{
    close_device();
    render_set_view(nullptr);
    app_set_cursor_mode(false);  // a closed display holds the screen no longer
}

const sDisplayInfo& display_get_info()
{
    return display.info;
}

const sDisplayMode* display_get_mode()
{
    return display.mode ? &*display.mode : nullptr;
}

const sPixelFormat* display_pixel_format()
{
    return display.back_buffer ? display.back_buffer->desc.format : nullptr;
}

sSurface* display_back_buffer()
{
    return display.back_buffer.get();
}

sSurface* display_depth_buffer()
{
    return display.depth_buffer.get();
}

sVideoMemory display_get_video_memory()
{
    if (display.info.device_class == DeviceClass::None)
        return {};
    return {NOMINAL_VIDEO_MEMORY, NOMINAL_VIDEO_MEMORY - std::min(surfaces_total_bytes(), NOMINAL_VIDEO_MEMORY)};
}
