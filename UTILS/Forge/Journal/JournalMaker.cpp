// Recorded flights, which the demo plays.
#include "UTILS/Forge/Journal/JournalMaker.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>

#include <fmt/core.h>

namespace {

constexpr u8 CLOCK_CHANNEL = 1, INPUT_CHANNEL = 2;
constexpr size_t SHORT_CLOCK_SIZE = 4, FULL_CLOCK_SIZE = 26;
constexpr size_t FULL_CLOCK_FLOATS = 5, FULL_CLOCK_BYTES = 2;  // then a u32 frame number, then two counters
constexpr size_t TIMES_A_LINE = 8;

constexpr u32 ONE_BYTE_LENGTH = 0x7F, TWO_BYTE_FRAME_LENGTH = 0x3FFF, LONGEST_RECORD = 0x7FFF;
constexpr u8 LONG_FLAG = 0x80, LONGER_FLAG = 0x40;

struct sRecord {
    u8 channel;
    std::string data;
};

using Frame = std::vector<sRecord>;

// The clock's records hold the processor's numbers, which are little-endian wherever the game runs.
template <class T>
void put_little(std::string& bytes, T value)
{
    const auto word = std::bit_cast<std::array<char, sizeof(T)>>(value);
    bytes.append(word.data(), word.size());
}

template <class T>
T get_little(std::string_view bytes, size_t offset)
{
    std::array<char, sizeof(T)> word;
    std::memcpy(word.data(), bytes.data() + offset, sizeof(T));
    return std::bit_cast<T>(word);
}

std::string short_clock(float now)
{
    std::string bytes;
    put_little(bytes, now);
    return bytes;
}

std::string full_clock(const sStatement& frame, const std::vector<double>& fields)
{
    if (fields.size() != FULL_CLOCK_FLOATS + 1 + FULL_CLOCK_BYTES)
        frame.refuse("clock= has five times, a frame number and two counters");
    std::string bytes;
    for (size_t index = 0; index < FULL_CLOCK_FLOATS; ++index)
        put_little(bytes, static_cast<float>(fields[index]));
    put_little(bytes, static_cast<u32>(fields[FULL_CLOCK_FLOATS]));
    for (size_t index = FULL_CLOCK_FLOATS + 1; index < fields.size(); ++index)
        put_little(bytes, static_cast<u8>(fields[index]));
    return bytes;
}

std::string from_hex(const sStatement& frame, std::string_view text)
{
    if (text.size() % 2)
        frame.refuse("input= needs two digits for each byte");
    std::string bytes;
    for (size_t index = 0; index < text.size(); index += 2) {
        unsigned value = 0;
        if (std::from_chars(text.data() + index, text.data() + index + 2, value, 16).ptr != text.data() + index + 2)
            frame.refuse("input= holds a character that is no hex digit");
        bytes += static_cast<char>(value);
    }
    return bytes;
}

void put_length(std::string& bytes, size_t length, bool frame)
{
    if (length <= ONE_BYTE_LENGTH) {
        bytes += static_cast<char>(length);
    } else if (!frame || length <= TWO_BYTE_FRAME_LENGTH) {
        bytes += static_cast<char>(LONG_FLAG | length >> 8);
        bytes += static_cast<char>(length);
    } else {
        for (const int shift : {24, 16, 8, 0})
            bytes += static_cast<char>((shift == 24 ? LONG_FLAG | LONGER_FLAG : 0) | (length >> shift & 0xFF));
    }
}

struct sJournalWriter {
    std::string bytes = std::string(4, '\0');
    u32 largest = 0;

    void add(const Frame& frame)
    {
        std::string body;
        for (const sRecord& record : frame) {
            body += static_cast<char>(record.channel);
            put_length(body, record.data.size(), false);
            body += record.data;
        }
        largest = std::max(largest, static_cast<u32>(body.size()));
        put_length(bytes, body.size(), true);
        bytes += body;
    }

