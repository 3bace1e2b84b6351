// The network game's mode in this process alone, kept to the loopback: what a host leaves behind when the program ends
// while it still waits for the others.
#include "Source/Screens/Network/NetScreens.h"
#include "Source/View/MessageLine.h"
#include "tests/Support/Game.h"
#include "tests/Support/LoopbackNet.h"
#include "tests/Support/Sandbox.h"

namespace {

constexpr u16 PORTS = 35000;  // of this process's own

class NetSessionMode : public GameTest {};

TEST_F(NetSessionMode, AProgramThatEndsWhileItsHostWaitsForPlayersLetsGoOfTheStatusPanelsFont)
{
    write_user_file("settings.ini", "NetLoopbackOnly = 1\n");
    net_configure(loopback_net_config(PORTS, false));
    ASSERT_TRUE(start("-nomovie -no_sound -dev:nul -noterrain -world:sibworld -mission:death1 -area:sib "
                      "-dm:600,0,0,0 -nethost:KARL")
                && run_frames(3));
    ASSERT_EQ(net_connect_status, NetConnect::Connecting);
    ASSERT_GT(message_line_box().height, 0) << "the status panel's font is loaded";
    EXPECT_EQ(stop(), 0);
    // Else the font outlives the heap that it came from, and the program crashes as it exits.
    EXPECT_EQ(message_line_box().height, 0);
}

}  // namespace
