// Recording the actions' events in the replay journal, and playing them back.
#include "SDK/GEN/Streams/Journal.h"
#include "SDK/Input/JournalCodec.h"
#include "SDK/Input/MapState.h"

namespace {

struct {
    bool table_pending;
    std::vector<sInputAction*> table;
    std::optional<sJournalEvent> last_event;
    ByteWriter record;  // of this frame, while recording
} journal;

bool start_journal(JournalState state)
{
    if (input_map.journal != JournalState::Idle)
        return fail(ERR_NO_RESULT);
    input_map.journal = state;
    journal = {.table_pending = true};
    for (sInputAction& action : input_map.actions)
        action.journal_index.reset();
    return true;
}

bool stop_journal(JournalState state)
{
    if (input_map.journal != state)
        return fail(ERR_NO_RESULT);
    input_map.journal = JournalState::Idle;
    return true;
}

void enrol(sInputAction& action)
{
    action.journal_index = static_cast<u16>(journal.table.size());
    journal.table.push_back(&action);
}

void enrol_bound_actions(const sInputDeviceEntry& entry)
{
    for (const auto& [code, chain] : entry.slots) {
        for (const sInputBinding& binding : chain) {
            if (!binding.action->journal_index)
                enrol(*binding.action);
        }
    }
}

void record_table()
{
    for (const sInputDeviceEntry& entry : input_map.devices)
        enrol_bound_actions(entry);
    std::vector<sJournalAction> table;
    for (const sInputAction* action : journal.table)
        table.push_back({std::string(action->symbol->name), action->value});
    journal_write_table(journal.record, table);
    if (table.empty())
        iom_record(false);
}

bool play_table(ByteReader& record)
{
    const std::optional<std::vector<sJournalAction>> table = journal_read_table(record);
    if (!table)
        return false;
    for (const sJournalAction& recorded : *table) {
        sInputAction* action = action_find_or_create(recorded.name);
        if (!action)
            return false;
        enrol(*action);
        action->value = recorded.value;
        action_let_go(*action);
        if (recorded.value)
            action_hold(*action);
    }
    admit_newly_held();
    return true;
}

// All are read before any is played: a handler may stop the replay, and the record goes with it.
bool play_events(ByteReader& record)
{
    std::vector<std::pair<sInputAction*, sJournalEvent>> events;
    while (record.remaining() > 0) {
        journal.last_event = journal_read_event(record, journal.last_event);
        if (!journal.last_event || journal.last_event->index >= journal.table.size())
            return false;
        events.emplace_back(journal.table[journal.last_event->index], *journal.last_event);
    }
    for (const auto& [action, event] : events) {
        if (input_map.journal != JournalState::Playing)
            break;
        action_apply(
            *action, event.button ? InputKind::Button : InputKind::Axis,
            {.value = static_cast<i32>(event.value), .time_stamp = event.time_stamp, .sequence = event.sequence});
    }
    return true;
}

void play_frame()
{
    const auto bytes = replay_read_record(REPLAY_CHANNEL_INPUT);
    if (!bytes)
        return;
    ByteReader record(*bytes);
    if ((std::exchange(journal.table_pending, false) && !play_table(record)) || !play_events(record))
        iom_playback(false);
}

}  // namespace

bool iom_record(bool on)
{
    return on ? start_journal(JournalState::Recording) : stop_journal(JournalState::Recording);
}

bool iom_playback(bool on)
{
    if (on)
        return start_journal(JournalState::Playing);
    if (!stop_journal(JournalState::Playing))
        return false;

    const bool was_locked = std::exchange(input_map.locked, true);
    for (sInputAction& action : input_map.actions)
        action_release_all(action);
    input_map.locked = was_locked;
    for (const sInputDeviceEntry& entry : input_map.devices)
        input_device_reset(*entry.device);
    return true;
}

void journal_begin_frame()
{
    if (input_map.journal == JournalState::Playing)
        play_frame();
    else if (input_map.journal == JournalState::Recording && std::exchange(journal.table_pending, false))
        record_table();
}

// An action that was first bound after the table was written is not recorded: in playback it is live.
void journal_note_event(const sInputAction& action, InputKind kind, const sInputEvent& event)
{
    if (input_map.journal != JournalState::Recording || !action.journal_index)
        return;
    const sJournalEvent recorded = {*action.journal_index, kind == InputKind::Button, static_cast<u32>(event.value),
                                    event.sequence, event.time_stamp};
    journal_write_event(journal.record, recorded, std::exchange(journal.last_event, recorded));
}

void journal_end_frame()
{
    if (input_map.journal == JournalState::Recording && journal.record.size() > 0)
        replay_write_record(REPLAY_CHANNEL_INPUT, journal.record.bytes());
    journal.record = {};
}
