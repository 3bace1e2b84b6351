#include "tests/scenarios/NetworkPlayers.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Files.h"
#include "Platform/Programs.h"
#include "tests/Support/Sandbox.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

std::string read_file(const std::string& name)
{
    std::ifstream file(name);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string display_name(int display)
{
    return ":" + std::to_string(display);
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, const std::vector<std::string>& environment,
                           const std::string& log)
{
    std::vector<std::string> variables = environment;  // the first of a name is the one that counts
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that dies takes its players with it
        if (getppid() != parent)
            _exit(127);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(output);
    pid_ = std::max(pid_, 0);
}

bool ChildProcess::running()
{
    return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0;
}

void ChildProcess::end(bool kill)
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, kill ? SIGKILL : SIGTERM);
    for (int i = 0; i < 50 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(100ms);
    if (::kill(pid_, 0) == 0) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = 0;
}

sNetPlayerProcess::sNetPlayerProcess(int display, const std::string& name, const std::vector<std::string>& options,
                                     const std::string& settings, bool with_joystick)
    : display_(display), folder_(user_path("player" + std::to_string(display)))
{
    std::filesystem::create_directories(folder_ + "/save");
    std::ofstream(folder_ + "/settings.ini") << "NetLoopbackOnly = 1\n" << settings;
    std::ofstream(folder_ + "/save/netname.txt") << name;
    screen_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", display_name(display), "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
        std::vector<std::string>{}, folder_ + "/xvfb.log");
    for (int i = 0; i < 50 && run_command("DISPLAY=" + display_name(display) + " xdotool getdisplaygeometry").exit_code;
         ++i)
        std::this_thread::sleep_for(100ms);
    std::vector<std::string> arguments = {files_game_folder() + "/Quelm", "-nomovie", "-no_sound"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<std::string> environment = {"DISPLAY=" + display_name(display), "QUELM_USER_DIR=" + folder_,
                                            "QUELM_NO_DIALOGS=1", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
    if (with_joystick) {
        joystick_ = std::make_unique<sProcessJoystick>(folder_);
        for (const std::string& variable : joystick_->environment())
            environment.push_back(variable);
    }
    game_ = std::make_unique<ChildProcess>(arguments, environment, folder_ + "/game.log");
}

sNetPlayerProcess::~sNetPlayerProcess()
{
    game_.reset();
    screen_.reset();
    joystick_.reset();
}

void sNetPlayerProcess::xdotool(const std::string& command) const
{
    run_command("DISPLAY=" + display_name(display_) + " xdotool " + command);
}

bool sNetPlayerProcess::shows_window() const
{
    for (int i = 0; i < 120; ++i) {
        if (run_command("DISPLAY=" + display_name(display_) + " xdotool search --onlyvisible --name .").exit_code
            == 0) {
            std::this_thread::sleep_for(3s);  // the main menu loads behind it
            return true;
        }
        std::this_thread::sleep_for(500ms);
    }
    return false;
}

void sNetPlayerProcess::point(sScreenPoint at) const
{
    xdotool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y));
}

void sNetPlayerProcess::click(sScreenPoint at) const
{
    point(at);
    xdotool("click 1");
    std::this_thread::sleep_for(700ms);
}

// Held for a while: the flight reads its keys once a frame, and a busy machine draws few.
void sNetPlayerProcess::key(const std::string& keys) const
{
    hold(keys, 250ms);
    std::this_thread::sleep_for(300ms);
}

void sNetPlayerProcess::hold(const std::string& key, std::chrono::milliseconds time) const
{
    xdotool("keydown " + key);
    std::this_thread::sleep_for(time);
    xdotool("keyup " + key);
}

void sNetPlayerProcess::type(const std::string& text, const std::string& end) const
{
    xdotool("type --delay 60 '" + text + "'");
    key(end);
}

bool sNetPlayerProcess::click_until(sScreenPoint at, const std::string& line, int tries) const
{
    for (int i = 0; i < tries; ++i) {
        click(at);
        if (says(line, 2s))
            return true;
    }
    return false;
}

bool sNetPlayerProcess::says(const std::string& line, std::chrono::milliseconds within) const
{
    for (const auto end = std::chrono::steady_clock::now() + within;;) {
        if (log().find(line) != std::string::npos)
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(200ms);
    }
}

std::string sNetPlayerProcess::log() const
{
    return read_file(file("game.log"));
}

std::string sNetPlayerProcess::picture(const std::string& name) const
{
    run_command("import -display " + display_name(display_) + " -window root '" + file(name) + "'");
    return file(name);
}

std::string sNetPlayerProcess::log_end() const
{
    constexpr size_t SHOWN = 1500;  // characters
    const std::string said = log();
    return "\n--- " + file("game.log") + ":\n" + said.substr(said.size() - std::min(said.size(), SHOWN));
}

std::vector<std::string> net_h2h_host_options(const std::string& name, int time_limit)
{
    std::vector<std::string> options = {"-world:sibworld",  "-mission:death1", "-area:sib",
                                        "-terrain:siberia", "-env:env_nrm",    "-tod:12"};
    options.push_back("-dm:" + std::to_string(time_limit) + ",0,0,0");
    options.push_back("-nethost:" + name);
    return options;
}

bool net_players_can_run()
{
    return run_command("command -v Xvfb && command -v xdotool").exit_code == 0;
}

int net_players_first_display()
{
    return 300 + static_cast<int>(program_id() % 200) * 3;
}

int net_players_lock()
{
    // The system's own temporary folder, not $TMPDIR, so that every run on this machine takes the same turns.
    const std::string name = (std::filesystem::path(P_tmpdir) / "quelm-network-play.lock").string();
    const int lock = open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    while (lock >= 0 && flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
    return lock;
}

void net_players_unlock(int lock)
{
    if (lock >= 0)
        close(lock);
}
