// The bytes of the replay journal's input channel (docs/formats/input-journal.md).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "SDK/GEN/Base/Bytes.h"

// The first record opens with a table of these. Events name an action by its place in it.
struct sJournalAction {
    std::string name;
    u32 value;
};

struct sJournalEvent {
    u16 index;
    bool button;
    u32 value;
    u32 sequence;
    u32 time_stamp;
};

void journal_write_table(ByteWriter& record, std::span<const sJournalAction> table);
std::optional<std::vector<sJournalAction>> journal_read_table(ByteReader& record);

// An event is stored as its difference from the one before it, in whichever record that lay.
void journal_write_event(ByteWriter& record, const sJournalEvent& event, const std::optional<sJournalEvent>& before);
std::optional<sJournalEvent> journal_read_event(ByteReader& record, const std::optional<sJournalEvent>& before);
