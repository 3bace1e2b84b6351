// A console device that writes its output to a file, a line at a time.
#include "SDK/GEN/Console/FileDevice.h"

#include <fmt/core.h>

#include "SDK/GEN/Base/Bytes.h"

CCDFile::CCDFile(std::string_view input_name, std::string_view output_name, std::string_view device_name)
    : ConsoleDevice(device_name), input_name_(input_name), output_name_(output_name)
{
    empty_files();
}

CCDFile::~CCDFile()
{
    empty_files();
}

void CCDFile::print_at(int x, int y, std::string_view text)
{
    write_line(fmt::format("${} {} {}", x, y, text.substr(0, CONSOLE_LINE_LENGTH)));
}

void CCDFile::print(std::string_view text)
{
    write_line(std::string(text.substr(0, CONSOLE_LINE_LENGTH)));
}

void CCDFile::clear()
{
    write_line("\xA3");
}

void CCDFile::reset()
{
    write_line("&");
}

void CCDFile::empty_files()
{
    files_open(input_name_, FileMode::Log);
    output_ = files_open(output_name_, FileMode::Log);
}

void CCDFile::write_line(std::string line)
{
    if (output_)
        output_->write(bytes_of(line += '\n'));
}
