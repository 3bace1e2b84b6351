// `Graphic` names a picture file under the GUI's folder; `Bitmap`, its child, owns the picture, which it loads at the
// first draw of a region that shows it and frees when the screen is left.
#include "Source/Gui/Graphic.h"

#include "Source/Core/Folders.h"
#include "Source/Gui/GuiText.h"
#include "Source/Gui/Region.h"
#include "Source/World/Loading.h"
#include "Source/World/WorldSymbols.h"

namespace {

constexpr std::string_view PICTURE_EXTENSION = ".ace";

struct sGraphicNames {
    FixedText<GRAPHIC_FILE_LENGTH> file;
    FixedText<GRAPHIC_FOLDER_LENGTH> folder;
};

void read_keyword(sGraphic& graphic, sGraphicNames& names, sTokenFile& file, TokenId id)
{
    if (id == KR_Graphic_File && !read_value(file, names.file))
        app_error_box("Graphic load error - error in Graphic file name read");
    else if (id == KR_Graphic_Name && !read_gui_object_name(file, graphic.handle, graphic.name))
        app_error_box("Graphic load error - error in Graphic name read");
    else if (id == KR_Graphic_Subpath && !read_value(file, names.folder))
        app_error_box("Graphic load error - error in Graphic sub-directory name read");
}

bool graphic_load(sGraphic& graphic, sTokenFile& file)
{
    sGraphicNames names{};
    read_form_blocks(graphic, file, "Graphic", [&](TokenId id) { read_keyword(graphic, names, file, id); });
    const std::string name = std::string(names.file.view()) + std::string(PICTURE_EXTENSION);
    const std::string path =
        names.folder.empty() ? name : game_folders.gui + std::string(names.folder.view()) + "\\" + name;
    gui_text_replace(graphic.path, std::string_view(path).substr(0, GUI_PATH_LENGTH));
    return true;
}

void graphic_destroy(sGraphic& graphic)
{
    gui_text_free(graphic.path);
    if (!graphic.name.empty() && world_find_object(graphic.name) == graphic.handle)
        world_symbol_remove(graphic.name);
    vtbl_release(std::exchange(graphic.texture, nullptr));
    form_send(graphic, form_Base, MSG_DESTROY);
}

bool bitmap_load(sGuiBitmap& bitmap, sTokenFile& file)
{
    read_form_blocks(bitmap, file, "Bitmap", [](TokenId) {});
    return true;
}

void bitmap_unload(sGuiBitmap& bitmap)
{
    gui_picture_free(bitmap.picture);
    bitmap.load_failed = false;
}

void bitmap_destroy(sGuiBitmap& bitmap)
{
    gui_picture_free(bitmap.picture);
    form_send(bitmap, form_Graphic, MSG_DESTROY);
}

// A file that failed once is not tried again on every draw.
bool bitmap_picture_load(sGuiBitmap& bitmap, sGuiPosition position)
{
    if (bitmap.load_failed || !bitmap.path)
        return false;
    bitmap.load_failed = !gui_picture_load(bitmap.picture, {}, graphic_file_name(bitmap), position);
    return !bitmap.load_failed;
}

}  // namespace

std::string graphic_file_name(const sGraphic& graphic)
{
    const std::string_view path = graphic.path ? graphic.path : "";
    return path.find('\\') == std::string_view::npos ? std::string(path) : "\\" + std::string(path);
}

sGuiBitmap* bitmap_get(Handle bitmap)
{
    return obj_as<sGuiBitmap>(bitmap, form_Bitmap);
}

bool bitmap_place(sGuiBitmap& bitmap, sGuiPosition position)
{
    if (!bitmap.picture.loaded)
        return bitmap_picture_load(bitmap, position);
    gui_picture_move(bitmap.picture, position);
    return true;
}

void region_set_picture(Handle region, std::string_view path)
{
    const sRegion* shown = obj_as<sRegion>(region, form_Region);
    sGuiBitmap* bitmap = shown ? bitmap_get(shown->surface) : nullptr;
    if (!bitmap)
        return;
    gui_picture_free(bitmap->picture);
    bitmap->load_failed = false;
    if (path.empty())
        gui_text_free(bitmap->path);
    else
        gui_text_replace(bitmap->path, path.substr(0, GUI_PATH_LENGTH));
}

void region_draw_surface(Handle surface, i32 x, i32 y)
{
    sGuiBitmap* bitmap = bitmap_get(surface);
    if (bitmap && bitmap_place(*bitmap, {static_cast<float>(x), static_cast<float>(y)}))
        gui_picture_draw(bitmap->picture);
}

bool graphic_register()
{
    return base_register()
           && form_define<sGraphic>(form_Graphic, "Graphic", form_Base,
                                    {method<graphic_load>(MSG_LOAD), method<graphic_destroy>(MSG_DESTROY)});
}

bool bitmap_register()
{
    return graphic_register()
           && form_define<sGuiBitmap>(form_Bitmap, "Bitmap", form_Graphic,
                                      {method<bitmap_load>(MSG_LOAD), method<bitmap_unload>(MSG_BITMAP_UNLOAD),
                                       method<bitmap_destroy>(MSG_DESTROY)});
}
