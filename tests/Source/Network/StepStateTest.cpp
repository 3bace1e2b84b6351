// The host's word on the step state that a client publishes: a step that a machine can be at and a start handle within
// the range of the host's offer. Blocks of other sizes are not step states and pass.
#include <gtest/gtest.h>

#include "SDK/GEN/Base/Bytes.h"
#include "Source/Network/Play.h"

namespace {

std::vector<std::byte> state_block(u32 step, u16 start_handle)
{
    ByteWriter block;
    block.write<u32>(step);
    block.write<u16>(start_handle);
    return {block.bytes().begin(), block.bytes().end()};
}

TEST(NetStepState, AHostTakesOnlyStatesThatAMachineCanBeIn)
{
    net_play = {};
    net_play.steps.index = net_step(NetHostStep::WaitForPlayers);
    net_play.state.start_handle = 0;
    const Handle offer = obj_table_highest_handle() + NET_START_HANDLE_MARGIN;
    const u16 furthest = static_cast<u16>(offer + NET_START_HANDLE_SPREAD);
    struct sCase {
        const char* what;
        std::vector<std::byte> block;
        bool taken;
    };
    const std::vector<sCase> cases = {
        {"one step beyond the host's", state_block(3, 0), true},
        {"two steps beyond", state_block(4, 0), false},
        {"no step at all", state_block(0xFFFFFFFF, 0), false},
        {"the furthest start", state_block(3, furthest), true},
        {"a start beyond it", state_block(3, static_cast<u16>(furthest + 1)), false},
        {"the last start of all", state_block(3, 0xFFFF), false},
        {"a block of another size", std::vector<std::byte>(5, std::byte{0xFF}), true},
    };
    for (const sCase& test : cases)
        EXPECT_EQ(net_play_data_acceptable(test.block), test.taken) << test.what;

    net_play.steps.index = NET_STEP_RUNNING;
    EXPECT_TRUE(net_play_data_acceptable(state_block(NET_STEP_RUNNING, 0)));
    EXPECT_FALSE(net_play_data_acceptable(state_block(NET_STEP_RUNNING + 1, 0))) << "none is past the last";
    net_play = {};
}

}  // namespace
