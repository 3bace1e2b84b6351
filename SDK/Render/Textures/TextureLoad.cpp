// Loading image files (".ace") as textures and surfaces.
#include "SDK/Render/Textures/TextureLoad.h"

#include "SDK/GEN/Memman/Records.h"
#include "SDK/GEN/Streams/Registry.h"
#include "SDK/Render/Textures/FormatChoice.h"
#include "SDK/Render/Textures/ImageSource.h"

namespace {

// These load flags are surface flags too, three bits further up.
constexpr u32 SURFACE_FLAGS_IN_LOAD_FLAGS = 0x3C0E71;
constexpr u32 SURFACE_FLAGS_SHIFT = 3;

struct sLevelRange {
    i32 first, count;
};

// What a surface needs to be filled again.
struct sLoadRecord {
    std::string path;
    u32 flags;
    sImageHeader header;
    sRect part;
    i32 first_level;
};

struct sLoader {
    bool started = false;
    std::string directory;
    std::vector<sSurface*> surfaces;  // each has a load record
} loader;

bool is_absolute(std::string_view name)
{
    return name.starts_with('\\') || name.substr(std::min<size_t>(1, name.size())).starts_with(":\\");
}

sResourceName resource_name(std::string_view directory, std::string_view name, u32 flags)
{
    if (name.starts_with('\\'))  // from the game's folder
        return {{}, name.substr(1), flags};
    return {directory.empty() && !is_absolute(name) ? loader.directory : directory, name, flags};
}

u32 flags_for_type(TextureType type, u32 flags)
{
    if (type == TextureType::Argb)
        return flags | TEXLOAD_CUT_OUT;
    return type == TextureType::ColourKeyed ? flags | TEXLOAD_KEYED_FORMAT | TEXLOAD_COLOUR_KEY : flags;
}

// The first level is one that still has rows.
sLevelRange levels_in_file(const sImageHeader& header, i32 first_level, i32 level_count)
{
    const auto available = static_cast<i32>(header.level_count());
    const i32 first = std::clamp(first_level, 0, std::min<i32>(available, image_chain_length(header.height)) - 1);
    return {first, level_count == ALL_LEVELS ? available - first : std::clamp(level_count, 1, available - first)};
}

bool fit_to_device(sLevelRange& levels, i32 width)
{
    const sDisplayInfo& device = display_get_info();
    for (; levels.count > 0 && width >> levels.first > device.max_texture_size; --levels.count)
        ++levels.first;
    while (levels.count > 0 && width >> (levels.first + levels.count - 1) < std::max(1, device.min_texture_size))
        --levels.count;
    return levels.count > 0 ? true : fail(ERR_TEXTURE_NO_DISPLAY);
}

// Sets the size and the levels, and answers the first one used.
std::optional<i32> describe_levels(sSurfaceDesc& desc, const sRect& part, sLevelRange levels, u32 flags)
{
    if (!(flags & TEXLOAD_TEXTURE))
        levels.count = 1;
    else if (!fit_to_device(levels, part.width))
        return std::nullopt;
    desc.width = std::max(1, part.width >> levels.first);
    desc.height = std::max(1, part.height >> levels.first);
    desc.levels = levels.count;
    desc.flags = levels.count > 1 ? desc.flags | SURFACE_MIPMAPPED : desc.flags & ~SURFACE_MIPMAPPED;
    return levels.first;
}

bool describe_format(sSurfaceDesc& desc, ImageCode code, u32 flags, const sPixelFormat* wanted)
{
    const auto choice = wanted ? sFormatChoice{wanted, false} : texfmt_choose(code, flags);
    if (!choice)
        return false;
    desc.format = choice->format;
    desc.flags = (flags & SURFACE_FLAGS_IN_LOAD_FLAGS) << SURFACE_FLAGS_SHIFT;
    if (choice->colour_keyed)
        desc.flags |= SURFACE_COLOUR_KEY;
    return true;
}

Ref<sSurface> create_surface(const sSurfaceDesc& desc)
{
    Ref<sSurface> surface = display_create(desc);
    if (surface && (desc.flags & SURFACE_COLOUR_KEY))
        surface_set_colour_key(*surface, 0);
    return surface;
}

bool fill_again(sSurface& surface, void* user)
{
    const auto& record = *static_cast<sLoadRecord*>(user);
    auto source = image_source_open(record.path, record.flags);
    return source && image_source_fill(*source, surface, record.part, record.first_level);
}

void forget(sSurface& surface, void* user)
{
    res_unregister(&surface);
    std::erase(loader.surfaces, &surface);
    mem_delete(static_cast<sLoadRecord*>(user));
}

bool remember(sSurface& surface, const sLoadRecord& record)
{
    surface.desc.user = mem_new<sLoadRecord>(record);
    if (!surface.desc.user)
        return false;
    surface.desc.restore = fill_again;
    surface.desc.release = forget;
    loader.surfaces.push_back(&surface);
    return true;
}

Ref<sSurface> texture_load_file(const sResourceName& name, u32 flags, sLevelRange wanted, const sRect* wanted_part,
                                const sPixelFormat* format)
{
    if (!display_get_mode())
        return fail(ERR_TEXTURE_NO_DISPLAY);
    const std::string path = path_join(name.directory, name.name);
    auto source = image_source_open(path, flags);
    sSurfaceDesc desc;
    if (!source || !describe_format(desc, source->code, flags, format))
        return nullptr;
    const sImageHeader& header = source->file.header;
    const sRect part = wanted_part && image_source_holds(*source, *wanted_part) ? *wanted_part : source->bounds();
    const auto first = describe_levels(desc, part, levels_in_file(header, wanted.first, wanted.count), flags);
    Ref<sSurface> surface = first ? create_surface(desc) : nullptr;
    if (surface && !image_source_fill(*source, *surface, part, *first))
        return fail_file(engine_last_error, path);
    if (!surface || !remember(*surface, {path, flags, header, part, *first}))
        return nullptr;
    return surface;
}

template <class Object, class Load>
Ref<Object> find_or_load(const sResourceName& name, bool shared, Load load)
{
    if (Object* found = shared ? res_find<Object>(name) : nullptr)
        return found;
    Ref<Object> loaded = load();
    return loaded && shared && !res_register(name, loaded.get()) ? nullptr : loaded;
}

Ref<sTexture> wrap(const Ref<sSurface>& surface)
{
    return surface ? texture_create(*surface) : nullptr;
}

bool set_first_level(sSurface& surface, sLoadRecord& record, i32 wanted)
{
    sSurfaceDesc desc = surface.desc;
    const auto first =
        describe_levels(desc, record.part, levels_in_file(record.header, wanted, ALL_LEVELS), record.flags);
    if (!first)
        return false;
    if (*first == record.first_level && desc.levels == surface.desc.levels)
        return true;
    const i32 previous = std::exchange(record.first_level, *first);
    if (surface_set_description(surface, desc))
        return true;
    record.first_level = previous;
    return false;
}

}  // namespace

