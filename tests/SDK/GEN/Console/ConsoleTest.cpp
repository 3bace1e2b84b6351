// The engine's text command channel.
#include <algorithm>

#include <gmock/gmock.h>

#include "SDK/GEN/Console/CommandModule.h"
#include "SDK/GEN/Console/SystemConsole.h"
#include "tests/Support/Sandbox.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

class Terminal : public ConsoleDevice {
public:
    using ConsoleDevice::ConsoleDevice;

    void print(std::string_view text) override { output_.append(text).append("|"); }

    std::string run(std::string_view line)
    {
        console_execute_line(*console, this, line);
        return std::exchange(output_, "");
    }

private:
    std::string output_;
};

// A console with the system's commands, and a module of variables that only the terminal is mapped to.
class ConsoleTest : public testing::Test {
protected:
    ConsoleTest()
    {
        console_init();
        console_add_device(system_console(), *terminal);
        console_add_module(system_console(), *tuning);
        console_map(system_console(), "tuning", "terminal", CONSOLE_INPUT | CONSOLE_OUTPUT);
    }
    ~ConsoleTest() override
    {
        terminal.reset();
        tuning.reset();
        console_tidyup();
    }

    std::string run(std::string_view line) { return terminal->run(line); }

    char pilot[8] = "ace";
    i32 lives = 3;
    float gain = 0.5f;
    const ConsoleVariable variables[4] = {
        {"Pilot", std::span<char>(pilot)}, {"Lives", &lives}, {"Gain", &gain}, {"Lost", static_cast<u32*>(nullptr)}};
    std::unique_ptr<Terminal> terminal{new Terminal("Terminal")};
    std::unique_ptr<CCMCommandModule> tuning{new CCMCommandModule("Tuning", {}, variables)};
};

}  // namespace

TEST_F(ConsoleTest, GetsSetsAndListsVariables)
{
    const std::pair<std::string, std::string> dialogue[] = {
        {"  get LIVES\r\n", "MODULE: Tuning, Variable: Lives = 3|"},
        {"set lives -12x", "MODULE: Tuning, Variable: Lives = -12|"},
        {"set gain 1.25", "MODULE: Tuning, Variable: Gain = 1.250000|"},
        {"set pilot %s {} is long", "MODULE: Tuning, Variable: Pilot = %s {} is|"},
        {"set lost 1", "MODULE: Tuning, Variable: Lost has Invalid Data|"},
        {"get nothing", "\n|"},
        {"set lives", "SET <VARIABLE> <VALUE>\n|"},
        {"get -?", "GET Help:\n\tGET <VARIABLE>\n\tDisplays value of <VARIABLE>\n|"},
        {"? v", "MODULE: Tuning Variables:|\tPilot = %s {} is|\tLives = -12|\tGain = 1.250000|"
                "\tLost has Invalid Data|\n|"},
        {"list x", "LIST|HELP|? <MODULES|DEVICES|COMMANDS|VARIABLES>\n|"},
        {"echo is the other module's", "Command unrecognised|"},
        {"   ", "Command unrecognised|"},
    };
    for (const auto& [line, answer] : dialogue)
        EXPECT_EQ(run(line), answer) << line;
}

TEST_F(ConsoleTest, MapsAndUnmapsDevices)
{
    EXPECT_FALSE(console_map(system_console(), "nothing", CONSOLE_ALL, CONSOLE_INPUT));
    ASSERT_TRUE(console_map(system_console(), CONSOLE_ALL, "Terminal", CONSOLE_INPUT));
    run("map terminal out all");
    EXPECT_EQ(run("list devices"), "Devices:|\tCCDFile|\tTerminal|");  // once, though both modules know it
    EXPECT_THAT(run("map terminal out"), StartsWith("MAP <DEVICE NAME"));
    EXPECT_THAT(run("cls /?"), StartsWith("CLEAR|CLS Help:"));

    EXPECT_EQ(run("unmap all input Tuning"), "Device all: UnMapped Input from: Tuning Module\n|");
    run("unmap all output Tuning");
    EXPECT_EQ(run("list modules"), "Modules:|\tCCMSystem: ACTIVE|\tTuning: NOT ACTIVE|");
}

TEST_F(ConsoleTest, ABatchFileWritesToTheOutputFileWhichTheTidyUpEmpties)
{
    write_user_file("outer.bat", "echo 100%s\r\nnonsense\nbatch Inner.bat\nbatch gone\ncls\nreset");
    write_user_file("inner.bat", "echo " + std::string(300, 'x'));
    console_execute_line(system_console(), nullptr, "batch outer.bat");
    EXPECT_EQ(read_user_file("FileOut.Cns"), "Running: outer.bat\n\n100%s\nRunning: Inner.bat\n\n"
                                                 + std::string(250, 'x') + "\nCannot find file: gone\n\xA3\n&\n");

    terminal.reset();
    tuning.reset();
    console_tidyup();
    EXPECT_EQ(read_user_file("FileOut.Cns"), "");
    console_init();
}

TEST_F(ConsoleTest, ABatchFileCannotRunItselfForEver)
{
    write_user_file("loop.bat", "batch loop.bat");
    console_execute_line(system_console(), nullptr, "batch loop.bat");
    EXPECT_THAT(read_user_file("FileOut.Cns"), HasSubstr("Nested too deeply: loop.bat"));
}

TEST_F(ConsoleTest, ABatchFileThatRunsItselfAFewTimesStopsSoon)
{
    std::string four_times;
    for (int time = 0; time < 4; ++time)
        four_times += "batch fan.bat\n";
    write_user_file("fan.bat", four_times);  // 4^8 runs within the depth
    console_execute_line(system_console(), nullptr, "batch fan.bat");
    const std::string out = read_user_file("FileOut.Cns");
    EXPECT_LE(std::ranges::count(out, '\n'), 3000);
    EXPECT_THAT(out, HasSubstr("Too many lines run: fan.bat"));
}

TEST_F(ConsoleTest, NamesAreUnique)
{
    EXPECT_EQ(ConsoleDevice().name(), "Device: 0");
    EXPECT_EQ(ConsoleDevice().name(), "Device: 1");
    EXPECT_DEATH(ConsoleModule("TUNING"), "Console Module: TUNING already exists");
}

TEST(ConsoleTime, HasTwelveHours)
{
    EXPECT_EQ(console_time_text({.tm_min = 30, .tm_mday = 2}), "Sun Jan  2 12:30:00 AM");
    EXPECT_EQ(console_time_text({.tm_hour = 12, .tm_mday = 2}), "Sun Jan  2 12:00:00 PM");
    EXPECT_EQ(console_time_text({.tm_min = 5, .tm_hour = 13, .tm_mday = 2}), "Sun Jan  2 01:05:00 PM");
}
