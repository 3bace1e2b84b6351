// The lines of chat that a key sends whole: read from "netmsg.txt" when a session is set up, sent by their number.
#include <gtest/gtest.h>

#include "Source/Network/StoredTexts.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Network.h"
#include "tests/Support/Sandbox.h"

namespace {

class NetStoredTexts : public HeapTest {
protected:
    ~NetStoredTexts() override { net_free_stored_texts(); }
};

std::string sent_text(const StandInSession::Sent& sent)
{
    return {reinterpret_cast<const char*>(sent.bytes.data()), sent.bytes.size()};
}

TEST_F(NetStoredTexts, KeepTheFirstNineLinesThatAreNotEmpty)
{
    write_user_file("chat.txt", "\r\nOne\n\n\nTwo\r\n3\n4\n5\n6\n7\n8\n9\nTen\n");
    net_read_stored_texts("chat.txt");
    EXPECT_EQ(net_stored_text(0), "One");
    EXPECT_EQ(net_stored_text(1), "Two");
    EXPECT_EQ(net_stored_text(8), "9");
    EXPECT_EQ(net_stored_text(9), "");

    // A line past the buffer goes on as the next line.
    write_user_file("chat.txt", std::string(40, 'x') + "\nlast");
    net_read_stored_texts("chat.txt");
    EXPECT_EQ(net_stored_text(0), std::string(31, 'x'));
    EXPECT_EQ(net_stored_text(1), std::string(9, 'x'));
    EXPECT_EQ(net_stored_text(2), "last");

    net_read_stored_texts("missing.txt");
    EXPECT_EQ(net_stored_text(0), "");
}

TEST_F(NetStoredTexts, GoToThoseWhoFlyByTheirNumber)
{
    write_user_file("chat.txt", "Cover me!\nOn my way.\n");
    net_read_stored_texts("chat.txt");
    EXPECT_FALSE(net_send_stored_text(1));  // no session to send to

    StandInSession session;
    EXPECT_TRUE(net_send_stored_text(1));
    EXPECT_TRUE(net_send_stored_text(5));  // an empty slot sends nothing
    EXPECT_FALSE(net_send_stored_text(9));
    ASSERT_EQ(session.sent.size(), 1u);
    EXPECT_EQ(sent_text(session.sent[0]), std::string("On my way.") + '\0');
    EXPECT_EQ(session.sent[0].audience, NetAudience::Game);
    EXPECT_EQ(session.sent[0].delivery, NetDelivery::Text);
}

TEST_F(NetStoredTexts, AreShippedNine)
{
    net_read_stored_texts();
    for (u32 index = 0; index < NET_STORED_TEXTS; ++index)
        EXPECT_FALSE(net_stored_text(index).empty()) << index;
}

}  // namespace
