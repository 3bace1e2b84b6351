// A console device that writes its output to a file, a line at a time. It empties both its files when it comes and
// when it goes.
#pragma once

#include <memory>

#include "Platform/Files.h"
#include "SDK/GEN/Console/Console.h"

class CCDFile : public ConsoleDevice {
public:
    CCDFile(std::string_view input_name, std::string_view output_name, std::string_view device_name);
    ~CCDFile() override;

    void print_at(int x, int y, std::string_view text) override;
    void print(std::string_view text) override;
    void clear() override;
    void reset() override;

private:
    void empty_files();
    void write_line(std::string line);

    std::string input_name_, output_name_;
    std::unique_ptr<File> output_;  // null when it cannot be written
};
