// The rows of the lobby's lists: a connection's name in capitals, cut with "..." past 30 characters; a game's name cut
// to 33 characters and padded to 17, and the label of its kind. And the player's name that the name file gives.
#include <gtest/gtest.h>

#include "Source/Core/GuiStrings.h"
#include "Source/Screens/Network/NetScreens.h"
#include "tests/Support/Gui.h"
#include "tests/Support/Sandbox.h"

namespace {

TEST(LobbyRows, AConnectionIsNamedInCapitalsAndALongNameEndsInDots)
{
    const std::pair<std::string, std::string> cases[] = {
        {"udp network", "UDP NETWORK"},
        {std::string(30, 'a'), std::string(30, 'A')},
        {std::string(31, 'b'), std::string(27, 'B') + "..."},
        {std::string(40, 'c'), std::string(27, 'C') + "..."},
        {"", ""},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(netlobby_connection_text(name), shown) << name;
}

using LobbyGameRows = GuiTest;

TEST_F(LobbyGameRows, AGameIsItsNamePaddedToAColumnThenItsKind)
{
    ASSERT_TRUE(load_gui_strings());
    struct sCase {
        std::string name;
        u32 kind;
        std::string shown;
    };
    const sCase cases[] = {
        {"ana", 0, "ana              [ CO-OP ]"},
        {"Ana", 1, "Ana              [ HEAD TO HEAD ]"},
        {std::string(17, 'x'), 2, std::string(17, 'x') + "[ CAMPAIGN ]"},
        {std::string(20, 'y'), 0, std::string(20, 'y') + "[ CO-OP ]"},
        {std::string(40, 'z'), 1, std::string(33, 'z') + "[ HEAD TO HEAD ]"},
        {"SOMEONE", 5, "SOMEONE          [  ]"},
    };
    for (const sCase& game : cases)
        EXPECT_EQ(netlobby_session_text(game.name, game.kind), game.shown) << game.name << " " << game.kind;
    free_gui_strings();
}

TEST(LobbyName, TheNameFileGivesItsFirstLineCutTo33CharactersInCapitals)
{
    const std::pair<std::string, std::string> cases[] = {
        {"anna", "ANNA"},
        {"Boris\r\nsecond line", "BORIS"},
        {std::string(40, 'k'), std::string(33, 'K')},
    };
    for (const auto& [file, name] : cases) {
        write_user_file("save/netname.txt", file);
        EXPECT_EQ(netlobby_player_name_default(), name) << file;
    }
    remove_user_file("save/netname.txt");
}

}  // namespace
