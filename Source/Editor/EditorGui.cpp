// What the game lends the editor plug-in's GUI: its triangles drawn over the game's picture just before it is shown,
// their textures, and the nested loop of a blocking dialog, which shows the last picture again and takes the window's
// events.
#include "Source/Editor/EditorGui.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Platform/Events.h"
#include "Platform/Window.h"
#include "SDK/Render/Display/Device.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Frame.h"
#include "Source/Audio/GameSound.h"
#include "Source/Editor/EditorCursors.h"
#include "Source/Editor/EditorEvents.h"

namespace {

struct sGuiState {
    std::vector<sGpuImage*> textures;  // by their number less one; null once freed
    void (*before_swap)(void* context);
    void* context;
    bool wants_pointer, wants_keyboard;
    Ref<sSurface> last_picture;  // the world as the last frame drew it, without the editor's windows
    bool in_dialog;
    bool close_seen;
    std::vector<sGpuVertex> points;  // of the list being drawn
    std::vector<u16> order;          // its indices, each triangle turned clockwise
};
sGuiState gui;

// The picture that a dialog shows under itself: the window holds the dialogs that went before, and the editor's own
// windows, which it draws again as they stand now. It is copied on the device every frame, pixel for pixel rather than
// drawn, and read back only when a dialog opens.
void keep_world_picture()
{
    sSurface* screen = display_back_buffer();
    if (!screen || !device_draws()) {
        gui.last_picture = nullptr;
        return;
    }
    if (!gui.last_picture || gui.last_picture->desc.width != screen->desc.width
        || gui.last_picture->desc.height != screen->desc.height)
        gui.last_picture = display_create(
            {.flags = SURFACE_RENDER_TARGET, .width = screen->desc.width, .height = screen->desc.height});
    if (gui.last_picture)
        gpu_image_copy(surface_target_image(*gui.last_picture), surface_image(*screen));
}

// In the display's own colours, which a mode of 16 bits takes from the device's finer ones.
void settle_world_picture()
{
    if (!gui.last_picture)
        return;
    surface_fetch(*gui.last_picture);
    surface_memory_changed(*gui.last_picture);
}

void run_before_swap()
{
    if (!gui.in_dialog)
        keep_world_picture();
    if (gui.before_swap)
        gui.before_swap(gui.context);
}

void set_before_swap(void (*hook)(void* context), void* context)
{
    gui.before_swap = hook;
    gui.context = context;
    hook_before_present = hook ? run_before_swap : nullptr;
}

void window_size(i32* width, i32* height)
{
    const sSize size = window_picture_size();
    if (width)
        *width = size.width;
    if (height)
        *height = size.height;
}

// Without a device that draws, the texture is only a number, so that the GUI runs all the same.
u32 texture_create(i32 width, i32 height, const u32* rgba)
{
    if (width <= 0 || height <= 0 || !rgba)
        return 0;
    if (!device_draws()) {
        gui.textures.push_back(nullptr);
        return static_cast<u32>(gui.textures.size());
    }
    sGpuImage* image = gpu_image_create(ImageKind::WithAlpha, width, height);
    if (!image)
        return 0;
    std::vector<u32> pixels(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height));
    for (u32& pixel : pixels)
        pixel = editor_gui_colour(pixel);
    gpu_image_write(*image, 0, pixels.data());
    gui.textures.push_back(image);
    return static_cast<u32>(gui.textures.size());
}

void texture_free(u32 texture)
{
    if (texture == 0 || texture > gui.textures.size())
        return;
    gpu_image_destroy(std::exchange(gui.textures[texture - 1], nullptr));
}

sGpuState gui_state(sGpuImage& target, sGpuImage* texture, const sEditorClip& clip)
{
    sGpuState state{};
    state.target = &target;
    state.scissor = {clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top};
    const sStageFormula modulate{StageOp::Modulate, ARG_TEXTURE, ARG_DIFFUSE};
    state.shading.stages[0] =
        texture ? sStageProgram{modulate, modulate}
                : sStageProgram{{StageOp::SelectFirst, ARG_DIFFUSE}, {StageOp::SelectFirst, ARG_DIFFUSE}};
    state.shading.textured[0] = texture != nullptr;
    state.textures[0].image = texture;
    state.textures[0].filter = TextureFilter::Linear;
    state.source_blend = BlendFactor::SourceAlpha;
    state.destination_blend = BlendFactor::InverseSourceAlpha;
    return state;
}

