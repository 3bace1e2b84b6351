// The replay journal: whatever makes a run differ from the next, recorded frame by frame on numbered channels and read
// back to play the same run again.
#include <gtest/gtest.h>

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Streams/Journal.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Sandbox.h"

namespace {

using namespace std::string_literals;
using Journal = HeapTest;

bool record(u32 channel, std::string_view data)
{
    return replay_write_record(channel, bytes_of(data));
}

std::string next_record(u32 channel)
{
    const auto data = replay_read_record(channel);
    return data ? std::string(text_of(*data)) : "none";
}

TEST_F(Journal, LengthsTakeTheShortestBigEndianForm)
{
    const struct {
        size_t data_size;
        std::string head;
    } cases[] = {
        {125, "\0\0\0\x7F\x7F\2\x7D"s},
        {126, "\0\0\0\x80\x80\x80\2\x7E"s},
        {128, "\0\0\0\x83\x80\x83\2\x80\x80"s},
        {16380, "\0\0\x3F\xFF\xBF\xFF\2\xBF\xFC"s},
        {16381, "\0\0\x40\0\xC0\0\x40\0\2\xBF\xFD"s},
    };
    for (const auto& [data_size, head] : cases) {
        const std::string data(data_size, 'x');
        ASSERT_TRUE(replay_record_start("run") && record(2, data));
        EXPECT_EQ(replay_record_stop(), head.size() + data_size);
        EXPECT_TRUE(read_user_file("run") == head + data) << data_size;
        ASSERT_TRUE(replay_play_start("run"));
        EXPECT_TRUE(next_record(2) == data);
        replay_play_stop();
    }
}

TEST_F(Journal, EachChannelComesBackInOrderFrameByFrame)
{
    ASSERT_TRUE(replay_record_start("run"));
    EXPECT_FALSE(record(1, "") || record(128, "x") || record(1, std::string(REPLAY_MAX_RECORD + 1, 'x')));
    EXPECT_FALSE(replay_play_start("run"));
    EXPECT_EQ(engine_last_error, REPLAY_ERR_STATE);
    ASSERT_TRUE(record(2, "down") && record(1, "time") && record(2, "up") && record(3, "unread") && replay_frame_end()
                && replay_frame_end() && record(3, "last") && replay_record_stop());

    ASSERT_TRUE(replay_play_start("run"));
    EXPECT_EQ(next_record(1), "time");
    EXPECT_EQ(next_record(1), "none");
    EXPECT_EQ(next_record(2), "down");
    EXPECT_EQ(next_record(2), "up");
    EXPECT_EQ(next_record(2), "none");
    ASSERT_TRUE(replay_frame_end());
    EXPECT_EQ(next_record(3), "none");
    ASSERT_TRUE(replay_frame_end());
    EXPECT_EQ(next_record(3), "last");
    EXPECT_FALSE(replay_frame_end());
    EXPECT_EQ(engine_last_error, REPLAY_ERR_END);
    EXPECT_TRUE(replay_play_stop());
}

TEST_F(Journal, DamageIsAnError)
{
    const std::pair<std::string, ErrorCode> cases[] = {
        {"\0\0"s, ERR_NO_RESULT},           {"\0\0\0\0\0"s, ERR_NO_RESULT},
        {"\0\0\0\3\3\1\1"s, ERR_NO_RESULT},  // the frame is cut short
        {"\0\0\1\0\3\1\1x"s, ERR_FAILED},    // the largest frame is larger than the file
        {"\0\0\0\2\3\1\1x"s, ERR_FAILED},    // a frame is larger than the largest
    };
    for (const auto& [bytes, error] : cases) {
        write_user_file("run", bytes);
        EXPECT_FALSE(replay_play_start("run"));
        EXPECT_EQ(engine_last_error, error);
        EXPECT_EQ(replay_state(), ReplayState::Idle);
    }
    write_user_file("run", "\0\0\0\3\3\1\2x"s);
    ASSERT_TRUE(replay_play_start("run"));
    EXPECT_EQ(next_record(1), "none");
    EXPECT_EQ(engine_last_error, ERR_FAILED);
    replay_play_stop();
}

}  // namespace