    std::string finish()
    {
        for (size_t index = 0; index < 4; ++index)
            bytes[index] = static_cast<char>(largest >> (24 - 8 * index));
        return bytes;
    }
};

Frame frame_of(const sStatement& frame)
{
    Frame records;
    if (const auto input = frame.find<std::string>("input"))
        records.push_back({INPUT_CHANNEL, from_hex(frame, *input)});
    if (const auto now = frame.find<float>("now"))
        records.push_back({CLOCK_CHANNEL, short_clock(*now)});
    else if (const auto clock = frame.find<std::vector<double>>("clock"))
        records.push_back({CLOCK_CHANNEL, full_clock(frame, *clock)});
    for (const sRecord& record : records) {
        if (record.data.empty() || record.data.size() > LONGEST_RECORD)
            frame.refuse("a record holds 1 to 32767 bytes");
    }
    return records;
}

std::string make_journal(const sStatement& journal)
{
    sJournalWriter writer;
    for (const sStatement& statement : journal.children) {
        if (statement.keyword == "times") {
            for (const sValue& now : statement.arguments)
                writer.add({{CLOCK_CHANNEL, short_clock(now.as<float>())}});
        } else if (statement.keyword == "frame") {
            writer.add(frame_of(statement));
        } else {
            statement.refuse_keyword();
        }
        statement.refuse_unread_values();
    }
    return writer.finish();
}

// Reading what the game wrote.
struct sJournalReader {
    std::string_view bytes;
    size_t at = 4;

    [[noreturn]] void damaged() const { throw RecipeError("journal", fmt::format("damaged at byte {}", at)); }

    u8 next()
    {
        if (at >= bytes.size())
            damaged();
        return static_cast<u8>(bytes[at++]);
    }

    size_t length(bool frame)
    {
        const u8 first = next();
        if (!(first & LONG_FLAG))
            return first;
        if (!frame || !(first & LONGER_FLAG))
            return size_t{first & (frame ? 0x3Fu : 0x7Fu)} << 8 | next();
        size_t value = first & 0x3Fu;
        for (int count = 0; count < 3; ++count)
            value = value << 8 | next();
        return value;
    }

    std::string_view take(size_t count)
    {
        if (bytes.size() - at < count)
            damaged();
        at += count;
        return bytes.substr(at - count, count);
    }

    Frame frame()
    {
        sJournalReader body = {take(length(true)), 0};
        Frame records;
        while (body.at < body.bytes.size()) {
            const u8 channel = body.next();
            records.push_back({channel, std::string(body.take(body.length(false)))});
        }
        return records;
    }
};

std::string time_text(float now)
{
    return fmt::format("{:.9g}", now);
}

std::string clock_text(std::string_view data)
{
    std::string text = "clock=";
    for (size_t index = 0; index < FULL_CLOCK_FLOATS; ++index)
        text += time_text(get_little<float>(data, 4 * index)) + ',';
    text += std::to_string(get_little<u32>(data, 4 * FULL_CLOCK_FLOATS)) + ',';
    return text + fmt::format("{},{}", static_cast<u8>(data[24]), static_cast<u8>(data[25]));
}

// A frame that only the clock's short record fills joins a row of times.
bool only_a_time(const Frame& frame)
{
    return frame.size() == 1 && frame[0].channel == CLOCK_CHANNEL && frame[0].data.size() == SHORT_CLOCK_SIZE;
}

std::string frame_text(const Frame& frame)
{
    std::string text = "    frame";
    for (const sRecord& record : frame) {
        if (record.channel == INPUT_CHANNEL) {
            text += " input=\"";
            for (const char byte : record.data)
                text += fmt::format("{:02x}", static_cast<u8>(byte));
            text += '"';
        } else if (record.channel == CLOCK_CHANNEL && record.data.size() == SHORT_CLOCK_SIZE) {
            text += " now=" + time_text(get_little<float>(record.data, 0));
        } else if (record.channel == CLOCK_CHANNEL && record.data.size() == FULL_CLOCK_SIZE) {
            text += ' ' + clock_text(record.data);
        } else {
            throw RecipeError("journal", fmt::format("a record of channel {} that no reader knows", record.channel));
        }
    }
    return text + '\n';
}

}  // namespace

void make_journals(sJob& job, const Statements& recipe)
{
    statements_each(recipe, "journal", [&](const sStatement& journal) {
        job_write(job, journal.argument<std::string>(0), make_journal(journal));
        journal.refuse_unread_values();
    });
}

std::string journal_recipe(std::string_view bytes, std::string_view name)
{
    sJournalReader reader = {bytes};
    if (bytes.size() < reader.at)
        reader.damaged();
    std::string text = fmt::format("journal \"{}\" {{\n", name);
    std::vector<float> times;
    const auto flush_times = [&] {
        for (size_t first = 0; first < times.size(); first += TIMES_A_LINE) {
            text += "    times";
            for (size_t index = first; index < std::min(first + TIMES_A_LINE, times.size()); ++index)
                text += ' ' + time_text(times[index]);
            text += '\n';
        }
        times.clear();
    };
    while (reader.at < bytes.size()) {
        const Frame frame = reader.frame();
        if (only_a_time(frame)) {
            times.push_back(get_little<float>(frame[0].data, 0));
            continue;
        }
        flush_times();
        text += frame_text(frame);
    }
    flush_times();
    return text + "}\n";
}
