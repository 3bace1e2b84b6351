// Reading a stream line by line.
#pragma once

#include <span>

struct sStream;

constexpr int LINE_END_OF_STREAM = -1;
constexpr int LINE_READ_FAILED = -2;

// Answers the length of the line, which is stored without its line end and with a terminator. What does not fit is the
// next line.
int stream_read_line(sStream& stream, std::span<char> buffer);
