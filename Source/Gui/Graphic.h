// `Graphic` names a picture file under the GUI's folder; `Bitmap`, its child, owns the picture, which it loads at the
// first draw of a region that shows it and frees when the screen is left.
#pragma once

#include <string>

#include "Source/Gui/Picture.h"
#include "Source/Gui/Region.h"

constexpr size_t GRAPHIC_FILE_LENGTH = 8;
constexpr size_t GRAPHIC_FOLDER_LENGTH = 32;
constexpr size_t GUI_PATH_LENGTH = 260;

struct sGraphic : sBase {
    FixedText<GUI_NAME_LENGTH> name;
    char* path;         // owned: the folder, then the file name with ".ace"
    sTexture* texture;  // a reference, released with the object
};

struct sGuiBitmap : sGraphic {
    sGuiPicture picture;
    bool load_failed;  // reported once; tried again after the next unload
};

inline Handle form_Graphic = 0;
inline Handle form_Bitmap = 0;
bool graphic_register();
bool bitmap_register();

// Where the picture's file is looked for: from the game's root when the path has a folder, else in the textures'.
std::string graphic_file_name(const sGraphic& graphic);

// The Bitmap of that handle, or null.
sGuiBitmap* bitmap_get(Handle bitmap);
// Loads it at the position, or moves it there when it is loaded. False when it cannot be loaded.
bool bitmap_place(sGuiBitmap& bitmap, sGuiPosition position);
// The region's own Bitmap shows the file at `path` (from the game's root, with its folders) from its next draw; an
// empty path shows nothing. Nothing for a region without a Bitmap.
void region_set_picture(Handle region, std::string_view path);
