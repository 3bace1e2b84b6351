// Ventrel, the converter of input maps: its command line.

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "Platform/Text.h"
#include "SDK/GEN/Base/ScopeGuard.h"
#include "UTILS/Ventrel/CompFile.h"
#include "UTILS/Ventrel/Convert.h"

namespace {

constexpr size_t HEAP_SIZE = 1 << 20;
constexpr char IOM_FILE_TYPE = 'i';
constexpr char IOM_FILE_VERSION = '0';

constexpr std::string_view USAGE = "Usage: ventrel [-edit] [-text] <file> [out_file]\n"
                                   "       out_file defaults to file with .iom extension\n"
                                   "       -text to output a text format RUN-TIME iom file\n";

struct sCommand {
    std::string source, output;
    u32 output_flags = SFT_WRITE_BINARY;
};

std::string default_output(const std::string& source)
{
    const size_t name_start = source.rfind('/') + 1;
    return source.substr(0, source.find('.', name_start)) + ".iom";
}

std::optional<sCommand> parse_command(std::span<char*> arguments)
{
    sCommand command;
    std::vector<std::string> paths;
    for (const std::string_view argument : arguments) {
        if (equal_nocase(argument, "-text"))
            command.output_flags = SFT_WRITE_TEXT;
        else if (argument.starts_with('-'))
            return std::nullopt;
        else
            paths.emplace_back(argument);
    }
    if (paths.empty() || paths.size() > 2)
        return std::nullopt;
    command.source = paths.front();
    command.output = paths.size() == 2 ? paths.back() : default_output(command.source);
    return command;
}

bool complain(std::string_view message)
{
    fmt::print("{}\n", message);
    return false;
}

std::optional<std::filesystem::path> full_path(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? std::nullopt : std::optional(full.lexically_normal());
}

bool check_paths(const sCommand& command)
{
    const auto source = full_path(command.source), output = full_path(command.output);
    if (!source || !output)
        return complain("Invalid file path");
    if (source == output || files_are_same(command.source, command.output))
        return complain("Output file must be named differently to the source file");
    return true;
}

TokenFilePtr open_tokens(Ref<sStream> container, u32 flags, char file_type = 0, char file_type_ver = 0)
{
    return container ? stoken_open_stream(container, flags | SFT_OWNS_STREAM, file_type, file_type_ver) : nullptr;
}

bool convert(const sCommand& command)
{
    const TokenFilePtr source = open_tokens(cfile_open(command.source, CFileMode::Read), SFT_READ);
    if (!source)
        return complain("Error opening " + command.source);
    TokenFilePtr output = open_tokens(cfile_open(command.output, CFileMode::Write), command.output_flags, IOM_FILE_TYPE,
                                      IOM_FILE_VERSION);
    if (output && !convert_iom_file(*source, *output))
        return trace_failure("convert_iom_file (inf, outf)");
    return (output && stoken_close(std::move(output))) || complain("Error writing " + command.output);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<sCommand> command = parse_command({argv + 1, argv + argc});
    if (!command) {
        fmt::print("{}", USAGE);
        return EXIT_FAILURE;
    }
    files_use_plain_paths();
    mem_init();
    const ScopeGuard tidy(mem_tidyup);
    return mem_create_heap(nullptr, HEAP_SIZE) && check_paths(*command) && convert(*command) ? EXIT_SUCCESS
                                                                                             : EXIT_FAILURE;
}
