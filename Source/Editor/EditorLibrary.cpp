// The editor plug-in as the game holds it: loaded by its full path, its version and interface stamp checked, its six
// functions bound, started with the game's start-up record; and tidied and really unloaded again.
#include "Source/Editor/EditorLibrary.h"

#include <fmt/core.h>

#include "Platform/Library.h"

namespace {

sEditorLibrary loaded;

bool refuse(sLibrary* module, ErrorCode code, std::string& why, std::string reason)
{
    why = std::move(reason);
    std::string ignored;
    library_close(module, ignored);
    loaded = {};
    return fail(code);
}

template <class Fn>
bool bind(sLibrary* module, const char* name, Fn& slot)
{
    slot = reinterpret_cast<Fn>(library_symbol(module, name));
    return slot != nullptr;
}

bool bind_all(sLibrary* module, std::string& missing)
{
    const char* const* name = EDITOR_EXPORTS;
    const bool all = (bind(module, name[0], loaded.init) || (missing = name[0], false))
                     && (bind(module, name[1], loaded.tidyup) || (missing = name[1], false))
                     && (bind(module, name[2], loaded.update) || (missing = name[2], false))
                     && (bind(module, name[3], loaded.window) || (missing = name[3], false))
                     && (bind(module, name[4], loaded.win_messages) || (missing = name[4], false))
                     && (bind(module, name[5], loaded.is_editor_window) || (missing = name[5], false));
    return all;
}

std::string version_text(const u16 (&product)[4])
{
    return fmt::format("{}.{}.{}.{}", product[0], product[1], product[2], product[3]);
}

}  // namespace

const sEditorLibrary& editor_library()
{
    return loaded;
}

void editor_game_version(u16 (&product)[4])
{
    const sEditorVersion here = editor_version_here();
    for (size_t i = 0; i < 4; ++i)
        product[i] = here.product[i];
}

bool editor_load_library(std::string_view path, const sEditorInit& init, std::string& why)
{
    if (loaded.module) {
        why = "the editor is loaded already";
        return fail(ERR_EDITOR_LOADED);
    }
    loaded = {};
    sLibrary* module = library_open(path, why);
    if (!module)
        return fail(ERR_NO_RESULT);

    const auto* version = static_cast<const sEditorVersion*>(library_symbol(module, EDITOR_VERSION_SYMBOL));
    if (!version)
        return refuse(module, ERR_NO_RESULT, why, "it has no version record");
    u16 game[4];
    editor_game_version(game);
    if (!editor_version_accepted(game, version->product))
        return refuse(module, ERR_NO_RESULT, why,
                      fmt::format("its version {} is older than the game's {}", version_text(version->product),
                                  version_text(game)));
    if (!(version->stamp == editor_stamp()))
        return refuse(module, ERR_NO_RESULT, why, "it was built against another interface");

    std::string missing;
    if (!bind_all(module, missing))
        return refuse(module, ERR_NO_RESULT, why, fmt::format("it lacks the function {}", missing));

    loaded.module = module;
    loaded.path = path;
    if (!loaded.init(init))
        return refuse(module, ERR_FAILED, why, "it could not start");
    return true;
}

bool editor_unload_library(std::string& why)
{
    if (!loaded.module) {
        why = "no editor is loaded";
        return fail(ERR_NOT_STARTED);
    }
    if (!loaded.tidyup()) {
        why = "it could not tidy up";
        return fail(ERR_FAILED);
    }
    sLibrary* module = loaded.module;
    const std::string path = loaded.path;
    loaded = {};
    if (!library_close(module, why)) {
        loaded.module = module;
        loaded.path = path;
        return fail(ERR_NO_RESULT);
    }
    return true;
}
