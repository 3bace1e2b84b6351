// The GPU's images: made, filled, read back, bound as a target and destroyed.
#include "Platform/Gpu/Backend.h"

namespace {

u64 last_serial = 0;

void allocate_level(ImageKind kind, i32 level, i32 width, i32 height)
{
    if (kind == ImageKind::Depth) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, level, kind == ImageKind::Opaque ? GL_RGB8 : GL_RGBA8, width, height, 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
}

}  // namespace

i32 gpu_max_image_size()
{
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

sGpuImage* gpu_image_create(ImageKind kind, i32 width, i32 height, i32 levels)
{
    batch_images_changed();
    auto* image = new sGpuImage{width, height, levels, ++last_serial};
    glGenTextures(1, &image->texture);
    glBindTexture(GL_TEXTURE_2D, image->texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    for (i32 level = 0; level < levels; ++level)
        allocate_level(kind, level, level_size(width, level), level_size(height, level));
    return image;
}

void gpu_image_destroy(sGpuImage* image)
{
    if (!image)
        return;
    batch_flush();
    batch_images_changed();
    glDeleteFramebuffers(1, &image->framebuffer);
    glDeleteTextures(1, &image->texture);
    delete image;
}

void gpu_image_write(sGpuImage& image, i32 level, const u32* pixels)
{
    batch_flush();
    batch_images_changed();
    glBindTexture(GL_TEXTURE_2D, image.texture);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, level_size(image.width, level), level_size(image.height, level),
                    GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
}

void gpu_image_read(sGpuImage& image, u32* pixels)
{
    batch_flush();
    image_bind_as_target(image, nullptr);
    glReadPixels(0, 0, image.width, image.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
}

void gpu_image_copy(sGpuImage& target, sGpuImage& source)
{
    batch_flush();
    batch_images_changed();
    image_bind_as_target(source, nullptr);
    const GLuint read = source.framebuffer;
    image_bind_as_target(target, nullptr);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
    glScissor(0, 0, target.width, target.height);
    glBlitFramebuffer(0, 0, source.width, source.height, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

float gpu_read_depth(sGpuImage& target, sGpuImage& depth_buffer, i32 x, i32 y)
{
    batch_flush();
    image_bind_as_target(target, &depth_buffer);
    GLfloat depth = 1.0f;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return depth;
}

void image_bind_as_target(sGpuImage& image, const sGpuImage* depth_buffer)
{
    const bool first_time = image.framebuffer == 0;
    if (first_time)
        glGenFramebuffers(1, &image.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, image.framebuffer);
    if (first_time)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.texture, 0);
    if (depth_buffer && depth_buffer->serial != image.attached_depth) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_buffer->texture, 0);
        image.attached_depth = depth_buffer->serial;
    }
}
