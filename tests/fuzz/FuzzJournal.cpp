// Any file, played as a replay journal.

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Streams/Journal.h"
#include "tests/fuzz/Support.h"

std::vector<std::string> fuzz_start()
{
    replay_record_start("seed");
    for (const size_t size : {1, 200, 4}) {
        replay_write_record(REPLAY_CHANNEL_INPUT, bytes_of(std::string(size, 'x')));
        replay_write_record(REPLAY_CHANNEL_CLOCK, bytes_of("time"));
        replay_frame_end();
    }
    replay_record_stop();
    return {seed_file("seed")};
}

void fuzz_one(std::string_view input)
{
    write_user_file("input", input);
    if (!replay_play_start("input"))
        return;
    ByteWriter copy;  // touches every byte that is lent
    do {
        for (const u32 channel : {REPLAY_CHANNEL_CLOCK, REPLAY_CHANNEL_INPUT}) {
            while (const auto data = replay_read_record(channel))
                copy.append(*data);
        }
    } while (replay_frame_end());
    replay_play_stop();
}
