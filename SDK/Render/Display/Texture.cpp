#include "SDK/Render/Display/Texture.h"

#include <unordered_set>

#include "SDK/GEN/Streams/Registry.h"
#include "SDK/Render/Display/Device.h"
#include "SDK/Render/Display/Frame.h"

namespace {

std::unordered_set<sTexture*> live_textures;

}  // namespace

sTexture::sTexture(sSurface& pixels) : surface(&pixels), frame_stamp(render_frame_number() - 1)
{
    live_textures.insert(this);
}

sTexture::~sTexture()
{
    res_unregister(this);
    rstate_forget_texture(*this);
    live_textures.erase(this);
}

Ref<sTexture> texture_create(sSurface& surface)
{
    return make_ref<sTexture>(surface);
}

void texture_touch(sTexture& texture)
{
    texture.in_use = true;
    if (device_draws())
        surface_image(*texture.surface);
}

void texture_untouch(sTexture& texture)
{
    texture.in_use = false;
}

void texture_preload_all()
{
    for (sTexture* texture : live_textures) {
        if (texture->in_use)
            texture_touch(*texture);
    }
}
