// The game's services that the editor plug-in is lent in its start-up record: its settings file, the files of the
// game's and the user's folders, the clock, the message log and the trace.
#include "Source/Editor/EditorHost.h"

#include <cstring>
#include <string>

#include "Platform/Clock.h"
#include "Platform/Files.h"
#include "Platform/Messages.h"
#include "Platform/Window.h"
#include "Source/Core/Reports.h"
#include "Source/Editor/EditorCursors.h"
#include "Source/Editor/EditorGui.h"
#include "Source/Editor/EditorIni.h"

namespace {

bool host_ini_read(const char* section, const char* key, char* buffer, u32 size)
{
    if (!section || !key || !buffer || size == 0)
        return false;
    const std::optional<std::string> value = editor_ini_read(section, key);
    const size_t length = value ? std::min<size_t>(value->size(), size - 1) : 0;
    std::memcpy(buffer, value ? value->data() : "", length);
    buffer[length] = '\0';
    return length > 0;
}

bool host_ini_write(const char* section, const char* key, const char* value)
{
    return section && key && value && editor_ini_write(section, key, value);
}

// The folders first, then the files: "*.mis" lists those ending in ".mis"; null or "*" lists them all.
bool host_list_folder(const char* folder, const char* pattern, std::vector<sEditorFileEntry>* out)
{
    if (!folder || !out || !files_normalise(folder))
        return false;
    std::string_view extension = pattern ? pattern : "";
    if (extension.starts_with("*"))
        extension.remove_prefix(1);
    out->clear();
    const auto add = [&](const std::string& name, bool is_folder) {
        sEditorFileEntry& entry = out->emplace_back();
        entry.name = name;
        entry.folder = is_folder;
    };
    for (const std::string& name : files_list_subfolders(folder))
        add(name, true);
    for (const std::string& name : files_list(folder, extension))
        add(name, false);
    return true;
}

bool host_read_file(const char* path, std::vector<u8>* out)
{
    if (!path || !out)
        return false;
    const std::optional<std::string> bytes = files_read_all(path);
    if (!bytes)
        return false;
    out->assign(bytes->begin(), bytes->end());
    return true;
}

double host_seconds()
{
    return static_cast<double>(clock_read()) / static_cast<double>(clock_frequency());
}

bool host_window_position(i32* x, i32* y)
{
    int left = 0, top = 0;
    if (!x || !y || !window_position(left, top))
        return false;
    *x = left;
    *y = top;
    return true;
}

void host_log(const char* text)
{
    if (text)
        message_log(text);
}

void host_trace(const char* text)
{
    if (text)
        world_log("{}", text);
}

sEditorHost make_host()
{
    sEditorHost host{};
    host.revision = EDITOR_HOST_REVISION;
    host.size = sizeof host;
    host.ini_read = host_ini_read;
    host.ini_write = host_ini_write;
    host.list_folder = host_list_folder;
    host.read_file = host_read_file;
    host.seconds = host_seconds;
    host.set_cursor = editor_cursor_show;
    host.window_position = host_window_position;
    host.move_window = window_move;
    host.log = host_log;
    host.trace = host_trace;
    editor_gui_lend(host);
    return host;
}

}  // namespace

const sEditorHost& editor_host()
{
    static const sEditorHost host = make_host();
    return host;
}
