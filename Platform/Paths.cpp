// Where a name lies on disk.
#include "Platform/Paths.h"

#include <cstdlib>

#include "Platform/Files.h"
#include "Platform/Text.h"

namespace fs = std::filesystem;

namespace {

struct sFolders {
    std::string game;
    std::string user;
    bool plain_paths = false;
};

fs::path from_environment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path default_user_folder()
{
    if (fs::path chosen = from_environment("QUELM_USER_DIR"); !chosen.empty())
        return chosen;
    const fs::path data_home = from_environment("XDG_DATA_HOME");
    return (data_home.empty() ? from_environment("HOME") / ".local/share" : data_home) / "quelm";
}

sFolders& folders()
{
    std::error_code ignored;
    static sFolders chosen = {fs::read_symlink("/proc/self/exe", ignored).parent_path(), default_user_folder()};
    return chosen;
}

bool is_there(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// Of several spellings the exact one wins, then the first in byte order, so that the choice is always the same.
fs::path find_entry(const fs::path& folder, const std::string& name)
{
    if (is_there(folder / name))
        return folder / name;
    fs::path found;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (equal_nocase(entry->path().filename().native(), name) && (found.empty() || entry->path() < found))
            found = entry->path();
    }
    return found.empty() ? folder / name : found;
}

fs::path resolve(const fs::path& root, const fs::path& name)
{
    if (is_there(root / name))
        return root / name;
    fs::path path = root;
    for (const fs::path& step : name)
        path = find_entry(path, step);
    return path;
}

}  // namespace

std::optional<std::string> files_normalise(std::string_view name)
{
    if (name.find('\0') != name.npos)
        return std::nullopt;
    if (folders().plain_paths)
        return std::string(name);

    std::string slashed(name);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const fs::path path = fs::path(slashed).lexically_normal();
    if (path.is_absolute() || (!path.empty() && *path.begin() == ".."))
        return std::nullopt;
    return path == "." ? "" : path.string();
}

std::vector<fs::path> paths_to_read(std::string_view name)
{
    const auto normal = files_normalise(name);
    if (!normal)
        return {};
    std::vector<fs::path> paths = {*normal};
    if (!folders().plain_paths)
        paths = {resolve(folders().user, *normal), resolve(folders().game, *normal)};
    std::erase_if(paths, [](const fs::path& path) { return !is_there(path); });
    return paths;
}

std::optional<fs::path> path_to_write(std::string_view name)
{
    const auto normal = files_normalise(name);
    if (!normal || normal->empty())
        return std::nullopt;
    return folders().plain_paths ? fs::path(*normal) : resolve(folders().user, *normal);
}

const std::string& files_game_folder()
{
    return folders().game;
}

void files_set_folders(std::string game, std::string user)
{
    folders() = {std::move(game), std::move(user)};
}

void files_use_plain_paths()
{
    folders().plain_paths = true;
}
