// The pointer's pictures that the editor plug-in asks for by tool and target: read from the data folder's "Editor"
// folder the first time each is shown, and kept until the editor is left.
#include "Source/Editor/EditorCursors.h"

#include <array>
#include <optional>
#include <span>
#include <string>

#include "Platform/Cursors.h"
#include "Platform/Files.h"
#include "Shared/Editor/Bitmap.h"
#include "Source/Core/Folders.h"

namespace {

struct sCursorPicture {
    const char* file;
    bool arrow;  // its hot spot is the top left; the others' is the middle
};

constexpr int PICTURE_MIDDLE = 16;  // pixels: the pictures are 32 square
constexpr int ARROW_TIP = 1;

// By EditorCursor, less the system's arrow.
constexpr std::array<sCursorPicture, EDITOR_CURSORS> PICTURES = {{{"select_object.bmp", true},
                                                                  {"select_ground.bmp", true},
                                                                  {"move_object.bmp", false},
                                                                  {"move_ground.bmp", false},
                                                                  {"rotate_object.bmp", false},
                                                                  {"rotate_ground.bmp", false},
                                                                  {"rotate_x.bmp", false},
                                                                  {"rotate_y.bmp", false},
                                                                  {"create_object.bmp", false},
                                                                  {"idle_pointer.bmp", true}}};

struct sCursors {
    std::array<sCursor*, EDITOR_CURSORS> made{};
    std::array<bool, EDITOR_CURSORS> tried{};  // a picture that could not be made is not read again
};
sCursors cursors;

sCursor* picture_of(size_t index)
{
    if (!cursors.tried[index]) {
        cursors.tried[index] = true;
        const sCursorPicture& picture = PICTURES[index];
        const std::optional<std::string> file = files_read_all(game_folders.data + "Editor/" + picture.file);
        const std::optional<sBitmap> bitmap =
            file ? bitmap_decode(std::span(reinterpret_cast<const u8*>(file->data()), file->size())) : std::nullopt;
        const int hot = picture.arrow ? ARROW_TIP : PICTURE_MIDDLE;
        if (bitmap)
            cursors.made[index] = cursor_create(bitmap->width, bitmap->height, bitmap->rgba, hot, hot);
    }
    return cursors.made[index];
}

}  // namespace

void editor_cursor_show(EditorCursor cursor)
{
    const auto index = static_cast<size_t>(cursor);
    cursor_show(index >= 1 && index <= EDITOR_CURSORS ? picture_of(index - 1) : nullptr);
}

void editor_cursors_release()
{
    cursor_show(nullptr);
    for (sCursor*& made : cursors.made) {
        cursor_destroy(made);
        made = nullptr;
    }
    cursors.tried = {};
}
