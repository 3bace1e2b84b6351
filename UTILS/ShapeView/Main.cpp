// ShapeView draws built shapes through the engine into a picture file, for whoever is modelling them.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Platform/Files.h"
#include "Platform/Messages.h"
#include "Platform/Programs.h"
#include "SDK/Engine/Engine.h"
#include "SDK/GEN/Memman/Memman.h"
#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Surface.h"
#include "SDK/Render/Shaders/Shaders.h"
#include "SDK/Render/Textures/TextureLoad.h"
#include "UTILS/Forge/Image/PictureFiles.h"
#include "UTILS/ShapeView/Studio.h"

namespace {

constexpr size_t HEAP_SIZE = 120 << 20;

// The engine's console writes its files into the user's folder. The build runs ShapeView beside the game's folder,
// which must hold only what ships, so each run has a user's folder of its own, gone when it ends.
class ScratchFolder {
public:
    ScratchFolder() { std::filesystem::create_directories(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_ =
        std::filesystem::temp_directory_path() / ("shapeview-" + std::to_string(program_id()));
};

bool open_studio(const std::string& area)
{
    if (!display_select_device({DEVICE_HAL, {MODE_WINDOWED, STUDIO_WIDTH, STUDIO_HEIGHT, 32}})
        || !shader_load_file("default.fbk"))
        return false;
    shader_load_finish();
    paths_set_shape_dirs("shapes/" + area, "shapes");
    texture_set_dir("shapes/" + area + "/Texture");
    return true;
}

Image take_picture()
{
    const sBitmap bitmap = surface_copy_to_bitmap(*display_back_buffer());
    return image_generate(bitmap.width, bitmap.height, [&](int x, int y) { return rgba_from_colour(bitmap.at(x, y)); });
}

// Only once the engine has stopped, or its console would leave its files in the caller's folder.
bool save_picture(const Image& image, const std::string& path)
{
    files_use_plain_paths();
    return files_write_all(path, png_encode(image));
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<sViewOptions> options = view_options_parse({argv + 1, argv + argc});
    if (!options) {
        message_log(SHAPE_VIEW_USAGE);
        return 1;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    const ScratchFolder user;
    files_set_folders(files_game_folder() + "/../game", user.path());

    mem_init();
    mem_create_heap(nullptr, HEAP_SIZE);
    std::optional<Image> picture;
    if (sdk_init() && open_studio(options->area) && studio_draw(*options))
        picture = take_picture();
    display_close();
    sdk_tidyup();
    mem_tidyup();

    const bool done = picture && save_picture(*picture, options->picture);
    if (!done)
        message_log("No picture was made");
    return done ? 0 : 1;
}
