// What the readers and writers of the two forms share.
#include <gtest/gtest.h>

#include "Platform/Text.h"
#include "SDK/GEN/Base/Bytes.h"
#include "tests/Support/FullDisk.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Tokens.h"

namespace {

using namespace std::string_literals;
using TokenForms = HeapTest;

const size_t HEADERS_SIZE = stoken_wrap_text("").size();

template <class Write>
std::string written(u32 flags, Write write)
{
    return write_token_file("out", flags, 0, 0, write) ? read_user_file("out").substr(HEADERS_SIZE) : "failed";
}

TokenFilePtr open_binary(const std::string& blocks)
{
    write_user_file("in", "VARKOA@@@@@@@@@@ROZU0w1b______\r\n" + blocks);
    return stoken_open("in");
}

bool skip_all(sTokenFile& file)
{
    return read_blocks(file, [](TokenId) { return true; });
}

TEST(Keywords, IdsThatFilesHoldStayAndNoKeywordIsThereTwice)
{
    static_assert(TK_comment == 1 && TK_shape == 71 && TK_io_dev == 99 && TK_terrain_npatchsets == 279);
    static_assert(KR_Base == 0x20002 && KR_Vorlak == 0x20027 && KR_Eject == 0x20071 && TK_Form_last == 0x20072);
    const TokenId ids[] = {
#define KEYWORD(name) name,
#define KEYWORD_AT(name, id) name,
#include "Shared/Token/KeywordTable.h"
    };
    EXPECT_EQ(std::adjacent_find(std::begin(ids), std::end(ids), std::greater_equal()), std::end(ids));
    for (const TokenId id : ids)
        EXPECT_EQ(stoken_name_to_id(lower_case(stoken_id_to_name(id))), id) << stoken_id_to_name(id);
    EXPECT_EQ(stoken_id_to_name(TokenId{0x118}), "");
}

TEST_F(TokenForms, TheHeaderMustBeWhatTheCallerAsksFor)
{
    write_token_text("a.w", "", 'w', '1');
    EXPECT_TRUE(stoken_open("a.w", SFT_READ, 'w', '1') && stoken_open("a.w", SFT_READ, 0, '1'));
    EXPECT_EQ(stoken_get_header(*stoken_open("a.w")).file_type_ver, '1');
    EXPECT_FALSE(stoken_open("a.w", SFT_READ, 'p') || stoken_open("a.w", SFT_READ, 'w', '0'));
    for (const std::string start : {"ROZO0w1t", "ROZU1w1t", "ROZU0w1T"}) {
        write_user_file("a.w", "VARKOA@@@@@@@@@@" + start + "______\r\n");
        EXPECT_FALSE(stoken_open("a.w"));
        EXPECT_EQ(engine_last_error, TOKEN_ERR_HEADER);
    }
}

TEST_F(TokenForms, BothLayoutsAreExact)
{
    const auto write = [](sTokenFile& file) {
        return write_block(file, TK_shape, "ab", [&] {
            return file.write_word("\nsays") && write_item(file, KR_World, as_hex(0xFF20u), 1.0000001f, "", "a b");
        });
    };
    EXPECT_EQ(written(SFT_WRITE_TEXT, write),
              "\r\nshape ab (\r\n\tsays\r\n\tKR_World ( 0000ff20 1 \"\" \"a b\" )\r\n)");
    EXPECT_EQ(written(SFT_WRITE_BINARY, write),
              "\x47\0\0\0\x1B\0\0\0\2ab\4\0\2\0\x10\0\0\0\0\x20\xFF\0\0\1\0\x80\x3F\0\0\3\0a b"s);
}

TEST_F(TokenForms, OnlyALoneLineFeedIsWrittenBare)
{
    const auto write = [](sTokenFile& file) { return write_values(file, "two\nlines", "\n", "next"); };
    EXPECT_EQ(written(SFT_WRITE_TEXT, write), " \"two\nlines\" \n next");
}

TEST_F(TokenForms, TextRefusesWhatItCouldNotReadBack)
{
    EXPECT_EQ(written(SFT_WRITE_TEXT, [](sTokenFile& file) { return write_value(file, "a\"b"); }), "failed");
    EXPECT_EQ(engine_last_error, ERR_NO_RESULT);
    EXPECT_EQ(written(SFT_WRITE_TEXT, [](sTokenFile& file) { return write_item(file, TokenId{0x118}); }), "failed");
    EXPECT_EQ(engine_last_error, TOKEN_ERR_UNKNOWN_ID);
}

TEST_F(TokenForms, TextIsReadForgivingly)
{
    const TokenFilePtr file =
        open_token_text("POINT(-1 +12abc (.5 1e-60)0000FF20 nonsense) novel name\n(a(b(\")\")))7");
    u32 all_ones, hex, absent = 3;
    i32 prefix, last;
    Vec2 pair;
    TokenId keyword, id;
    ASSERT_TRUE(read_block(*file, TK_point, [&] {
        return read_values(*file, all_ones, prefix, pair, as_hex(hex), keyword) && read_optional(*file, absent);
    }));
    EXPECT_EQ(std::tuple(all_ones, prefix, pair, hex, keyword, absent),
              std::tuple(UINT32_MAX, 12, Vec2{0.5f, 0}, 0xFF20u, TK_UNKNOWN, 3u));
    ASSERT_TRUE(file->read_blockid(id) && file->read_end_block() && read_value(*file, last));
    EXPECT_EQ(std::tuple(id, file->block_name(), last), std::tuple(TK_UNKNOWN, "name", 7));
    EXPECT_FALSE(file->read_blockid(id));
    EXPECT_EQ(engine_last_error, TOKEN_ERR_NO_BLOCK);
}

TEST_F(TokenForms, AFaultInTextIsNoCleanEndAndNamesItsLine)
{
    for (const std::string& fault :
         {"5"s, ")"s, "point 5 ( )"s, "point a b ( )"s, "point ( \"open )"s, "point ( x )"s, "point ( - )"s,
          "point ( 1 " + std::string(1056, 'x') + " )", "points ( 99 point ( 1 ) )"s, "points ( 2 point ( 1 ) )"s,
          "points ( 1 vector ( 1 ) )"s}) {
        const TokenFilePtr file = open_token_text("point ( 1 " + std::string(1055, 'x') + "\r\n)\n" + fault);
        HeapArray<float> numbers;
        const auto read_number = [&](float& number) { return read_value(*file, number); };
        EXPECT_FALSE(read_blocks(*file, [&](TokenId id) {
            float number;
            return id == TK_points ? read_counted(*file, TK_point, numbers, read_number) : read_number(number);
        })) << fault;
        EXPECT_FALSE(file->at_end()) << fault;
        EXPECT_EQ(file->where(), "inline.txt, line 4") << fault;
    }
}

TEST_F(TokenForms, BinaryLengthsMustFitWhatEnclosesThem)
{
    const std::string next = "\2\0\0\0\1\0\0\0\0"s;
    std::string text;
    TokenFilePtr file = open_binary("\7\0\0\0\x0A\0\0\0\0"s + "\2\0\0\0\2\0\0\0\0"s + next);
    EXPECT_FALSE(read_block(*file, TK_points, [&] { return skip_all(*file); }) || file->at_end());
    file = open_binary("\7\0\0\0\4\0\0\0\0\2\0a"s + next);
    EXPECT_FALSE(read_item(*file, TK_points, text) || file->at_end());
    file = open_binary("\7\0\0\0\1\0\0\0\1"s + next);
    EXPECT_FALSE(skip_all(*file));

    file = open_binary("\7\0\0\0\x29\0\0\0\x28"s + std::string(40, 'n') + next);
    ASSERT_TRUE(read_item(*file, TK_points));
    EXPECT_EQ(file->block_name(), std::string(TOKEN_MAX_NAME, 'n'));
    EXPECT_TRUE(read_item(*file, TK_point));
}

TEST_F(TokenForms, AFullDiskIsReportedOnClosingAndTheOldSaveSurvives)
{
    write_user_file("out", "old");
    for (const u32 flags : {SFT_WRITE_TEXT, SFT_WRITE_BINARY}) {
        const FullDisk disk(100);
        EXPECT_EQ(written(flags, [](sTokenFile& file) { return write_item(file, TK_image, std::string(200, 'x')); }),
                  "failed");
    }
    EXPECT_EQ(read_user_file("out"), "old");
}

}  // namespace
