// The converter: every kind of source, faults, bad commands, Huffman containers and seeking.
#include <gmock/gmock.h>

#include "SDK/GEN/Base/Bytes.h"
#include "UTILS/Ventrel/CompFile.h"
#include "tests/Support/FullDisk.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Tokens.h"

namespace {

using testing::HasSubstr;
using Ventrel = HeapTest;

bool write_source(sTokenFile& file)
{
    const std::array identifier = {std::byte{3}, std::byte{0xAB}, std::byte{1}};
    const auto keys = [&] {
        return write_values(file, "keyb", 0) && write_item(file, TK_io_map, "j", "Eject", "SHIFT_DOWN", "ctrl_up")
               && write_item(file, TK_comment, "skipped") && write_item(file, TK_io_map, "LEFT_CTRL", "Fire gun");
    };
    const auto stick = [&] {
        return write_values(file, "JOY", 1)
               && write_block(file, TK_sguid, [&] { return file.write_bindata(identifier); })
               && write_item(file, TK_io_map, "POV1", "View", "ALL_UP");
    };
    return write_item(file, TK_world) && write_block(file, TK_io_dev, keys) && write_block(file, TK_io_dev, stick);
}

bool write_container(std::string_view path, std::string_view data, Compression compression)
{
    const Ref<sCompFile> file = cfile_open(path, CFileMode::Write, compression);
    return file->write(bytes_of(data)) && file->close();
}

TEST_F(Ventrel, EveryKindOfSourceGivesTheSameMap)
{
    ASSERT_TRUE(write_token_file("in.put/text.src.txt", SFT_WRITE_TEXT, 0, 0, write_source));
    ASSERT_TRUE(write_token_file("binary", SFT_WRITE_BINARY, 0, 0, write_source));
    ASSERT_TRUE(write_token_file("unfinished", SFT_WRITE_BINARY, 0, 0, write_source, Compression::Deflate));
    ASSERT_TRUE(write_container("finished", *stream_read_file("binary"), Compression::Deflate));
    ASSERT_TRUE(write_container("huffman", *stream_read_file("binary"), Compression::Huffman));

    ASSERT_EQ(run_command("Ventrel ./in.put/text.src.txt").exit_code, 0);
    EXPECT_TRUE(stoken_get_header(*stoken_open("in.put/text.iom", SFT_READ, 'i', '0')).binary);
    for (const std::string source : {"binary", "unfinished", "finished", "huffman"}) {
        ASSERT_EQ(run_command("Ventrel " + source).exit_code, 0) << source;
        EXPECT_EQ(read_user_file(source + ".iom"), read_user_file("in.put/text.iom")) << source;
    }
    ASSERT_EQ(run_command("Ventrel huffman -TEXT readable").exit_code, 0);
    EXPECT_EQ(read_user_file("readable"),
              stoken_wrap_text("\r\nio_dev ( 1 0\r\n\tio_map ( 00010024 Eject 3080 )"
                               "\r\n\tio_map ( 0001001d \"Fire gun\" 0 )\r\n)"
                               "\r\nio_dev ( 0 1\r\n\tsguid ( 03 ab 01 )\r\n\tio_map ( 00020001 View 65280 )\r\n)",
                               'i', '0'));
}

TEST_F(Ventrel, AFaultNamesItsLineAndLeavesTheOldMap)
{
    write_user_file("keys.iom", "old");
    for (const std::string fault :
         {"io_dev ( KEYB 0 io_map ( NO_SUCH_KEY Fire ) )", "io_dev ( KEYB 0 io_map ( A Fire META_DOWN ) )",
          "io_dev ( PEN 0 io_map ( X Draw ) )", "io_dev ( WHEEL 0 io_map ( X Steer ) )", "io_dev ( KEYB 0 )",
          "io_dev ( JOY 0 sguid ( 01 ) )", "io_dev ( JOY 0 sguid ( 41 ) )", "io_dev ( KEYB 0 io_map ( A Fire",
          "io_dev ( KEYB 0 io_map ( A Fire ) 5 io_map ( B Bomb ) )", ") io_dev ( KEYB 0 io_map ( A Fire ) )"}) {
        write_token_text("keys.txt", "io_dev ( PEN 0 sguid ( 02 00 ) )\n" + fault);
        const sCommandResult result = run_command("Ventrel keys.txt");
        EXPECT_EQ(result.exit_code, 1) << fault;
        EXPECT_THAT(result.output, HasSubstr("Error converting file (source file line 3)\n")) << fault;
    }
    EXPECT_EQ(read_user_file("keys.iom"), "old");
}

TEST_F(Ventrel, BadCommandsAndAFullDiskAreReported)
{
    write_token_text("keys.txt", "io_dev ( KEYB 0 io_map ( A Fire ) )");
    write_user_file("keys.iom", "old");
    const std::pair<std::string, std::string> cases[] = {
        {"Ventrel", "Usage:"},
        {"Ventrel -edit keys.txt", "Usage:"},
        {"Ventrel a b c", "Usage:"},
        {"Ventrel missing", "Error opening missing\n"},
        {"Ventrel keys.iom", "named differently"},
        {"ln keys.txt twin && Ventrel keys.txt twin", "named differently"},
        {"Ventrel keys.txt", "Error writing keys.iom\n"},
    };
    for (const auto& [command, message] : cases) {
        const sCommandResult result = (FullDisk(40), run_command(command));
        EXPECT_EQ(result.exit_code, 1) << command;
        EXPECT_THAT(result.output, HasSubstr(message)) << command;
    }
    EXPECT_EQ(read_user_file("keys.iom"), "old");
}

TEST_F(Ventrel, HuffmanContainersHaveTheExactTableAndTheEngineReadsThem)
{
    ASSERT_TRUE(write_container("abc", "abc", Compression::Huffman));
    const std::string stored = read_user_file("abc");
    ByteReader reader(bytes_of(stored).subspan(8));
    std::vector<u32> words;
    while (words.size() < 15)
        words.push_back(reader.read<u32>());
    EXPECT_THAT(words, testing::ElementsAre(3 + 308, 0x40404040, 4, 3, 0, 3, 0, 0, 0, 0, 0, 0, 2, 252, 0));

    std::string skewed;  // its tree is deeper than the longest code
    for (int byte = 0; byte < 18; ++byte)
        skewed.append(size_t{1} << byte, static_cast<char>(byte * 15));
    for (const std::string& data : {skewed, std::string()}) {
        ASSERT_TRUE(write_container("data", data, Compression::Huffman));
        EXPECT_TRUE(stream_read_file("data") == data);
        EXPECT_TRUE(text_of(cfile_load("data")->data) == data);
    }
}

// A seek past the data fails and leaves the position; a write past the end grows the data, which closing encodes.
TEST_F(Ventrel, TheContainerSeeksWithinItsDataAndWritesWhereItStands)
{
    const Ref<sCompFile> file = cfile_open("grown", CFileMode::Write, Compression::Deflate);
    ASSERT_TRUE(file && cfile_write(*file, bytes_of(std::string_view("abcd"))));
    EXPECT_FALSE(cfile_seek(*file, 5, SeekFrom::Start));
    EXPECT_EQ(cfile_tell(*file), 4u);
    EXPECT_EQ(cfile_seek(*file, -2, SeekFrom::End), 2u);
    ASSERT_TRUE(cfile_write(*file, bytes_of(std::string_view("XYZ"))));
    EXPECT_EQ(cfile_seek(*file, -4, SeekFrom::Current), 1u);
    EXPECT_EQ(text_of(cfile_read(*file, 2)), "bX");
    ASSERT_TRUE(cfile_close(*file));
    EXPECT_EQ(text_of(cfile_load("grown")->data), "abXYZ");
}

}  // namespace