bool pixconv_init()
{
    if (!std::exchange(loader.started, true))
        loader.directory.clear();
    return true;
}

void pixconv_tidyup()
{
    loader.started = false;
}

Ref<sTexture> texture_load(std::string_view directory, std::string_view name, TextureType type, u32 flags, u32,
                           i32 first_level, i32 level_count)
{
    if (type == TextureType::Invalid)
        return nullptr;
    flags = flags_for_type(type, flags);
    const sResourceName resource = resource_name(directory, name, flags);
    return find_or_load<sTexture>(resource, !(flags & TEXLOAD_UNSHARED), [&] {
        return wrap(texture_load_file(resource, flags, {first_level, level_count}, nullptr, nullptr));
    });
}

Ref<sTexture> texture_load_simple(std::string_view name, TextureType type, u32 flags, u32 stage, i32 first_level,
                                  i32 level_count)
{
    return texture_load({}, name, type, flags, stage, first_level, level_count);
}

Ref<sSurface> texture_load_surface(std::string_view directory, std::string_view name, u32 flags, i32 first_level,
                                   i32 level_count, const sRect* part, const sPixelFormat* format)
{
    // The registry's key could not tell two parts or formats of one file apart.
    const bool shared = !(flags & TEXLOAD_UNSHARED) && !part && !format;
    const sResourceName resource = resource_name(directory, name, flags);
    return find_or_load<sSurface>(resource, shared, [&] {
        return texture_load_file(resource, flags, {first_level, level_count}, part, format);
    });
}

Ref<sSurface> texture_load_by_name(std::string_view name, u32 flags, i32 first_level, i32 level_count,
                                   const sPixelFormat* format)
{
    return texture_load_surface({}, name, flags, first_level, level_count, nullptr, format);
}

Ref<sTexture> texture_create_blank(TextureType type, u32 flags, u32, const sRect& size, i32 first_level)
{
    if (type == TextureType::Invalid || type > TextureType::BumpMap)
        return nullptr;
    if (display_get_info().device_class == DeviceClass::None)
        return fail(ERR_TEXTURE_NO_DISPLAY);
    const ImageCode bump_code = flags & TEXLOAD_ALLOW_BUMP ? ImageCode::Height : ImageCode::HeightWithoutBump;
    const ImageCode code = type == TextureType::Rgb       ? ImageCode::Rgb
                           : type == TextureType::BumpMap ? bump_code
                                                          : ImageCode::Rgba;
    flags = flags_for_type(type, flags);
    sSurfaceDesc desc;
    const i32 first = std::clamp<i32>(first_level, 0, image_chain_length(IMAGE_MAX_SIDE));
    if (!describe_format(desc, code, flags, nullptr) || !describe_levels(desc, size, {first, 1}, flags))
        return nullptr;
    return wrap(create_surface(desc));
}

bool texture_set_detail(i32 keyed_first_level, i32 other_first_level)
{
    for (sSurface* surface : loader.surfaces) {
        auto& record = *static_cast<sLoadRecord*>(surface->desc.user);
        const i32 first = record.flags & TEXLOAD_KEYED_FORMAT ? keyed_first_level : other_first_level;
        const bool mipmapped = (record.header.flags & IMAGE_HAS_MIPS) && (record.flags & TEXLOAD_TEXTURE);
        if (first != DETAIL_UNCHANGED && mipmapped && !set_first_level(*surface, record, first))
            return false;
    }
    texture_preload_all();
    return true;
}

void texture_set_dir(std::string_view path)
{
    loader.directory = std::string(path);
    if (!path.empty() && !loader.directory.ends_with('\\'))
        loader.directory += '\\';
}

std::string_view texture_get_dir()
{
    return loader.directory;
}

std::string texture_file_path(std::string_view directory, std::string_view name)
{
    const sResourceName resolved = resource_name(directory, name, 0);
    return path_join(resolved.directory, resolved.name);
}
