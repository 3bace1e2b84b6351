// The shared texture record, which the texture loader hands out and the render-state cache binds.
#include "SDK/Render/Display/Texture.h"

#include <utility>

#include "SDK/GEN/Streams/Registry.h"
#include "SDK/Render/Display/Device.h"
#include "SDK/Render/Display/Frame.h"

namespace {

sList<sTexture*>* texture_list;

}  // namespace

sTexture::sTexture(sSurface& pixels) : surface(&pixels), frame_stamp(render_frame_number() - 1) {}

sTexture::~sTexture()
{
    res_unregister(this);
    rstate_forget_texture(*this);
    list_remove_node(listed);
}

bool texture_class_init()
{
    if (!texture_list)
        texture_list = list_create<sTexture*>();
    return texture_list != nullptr;
}

void texture_list_tidyup()
{
    if (!texture_list)
        return;
    for (sTexture* texture : *texture_list)
        texture->listed = nullptr;
    list_destroy(std::exchange(texture_list, nullptr));
}

bool texture_class_started()
{
    return texture_list != nullptr;
}

Ref<sTexture> texture_create(sSurface& surface)
{
    if (!texture_list)
        return fail(ERR_NOT_STARTED);
    Ref<sTexture> texture = make_ref<sTexture>(surface);
    if (texture && !(texture->listed = list_append(*texture_list, texture.get())))
        return fail(ERR_OUT_OF_MEMORY);
    return texture;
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
    if (!texture_list)
        return;
    for (sTexture* texture : *texture_list) {
        if (texture->in_use)
            texture_touch(*texture);
    }
}

size_t texture_count()
{
    return texture_list ? list_count(*texture_list) : 0;
}