sGpuImage* texture_image(u32 texture)
{
    return texture && texture <= gui.textures.size() ? gui.textures[texture - 1] : nullptr;
}

bool fits(const sEditorDrawCommand& command, const sEditorDrawList& list)
{
    return command.first_vertex <= list.vertices.size() && command.first_index <= list.indices.size()
           && command.index_count <= list.indices.size() - command.first_index;
}

// A command's triangles, from its first vertex on.
void draw_command(sGpuImage& target, const sEditorDrawCommand& command, const sEditorDrawList& list)
{
    const sEditorClip& clip = command.clip;
    if (!fits(command, list) || clip.right <= clip.left || clip.bottom <= clip.top)
        return;
    const std::span<u16> order = std::span(gui.order).subspan(command.first_index, command.index_count);
    editor_gui_wind_clockwise(list.vertices.subspan(command.first_vertex), order);
    const std::span<const sGpuVertex> points = std::span(gui.points).subspan(command.first_vertex);
    gpu_draw(gui_state(target, texture_image(command.texture), clip), Primitive::Triangles,
             {reinterpret_cast<const std::byte*>(points.data()), static_cast<u32>(points.size()), sizeof(sGpuVertex)},
             order);
}

// The list's vertices are put in the device's layout once, for all of its commands.
void draw_list(const sEditorDrawList& list)
{
    sSurface* back_buffer = display_back_buffer();
    if (!back_buffer || !device_draws())
        return;
    gui.points.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const sEditorVertex& v = list.vertices[i];
        gui.points[i] = {v.x - 0.5f, v.y - 0.5f, 0.0f, 1.0f, editor_gui_colour(v.colour), 0, v.u, v.v};
    }
    gui.order.assign(list.indices.begin(), list.indices.end());
    for (const sEditorDrawCommand& command : list.commands)
        draw_command(surface_image(*back_buffer), command, list);
}

void show_last_picture()
{
    sSurface* back_buffer = display_back_buffer();
    if (back_buffer && gui.last_picture)
        surface_copy(*back_buffer, 0, 0, 0, *gui.last_picture, 0);
}

void present()
{
    render_present();
}

bool pump_event(sEditorEvent* out)
{
    while (const std::optional<sWindowEvent> event = window_poll_event()) {
        if (event->kind == EventKind::Close)
            gui.close_seen = true;
        if (out && editor_event_from(*event, *out))
            return true;
    }
    return false;
}

void set_capture(bool pointer, bool keyboard)
{
    gui.wants_pointer = pointer;
    gui.wants_keyboard = keyboard;
}

}  // namespace

void editor_gui_wind_clockwise(std::span<const sEditorVertex> vertices, std::span<u16> indices)
{
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= vertices.size())
            continue;  // which the device leaves out
        const sEditorVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0.0f)
            std::swap(indices[i + 1], indices[i + 2]);
    }
}

void editor_gui_lend(sEditorHost& host)
{
    host.set_before_swap = set_before_swap;
    host.window_size = window_size;
    host.texture_create = texture_create;
    host.texture_free = texture_free;
    host.draw_list = draw_list;
    host.show_last_picture = show_last_picture;
    host.present = present;
    host.pump_event = pump_event;
    host.service_sound = sound_frame_update;
    host.set_capture = set_capture;
}

void editor_gui_dialog_begins()
{
    gui.close_seen = false;
    gui.in_dialog = true;
    if (!gui.last_picture)
        keep_world_picture();  // no frame has been drawn yet
    settle_world_picture();
}

void editor_gui_dialog_ends()
{
    gui.in_dialog = false;
    if (std::exchange(gui.close_seen, false))
        window_inject_event({.kind = EventKind::Close});  // the game quits as it would have
}

bool editor_gui_captures(EditorWants wants)
{
    return wants == EditorWants::Pointer ? gui.wants_pointer : gui.wants_keyboard;
}

void editor_gui_release()
{
    gui.last_picture = nullptr;
    for (sGpuImage*& image : gui.textures)
        gpu_image_destroy(std::exchange(image, nullptr));
    gui.textures.clear();
    set_before_swap(nullptr, nullptr);
    gui.wants_pointer = gui.wants_keyboard = false;
    editor_cursors_release();
}
