// The chat's log keeps its last lines: a peer that talks for ever fills no memory.
#include <gtest/gtest.h>

#include "Source/Screens/Network/ChatLines.h"

namespace {

TEST(NetChatLog, KeepsItsLastLines)
{
    std::string log;
    for (size_t i = 0; i < NET_CHAT_LOG_LINES + 10; ++i)
        net_chat_append(log, "ANNA", "LINE " + std::to_string(i));
    EXPECT_EQ(log.substr(0, log.find('\n')), "ANNA: LINE 10") << "the oldest went first";
    EXPECT_TRUE(log.ends_with("\n\nANNA: LINE " + std::to_string(NET_CHAT_LOG_LINES + 9)));
    size_t lines = 1;
    for (size_t at = log.find("\n\n"); at != std::string::npos; at = log.find("\n\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, NET_CHAT_LOG_LINES);
}

}  // namespace
