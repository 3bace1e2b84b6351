// Players of a network test as real Quelm programs: each on an X display of its own, with its own user folder, kept to
// the loopback and to ports that no other test's players use, driven by xdotool and heard through its log.
#include "tests/scenarios/NetworkPlayers.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Files.h"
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

// The number that Xvfb writes once it takes connections, or -1 when it ends or stays silent for that long.
int read_display(int from, std::chrono::milliseconds within)
{
    std::string said;
    const auto end = std::chrono::steady_clock::now() + within;
    while (said.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready = {.fd = from, .events = POLLIN};
        char next;
        if (left <= 0ms || poll(&ready, 1, static_cast<int>(left.count())) <= 0 || read(from, &next, 1) != 1)
            return -1;
        said += next;
    }
    return std::atoi(said.c_str());
}

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, const std::vector<std::string>& environment,
                           const std::string& log, int kept)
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
        if (kept >= 0)
            fcntl(kept, F_SETFD, 0);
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

sNetPlayerProcess::sNetPlayerProcess(const std::string& name, const std::vector<std::string>& options,
                                     const std::string& settings, bool with_joystick)
    : folder_(user_path(net_player_folder(name)))
{
    std::filesystem::create_directories(folder_ + "/save");
    std::ofstream(folder_ + "/settings.ini") << settings << net_players_settings();
    std::ofstream(folder_ + "/save/netname.txt") << name;
    start_screen();
    std::vector<std::string> arguments = {files_game_folder() + "/Quelm", "-nomovie", "-no_sound", "-worldlog"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    // The software renderer draws on one thread, not on one for each core: each program then takes about a core, as
    // the share of ctest's jobs that the test claims allows, rather than every core it can reach.
    std::vector<std::string> environment = {"DISPLAY=" + display_name(display_),
                                            "QUELM_USER_DIR=" + folder_,
                                            "QUELM_NO_DIALOGS=1",
                                            "SDL_VIDEODRIVER=x11",
                                            "SDL_AUDIODRIVER=dummy",
                                            "LP_NUM_THREADS=1"};
    if (with_joystick) {
        joystick_ = std::make_unique<sProcessJoystick>(folder_);
        for (const std::string& variable : joystick_->environment())
            environment.push_back(variable);
    }
    game_ = std::make_unique<ChildProcess>(arguments, environment, folder_ + "/game.log");
}

// On a display that Xvfb finds free. Another server may take it as this one starts, or a busy machine be slow to
// start it: then the next try, after which the game finds no display and its window never shows.
void sNetPlayerProcess::start_screen()
{
    constexpr int TRIES = 4;
    for (int i = 0; i < TRIES && display_ < 0; ++i) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return;
        screen_ =
            std::make_unique<ChildProcess>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]),
                                                                    "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                                           std::vector<std::string>{}, folder_ + "/xvfb.log", ends[1]);
        close(ends[1]);
        display_ = read_display(ends[0], 30s);
        close(ends[0]);
    }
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

// A window shows long before the game is ready: the splash first, then the game's own while it loads.
bool sNetPlayerProcess::shows_window() const
{
    for (int i = 0; i < 120; ++i) {
        if (run_command("DISPLAY=" + display_name(display_) + " xdotool search --onlyvisible --name .").exit_code == 0)
            return traces(" mode has begun", 180s);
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
    if (!end.empty())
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

bool sNetPlayerProcess::traces(const std::string& line, std::chrono::milliseconds within, size_t count) const
{
    for (const auto end = std::chrono::steady_clock::now() + within;;) {
        if (occurrences(read_file(file("world.log")), line) >= count)
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(200ms);
    }
}

bool sNetPlayerProcess::traces_after(const std::function<void()>& act, const std::string& line,
                                     std::chrono::milliseconds within) const
{
    const size_t before = occurrences(read_file(file("world.log")), line);
    act();
    return traces(line, within, before + 1);
}

bool sNetPlayerProcess::traces_after_tries(const std::function<void()>& act, const std::string& line, int tries,
                                           std::chrono::milliseconds each) const
{
    const size_t before = occurrences(read_file(file("world.log")), line);
    for (int i = 0; i < tries; ++i) {
        act();
        if (traces(line, each, before + 1))
            return true;
    }
    return false;
}

bool sNetPlayerProcess::click_to(sScreenPoint at, const std::string& screen) const
{
    return traces_after([&] { click(at); }, "The front end shows the screen <" + screen + ">");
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

std::string net_player_folder(const std::string& name)
{
    return "player-" + name;
}

std::vector<std::string> net_h2h_host_options(const std::string& name, int time_limit, int kills_to_win)
{
    std::vector<std::string> options = {"-world:sibworld",  "-mission:death1", "-area:sib",
                                        "-terrain:siberia", "-env:env_nrm",    "-tod:12"};
    options.push_back("-dm:" + std::to_string(time_limit) + "," + std::to_string(kills_to_win) + ",0,0");
    options.push_back("-nethost:" + name);
    return options;
}

bool net_players_can_run()
{
    return run_command("command -v Xvfb && command -v xdotool").exit_code == 0;
}

std::string net_players_settings(u16 port)
{
    return "NetLoopbackOnly = 1\nNetPort = " + std::to_string(port) + "\n";
}
