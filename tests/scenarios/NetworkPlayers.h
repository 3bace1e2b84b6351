// Players of a network test as real Quelm programs: each on an X display of its own, with its own user folder, kept
// to the loopback, driven by xdotool and heard through its log. Each process is ended by its number when its owner
// goes, however the test ends.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

#include "tests/scenarios/ProcessJoystick.h"

struct sScreenPoint {
    int x, y;
};

// A child process whose standard output and error go to a file.
class ChildProcess {
public:
    ChildProcess(std::vector<std::string> arguments, const std::vector<std::string>& environment,
                 const std::string& log);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { end(); }

    bool running();
    // Politely first, so that a game can tell its peers; at once with `kill`.
    void end(bool kill = false);
    pid_t id() const { return pid_; }

private:
    pid_t pid_ = 0;
};

class sNetPlayerProcess {
public:
    // The name goes into the player's name file; the options follow the game's usual ones, and the settings' lines
    // follow NetLoopbackOnly in its settings.ini. With a joystick, the game has a virtual one plugged in, which
    // `joystick()` moves.
    sNetPlayerProcess(int display, const std::string& name, const std::vector<std::string>& options = {},
                      const std::string& settings = "", bool with_joystick = false);
    ~sNetPlayerProcess();

    bool shows_window() const;
    void point(sScreenPoint at) const;
    void click(sScreenPoint at) const;
    void key(const std::string& keys) const;
    void hold(const std::string& key, std::chrono::milliseconds time) const;
    void press(const std::string& key) const { xdotool("keydown " + key); }
    void release(const std::string& key) const { xdotool("keyup " + key); }
    // Then the key that ends the line.
    void type(const std::string& text, const std::string& end = "Return") const;
    // Clicks there until the log says so: a busy machine may not have shown the screen yet.
    bool click_until(sScreenPoint at, const std::string& line, int tries = 20) const;
    bool says(const std::string& line, std::chrono::milliseconds within = std::chrono::seconds(20)) const;
    std::string log() const;

    std::string file(const std::string& name) const { return folder_ + "/" + name; }
    // A picture of the whole display, into that file of the player's folder; its path.
    std::string picture(const std::string& name) const;
    // The log's last lines, for a failure's message.
    std::string log_end() const;
    bool running() { return game_->running(); }
    sProcessJoystick& joystick() { return *joystick_; }
    // The game alone, as a crash or a pulled plug would.
    void kill_game() { game_->end(true); }

private:
    void xdotool(const std::string& command) const;

    int display_;
    std::string folder_;
    std::unique_ptr<sProcessJoystick> joystick_;
    std::unique_ptr<ChildProcess> screen_, game_;
};

// A host's options for the head-to-head game of the lobby's first mission, hosted from the command line.
std::vector<std::string> net_h2h_host_options(const std::string& name, int time_limit = 600);

bool net_players_can_run();
// A display number that the players of this process take from, two or three apart from another test's.
int net_players_first_display();
// Network tests take turns, every run on this machine with every other: a client joins the first game that its lobby
// lists, whichever program hosts it.
int net_players_lock();
void net_players_unlock(int lock);
