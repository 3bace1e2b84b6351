// Where tests, fuzzers and benchmarks run: no display, no sound card, no dialogs, and an empty user folder.
#include "tests/Support/Sandbox.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

#include "Platform/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr int SIGNALLED = 128;

fs::path user_folder;

// Where this process makes its sandboxes: the temporary folder as it found it, before it pointed TMPDIR at one.
const fs::path& temporary_folder()
{
    static const fs::path folder = fs::temp_directory_path();
    return folder;
}

}  // namespace

void sandbox_enter(const std::string& game_folder)
{
    std::string folder = temporary_folder() / "quelm-test-XXXXXX";
    if (!mkdtemp(folder.data()))
        std::abort();
    user_folder = folder;
    files_set_folders(game_folder, folder);

    setenv("QUELM_USER_DIR", folder.c_str(), true);
    setenv("QUELM_NO_DIALOGS", "1", true);
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT", "0x0000/0x0000", true);  // hides the machine's own joysticks
    setenv("SDL_AUDIODRIVER", "none", true);
    // A test program that this one starts, such as a network peer, makes its sandbox in here, so that one ended by a
    // signal, which never tidies up, leaves nothing behind once this folder goes.
    setenv("TMPDIR", folder.c_str(), true);
}

void sandbox_leave()
{
    fs::remove_all(user_folder);
}

std::string user_path(std::string_view name)
{
    return user_folder / name;
}

void write_user_file(std::string_view name, std::string_view bytes)
{
    const fs::path path = user_folder / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_user_file(std::string_view name)
{
    std::ostringstream bytes;
    bytes << std::ifstream(user_folder / name, std::ios::binary).rdbuf();
    return bytes.str();
}

bool user_file_exists(std::string_view name)
{
    return fs::exists(user_folder / name);
}

void remove_user_file(std::string_view name)
{
    fs::remove(user_folder / name);
}

sCommandResult run_command(const std::string& command)
{
    const std::string script =
        "cd '" + user_folder.string() + "'; PATH='" + files_game_folder() + "':$PATH; exec 2>&1\n" + command;
    FILE* pipe = popen(script.c_str(), "r");
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : SIGNALLED + WTERMSIG(status), output};
}
