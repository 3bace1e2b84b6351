// The command line, as one text, and its options: -name:argument,argument.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "SDK/GEN/Shell/CommandLine.h"
#include "SDK/GEN/Shell/DisplayOptions.h"

namespace {

// Each option as its prefix's number, its name and its arguments.
std::vector<std::string> options_of(std::string command_line)
{
    std::vector<std::string> options;
    cmdline_set(std::move(command_line));
    cmdline_parse([&](const sOption& option) {
        options.push_back(fmt::format("{} {}", static_cast<int>(option.prefix), option.name));
        for (const std::string_view argument : option.arguments)
            options.back() += fmt::format("[{}]", argument);
        return option.name != "stop";
    });
    return options;
}

}  // namespace

TEST(CommandLine, SplitsOptionsAndTheirArguments)
{
    const char* const words[] = {"/my games/quelm", "+a:1,,x:y", "-host:Two Words", "/c,d:", "@e", "f:1", "-stop", "g"};
    EXPECT_THAT(options_of(cmdline_join(words)),
                testing::ElementsAre("5 /my games/quelm", "1 a[1][][x:y]", "2 host[Two Words]", "3 c,d[]", "4 e",
                                     "0 f:1", "2 stop"));
    EXPECT_THAT(options_of("q\t-a:1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17 \"open"),
                testing::ElementsAre("5 q", testing::EndsWith("[15][16]"), "0 open"));
}

// No argument can run on into the next: a quote that can't be carried is dropped, one inside a bare word stays.
TEST(CommandLine, QuotesInArgumentsNeverSwallowTheRest)
{
    const char* const words[] = {"q", "\"open", "-a:x\"y", "-host:\"Two Words\"", "say \"", "\"", "\"\"", "-stop"};
    EXPECT_THAT(options_of(cmdline_join(words)), testing::ElementsAre("5 q", "0 open", "2 a[x\"y]", "2 host[Two Words]",
                                                                      "0 say ", "0 ", "0 ", "2 stop"));
}

TEST(CommandLine, EngineOptionsReachTheDisplayRequest)
{
    constexpr u32 WINDOWED = MODE_WINDOWED | MODE_DOUBLE_BUFFER;
    const std::pair<std::string, sDisplayOptions> cases[] = {
        {"-vm:w,800,600,16", {.mode_flags = WINDOWED, .width = 800, .height = 600}},
        {"/VM:Win,S", {.mode_flags = WINDOWED | MODE_SYSTEM_MEMORY}},
        {"-vm:1024x,none,32", {.width = 1024, .height = 0, .bits_per_pixel = 32}},
        {"-dev:hal", {.device_flags = DEVICE_HAL}},
        {"-dev:hal2,what,REF", {.device_flags = DEVICE_HAL2 | DEVICE_REF}},
        {"-tex:32bit", {.allow_32bit_textures = true}},
        {"-dev -vmx:w +vm:w @help -db:console", {}},
    };
    for (const auto& [options, expected] : cases) {
        display_options = {};
        cmdline_set("/help " + options);
        cmdline_parse(app_cmdline_option);
        EXPECT_EQ(display_options, expected) << options;
    }
}
