// The bytes of the replay journal's input channel (docs/formats/input-journal.md).
#include "SDK/Input/JournalCodec.h"

namespace {

constexpr std::endian BIG = std::endian::big;

// How a value is stored: a table entry's flags, and bits 1 and 2 of an event's.
enum ValueForm : u8 { VALUE_16_BITS, VALUE_ZERO, VALUE_32_BITS, VALUE_ONE };

// How a sequence number or a time stamp is stored. With both bits set it is whole.
enum CounterForm : u8 { COUNTER_SAME, COUNTER_WHOLE, COUNTER_STEP };

// An event's flags.
constexpr u8 WIDE_INDEX = 0x01;
constexpr u8 BUTTON = 0x80;
constexpr int VALUE_SHIFT = 1, SEQUENCE_SHIFT = 3, TIME_SHIFT = 5;
constexpr u8 FORM_MASK = 3;

ValueForm value_form(u32 value)
{
    if (value <= 1)
        return value ? VALUE_ONE : VALUE_ZERO;
    return value <= UINT16_MAX ? VALUE_16_BITS : VALUE_32_BITS;
}

void write_value(ByteWriter& record, u32 value)
{
    if (value_form(value) == VALUE_16_BITS)
        record.write<u16>(static_cast<u16>(value), BIG);
    else if (value_form(value) == VALUE_32_BITS)
        record.write<u32>(value, BIG);
}

u32 read_value(ByteReader& record, u8 form)
{
    switch (form & FORM_MASK) {
    case VALUE_16_BITS: return record.read<u16>(BIG);
    case VALUE_32_BITS: return record.read<u32>(BIG);
    case VALUE_ONE: return 1;
    default: return 0;
    }
}

CounterForm counter_form(u32 step)
{
    return step == 0 ? COUNTER_SAME : step <= UINT8_MAX ? COUNTER_STEP : COUNTER_WHOLE;
}

void write_counter(ByteWriter& record, CounterForm form, u32 counter, u32 before)
{
    if (form == COUNTER_WHOLE)
        record.write<u32>(counter, BIG);
    else if (form == COUNTER_STEP)
        record.write<u8>(static_cast<u8>(counter - before));
}

u32 read_counter(ByteReader& record, u8 form, u32 before)
{
    if (form & COUNTER_WHOLE)
        return record.read<u32>(BIG);
    return form & COUNTER_STEP ? before + record.read<u8>() : before;
}

}  // namespace

void journal_write_table(ByteWriter& record, std::span<const sJournalAction> table)
{
    record.write<u16>(static_cast<u16>(table.size()), BIG);
    for (const sJournalAction& action : table) {
        record.append(bytes_of(action.name.c_str()));
        record.write<char>('\0');
        record.write<u8>(value_form(action.value));
        write_value(record, action.value);
    }
}

std::optional<std::vector<sJournalAction>> journal_read_table(ByteReader& record)
{
    std::vector<sJournalAction> table;
    for (u16 left = record.read<u16>(BIG); left > 0 && record.ok(); --left) {
        sJournalAction& action = table.emplace_back();
        while (const char character = record.read<char>())
            action.name += character;
        action.value = read_value(record, record.read<u8>());
    }
    return record.ok() ? std::optional(table) : std::nullopt;
}

void journal_write_event(ByteWriter& record, const sJournalEvent& event, const std::optional<sJournalEvent>& before)
{
    const sJournalEvent last = before.value_or(sJournalEvent{});
    const CounterForm sequence = before ? counter_form(event.sequence - last.sequence) : COUNTER_WHOLE;
    const CounterForm time = before ? counter_form(event.time_stamp - last.time_stamp) : COUNTER_WHOLE;
    const bool wide = event.index > UINT8_MAX;

    record.write<u8>((wide ? WIDE_INDEX : 0) | value_form(event.value) << VALUE_SHIFT | sequence << SEQUENCE_SHIFT
                     | time << TIME_SHIFT | (event.button ? BUTTON : 0));
    if (wide)
        record.write<u16>(event.index, BIG);
    else
        record.write<u8>(static_cast<u8>(event.index));
    write_value(record, event.value);
    write_counter(record, sequence, event.sequence, last.sequence);
    write_counter(record, time, event.time_stamp, last.time_stamp);
}

std::optional<sJournalEvent> journal_read_event(ByteReader& record, const std::optional<sJournalEvent>& before)
{
    sJournalEvent event = before.value_or(sJournalEvent{});
    const u8 flags = record.read<u8>();
    event.button = flags & BUTTON;
    event.index = flags & WIDE_INDEX ? record.read<u16>(BIG) : record.read<u8>();
    event.value = read_value(record, flags >> VALUE_SHIFT);
    event.sequence = read_counter(record, flags >> SEQUENCE_SHIFT, event.sequence);
    event.time_stamp = read_counter(record, flags >> TIME_SHIFT, event.time_stamp);
    return record.ok() ? std::optional(event) : std::nullopt;
}
