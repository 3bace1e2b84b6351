// Token files saved and loaded again: large trees, raw blocks, cut files and failed saves.
#include <gtest/gtest.h>

#include "SDK/GEN/Base/Bytes.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Tokens.h"

namespace {

struct sForm {
    const char* name;
    u32 flags;
    Compression compression;
};

struct sSample {
    std::string name;
    i32 negative = 0;
    u32 large = 0, colour = 0;
    bool flag = false;
    TokenId kind = TK_UNKNOWN;
    std::array<Vec3, 4> matrix{};  // rows, then the position
    std::array<std::string, 4> texts;
    std::u16string wide;
    std::array<std::byte, 3> bytes{};
    std::vector<Vec3> points;

    bool operator==(const sSample&) const = default;
};

sSample make_sample(int points)
{
    sSample sample = {
        "1st node", -7, 0xFFFFFFFE, 0xFF00A0C8, true, KR_Heli, {AXIS_X, AXIS_Y, AXIS_Z, Vec3{1.5f, -2e-9f, 3e20f}}};
    sample.texts = {"", "two words", "left(right)", "12.ace"};
    sample.wide = u"\u0141 a";
    sample.bytes = {std::byte{0}, std::byte{0xAB}, std::byte{0x10}};
    for (int index = 0; index < points; ++index)
        sample.points.push_back({static_cast<float>(index), 0.25f, static_cast<float>(index * 7919 % 1000)});
    return sample;
}

bool write_sample(sTokenFile& file, const sSample& sample)
{
    return write_block(file, TK_shape, sample.name, [&] {
        return write_values(file, sample.negative, sample.large, as_hex(sample.colour), sample.flag, sample.kind)
               && write_list(file, TK_normals, TK_vector, sample.points) && write_item(file, TK_comment, "passed over")
               && write_item(file, TK_matrix, sample.matrix, "never read")
               && write_block(file, TK_image,
                              [&] {
                                  return write_value(file, sample.texts) && file.write_string(sample.wide)
                                         && file.write_bindata(sample.bytes);
                              })
               && write_list(file, TK_points, TK_point, sample.points);
    });
}

bool read_part(sTokenFile& file, TokenId id, sSample& sample)
{
    switch (id) {
    case TK_matrix: return read_value(file, sample.matrix);
    case TK_image:
        return read_value(file, sample.texts) && file.read_string(sample.wide) && file.read_bindata(sample.bytes);
    case TK_points:
        return read_counted(file, TK_point, sample.points, [&](Vec3& point) { return read_value(file, point); });
    default: return id == TK_normals;
    }
}

std::optional<sSample> load_sample(std::string_view path)
{
    const TokenFilePtr file = stoken_open(path, SFT_READ, 's', '1');
    sSample sample;
    const auto read_shape = [&](TokenId) {
        sample.name = file->block_name();
        return read_values(*file, sample.negative, sample.large, as_hex(sample.colour), sample.flag, sample.kind)
               && read_blocks(*file, [&](TokenId id) { return read_part(*file, id, sample); });
    };
    return file && read_blocks(*file, read_shape) ? std::optional(sample) : std::nullopt;
}

class RoundTrip : public HeapTest, public testing::WithParamInterface<sForm> {
protected:
    template <class Write>
    bool save(std::string_view path, Write write)
    {
        return write_token_file(path, GetParam().flags, 's', '1', write, GetParam().compression);
    }

    bool save_sample(const sSample& sample)
    {
        return save("sample.s", [&](sTokenFile& file) { return write_sample(file, sample); });
    }
};

TEST_P(RoundTrip, ATreeLargerThanEveryBufferComesBack)
{
    const size_t before = bytes_in_use();
    const sSample sample = make_sample(20000);
    ASSERT_TRUE(save_sample(sample));
    EXPECT_TRUE(load_sample("sample.s") == sample);
    EXPECT_EQ(bytes_in_use(), before);
}

TEST_P(RoundTrip, ARawBlockIsCopiedWhole)
{
    const sSample sample = make_sample(3);
    ASSERT_TRUE(save_sample(sample));
    const TokenFilePtr source = stoken_open("sample.s");
    ASSERT_TRUE(enter_block(*source, TK_shape));
    const std::optional<sTokenValue> block = source->read_raw_block();
    ASSERT_TRUE(block);
    EXPECT_TRUE(read_blocks(*source, [](TokenId) { return false; }));

    ASSERT_TRUE(save("copy.s", [&](sTokenFile& file) { return file.write_raw_block(*block); }));
    EXPECT_TRUE(load_sample("copy.s") == sample);
}

TEST_P(RoundTrip, AFileCutAtAnyByteIsNeverACleanEnd)
{
    const sSample sample = make_sample(3);
    ASSERT_TRUE(save_sample(sample));
    const std::string whole = read_user_file("sample.s");
    const bool stored = GetParam().compression == Compression::Stored;
    const size_t headers = stoken_wrap_text("").size();
    const size_t first_block = GetParam().flags & SFT_TEXT ? whole.find("shape") : headers;

    for (size_t length = 0; length < whole.size(); ++length) {
        write_user_file("cut.s", whole.substr(0, length));
        const std::optional<sSample> loaded = load_sample("cut.s");
        if (stored)
            EXPECT_EQ(loaded.has_value(), length >= headers && length <= first_block) << length;
        else
            EXPECT_TRUE(!loaded || loaded == sample) << length;  // the last bytes of a flush hold no data
    }
}

TEST_P(RoundTrip, ASaveThatGoesWrongLeavesTheOldFile)
{
    write_user_file("old.s", "good");
    EXPECT_FALSE(save("old.s", [](sTokenFile& file) { return write_item(file, TK_point, 1) && false; }));
    EXPECT_FALSE(save("old.s", [](sTokenFile& file) { return file.write_blockid(TK_point); }));
    EXPECT_FALSE(save("old.s", [](sTokenFile& file) {
        return write_block(file, TK_image, [&] { return !file.write_string8(std::string(TOKEN_MAX_STRING + 1, 'x')); });
    }));
    EXPECT_EQ(engine_last_error, ERR_NO_RESULT);
    EXPECT_EQ(read_user_file("old.s"), "good");
}

INSTANTIATE_TEST_SUITE_P(Forms, RoundTrip,
                         testing::Values(sForm{"Text", SFT_WRITE_TEXT, Compression::Stored},
                                         sForm{"Binary", SFT_WRITE_BINARY, Compression::Stored},
                                         sForm{"DeflatedText", SFT_WRITE_TEXT, Compression::Deflate},
                                         sForm{"DeflatedBinary", SFT_WRITE_BINARY, Compression::Deflate}),
                         [](const auto& form) { return form.param.name; });

}  // namespace
