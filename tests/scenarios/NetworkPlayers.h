// Players of a network test as real Quelm programs: each on an X display of its own, with its own user folder, kept
// to the loopback and to ports that no other test's players use, driven by xdotool and heard through its log. Each
// process is ended by its number when its owner goes, however the test ends. Tests side by side, of this run or of
// another on this machine, never meet: each display is one that Xvfb found free, and each process claims its ports.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

#include "Platform/Types.h"
#include "tests/Support/TestPorts.h"
#include "tests/scenarios/ProcessJoystick.h"

struct sScreenPoint {
    int x, y;
};

// A child process whose standard output and error go to a file. The descriptor `kept` stays open in it, under the
// same number.
class ChildProcess {
public:
    ChildProcess(std::vector<std::string> arguments, const std::vector<std::string>& environment,
                 const std::string& log, int kept = -1);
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
    // The name goes into the player's name file, and names its folder: a later player of the name finds what an
    // earlier one left. The options follow the game's usual ones; in its settings.ini the settings' lines come before
    // those of `net_players_settings`, so that a NetPort of their own is the one that counts. With a joystick, the
    // game has a virtual one plugged in, which `joystick()` moves.
    explicit sNetPlayerProcess(const std::string& name, const std::vector<std::string>& options = {},
                               const std::string& settings = "", bool with_joystick = false);
    ~sNetPlayerProcess();

    // Once the window shows the game's first mode, which then takes the input that arrives.
    bool shows_window() const;
    void point(sScreenPoint at) const;
    void click(sScreenPoint at) const;
    void key(const std::string& keys) const;
    // Pressed and let go at once, as a hand types: for the editor's dialogs, which see every key that goes down however
    // few frames a busy machine draws, and which take a key that stays down for about a third of a second for one that
    // the user holds to repeat.
    void tap(const std::string& keys) const { xdotool("key " + keys); }
    void hold(const std::string& key, std::chrono::milliseconds time) const;
    void press(const std::string& key) const { xdotool("keydown " + key); }
    void release(const std::string& key) const { xdotool("keyup " + key); }
    // Then the key that ends the line, held as `key` holds it; none when `end` is empty.
    void type(const std::string& text, const std::string& end = "Return") const;
    // Clicks there until the log says so: a busy machine may not have shown the screen yet.
    bool click_until(sScreenPoint at, const std::string& line, int tries = 20) const;
    bool says(const std::string& line, std::chrono::milliseconds within = std::chrono::seconds(20)) const;
    std::string log() const;
    // The game's trace of what it does (its world log, which every player keeps): a line that it holds `count` times
    // or more, or, with `act`, once more than before.
    bool traces(const std::string& line, std::chrono::milliseconds within = std::chrono::seconds(60),
                size_t count = 1) const;
    bool traces_after(const std::function<void()>& act, const std::string& line,
                      std::chrono::milliseconds within = std::chrono::seconds(60)) const;
    // The same, acting again each time that the line has not come within `each`, `tries` times in all: a flight takes
    // no keys until its cockpit is up, and a busy machine's comes up late.
    bool traces_after_tries(const std::function<void()>& act, const std::string& line, int tries,
                            std::chrono::milliseconds each = std::chrono::seconds(10)) const;
    // A click there, and the front end showing that screen after it.
    bool click_to(sScreenPoint at, const std::string& screen) const;

    std::string file(const std::string& name) const { return folder_ + "/" + name; }
    // A picture of the whole display, into that file of the player's folder; its path.
    std::string picture(const std::string& name) const;
    // The log's last lines, for a failure's message.
    std::string log_end() const;
    int display() const { return display_; }
    pid_t game_id() const { return game_->id(); }
    bool running() { return game_->running(); }
    sProcessJoystick& joystick() { return *joystick_; }
    // The game alone, as a crash or a pulled plug would.
    void kill_game() { game_->end(true); }

private:
    void start_screen();
    void xdotool(const std::string& command) const;

    int display_ = -1;
    std::string folder_;
    std::unique_ptr<sProcessJoystick> joystick_;
    std::unique_ptr<ChildProcess> screen_, game_;
};

// Where in the user folder a player of that name keeps its files.
std::string net_player_folder(const std::string& name);

// A host's options for the head-to-head game of the lobby's first mission, hosted from the command line.
std::vector<std::string> net_h2h_host_options(const std::string& name, int time_limit = 600, int kills_to_win = 0);

bool net_players_can_run();
// The lines of settings.ini that keep a game to the loopback and to the ports of a block (TestPorts.h): this
// process's, or another's that started this one. A client joins the first game that it finds, whichever program hosts
// it, so a test's players keep to the block of the test's process.
std::string net_players_settings(u16 port = test_ports());
