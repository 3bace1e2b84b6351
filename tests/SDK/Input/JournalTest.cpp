// The input journal: a recording replayed, a damaged one, and its exact layout.
#include "SDK/Input/JournalCodec.h"
#include "tests/SDK/Input/InputFixture.h"

using namespace std::literals;

namespace {

void start_recording()
{
    ASSERT_TRUE(replay_record_start("input.dat") && iom_record(true));
}

void play_recording()
{
    iom_record(false);
    ASSERT_TRUE(replay_record_stop() && replay_play_start("input.dat") && iom_playback(true));
}

void note_all(const sInputEvent& event, Word)
{
    InputTest::calls += fmt::format("{}={} x{} #{} at {}; ", event.symbol->name, event.value, event.count,
                                    event.sequence, event.time_stamp);
}

}  // namespace

TEST_F(InputTest, ARecordingReplaysTheSameCalls)
{
    for (int i = 0; i < 300; ++i)  // a long table, and indexes that need two bytes
        bind_key(Key::Escape, fmt::format("one of many actions {}", i));
    iom_add_key_action(Key::A, "climb", ON_CHANGE | WHILE_HELD, note_all);
    iom_add_key_action(Key::B, "fire", ON_CHANGE, note_all);
    iom_add_mouse_action(0, INPUT_AXIS_X, "look", 0, note_all);
    press(Key::A);
    frame();

    start_recording();
    std::vector<std::string> recorded;
    for (int i = 0; i < 8; ++i) {
        clock_advance(0.1 * i);
        if (i != 5)
            move_mouse(i * 300 - 599, 0);
        if (i % 3 == 1)
            tap(Key::B);
        if (i == 3)
            release(Key::A);
        recorded.push_back(frame());
    }
    ASSERT_THAT(recorded[0], testing::HasSubstr("climb=2"));

    play_recording();
    for (const std::string& expected : recorded) {
        tap(Key::B);  // live input of a recorded action is ignored
        EXPECT_EQ(frame(), expected);
    }
}

TEST_F(InputTest, PlaybackLeavesOtherActionsLiveAndEndsByReleasingItsOwn)
{
    iom_add_key_action(Key::A, "fire", ON_CHANGE | WHILE_HELD, note);
    iom_add_action_handler("quit", ON_PRESS, [](const sInputEvent&, Word) { iom_playback(false); });
    start_recording();
    press(Key::A);
    frame();
    frame();

    play_recording();
    bind_key(Key::Escape, "quit");
    EXPECT_EQ(frame(), "fire=1");
    tap(Key::Escape);
    EXPECT_EQ(frame(), "fire=0");
    EXPECT_EQ(frame(), "fire=1");  // the real key is still down
}

TEST_F(InputTest, ADamagedRecordEndsThePlaybackWithoutACall)
{
    iom_add_key_action(Key::A, "a", ON_PRESS, note);
    constexpr auto TABLE_AND_PRESS = "\0\1a\0\1\x86\0"sv;
    for (const std::string& record : {"\0\2a\0\1"s, "\0\1name"s, std::string(TABLE_AND_PRESS) + "\x86\1",
                                      std::string(TABLE_AND_PRESS) + "\x8E\0\1"s}) {
        ASSERT_TRUE(replay_record_start("input.dat") && replay_write_record(REPLAY_CHANNEL_INPUT, bytes_of(record)));
        play_recording();
        EXPECT_EQ(frame(), "");
        EXPECT_FALSE(iom_playback(false));
        replay_play_stop();
    }
}

TEST(InputJournal, HasItsExactLayout)
{
    const sJournalAction table[] = {{"a", 1}, {"b", 0x1234}, {"c", 0x10000}};
    const sJournalEvent first = {2, true, 1, 0x10, 0x20}, second = {0x102, false, 0xFFFFFFFF, 0x11, 0x20};
    ByteWriter record;
    journal_write_table(record, table);
    journal_write_event(record, first, std::nullopt);
    journal_write_event(record, second, first);
    EXPECT_EQ(text_of(record.bytes()), "\0\3a\0\3b\0\0\x12\x34"
                                       "c\0\2\0\1\0\0"
                                       "\xAE\2\0\0\0\x10\0\0\0\x20"
                                       "\x15\1\2\xFF\xFF\xFF\xFF\1"sv);
}
