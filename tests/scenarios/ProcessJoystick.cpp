// A virtual joystick inside a real Quelm program.
#include "tests/scenarios/ProcessJoystick.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr auto OPEN_WAIT = 30s;  // a program under the sanitizers starts slowly

// A sanitized program checks that its runtime is the first library loaded, which the preloaded one comes before.
std::string sanitizer_options()
{
    const char* kept = std::getenv("ASAN_OPTIONS");
    return "ASAN_OPTIONS=verify_asan_link_order=0" + (kept ? ":" + std::string(kept) : std::string());
}

}  // namespace

sProcessJoystick::sProcessJoystick(const std::string& folder) : pipe_(folder + "/joystick")
{
    unlink(pipe_.c_str());
    mkfifo(pipe_.c_str(), 0600);
}

sProcessJoystick::~sProcessJoystick()
{
    if (writer_ >= 0)
        close(writer_);
    unlink(pipe_.c_str());
}

std::vector<std::string> sProcessJoystick::environment() const
{
    return {"LD_PRELOAD=" TEST_JOYSTICK_PLUG, "QUELM_TEST_JOYSTICK=" + pipe_, sanitizer_options()};
}

bool sProcessJoystick::send(const char* kind, int number, int value)
{
    // Without a reader, a pipe refuses a writer that will not wait.
    for (const auto end = std::chrono::steady_clock::now() + OPEN_WAIT;
         writer_ < 0 && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms))
        writer_ = open(pipe_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    const std::string line = std::string(kind) + " " + std::to_string(number) + " " + std::to_string(value) + "\n";
    return writer_ >= 0 && write(writer_, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}
