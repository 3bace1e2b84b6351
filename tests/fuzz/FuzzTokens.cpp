// Token files of both forms, through every read and through the converter of input maps.

#include "Shared/Token/Blocks.h"
#include "UTILS/Ventrel/Convert.h"
#include "tests/fuzz/Support.h"

namespace {

constexpr int MAX_DEPTH = 50;

struct sValues {
    u32 number = 7, word = 0xFF00FF00;
    i32 negative = -1;
    Vec3 vector = {1, 0.5f, -3e9f};
    std::string text = "two words";
    std::u16string wide = u"wide";
    TokenId id = KR_Heli;
    std::array<std::byte, 3> bytes{};
};

bool write_seed(sTokenFile& file)
{
    const sValues v;
    const auto values = [&] {
        return write_values(file, v.number, as_hex(v.word), v.negative, v.vector, v.text, v.id) && file.write_word("a")
               && file.write_string(v.wide) && file.write_bindata(v.bytes);
    };
    const auto blocks = [&] { return write_block(file, TK_point, "named", values) && write_item(file, TK_image, 1); };
    const auto device = [&] {
        return write_values(file, "KEYB", 0) && write_item(file, TK_io_map, "A", "Go", "ALT_UP");
    };
    return write_block(file, TK_shape, blocks) && write_block(file, TK_io_dev, device);
}

// Carries on after a failed read, as some loaders do.
void read_everything(sTokenFile& file, int depth)
{
    for (TokenId id; file.read_blockid(id);) {
        sValues v;
        if (id == TK_point) {
            read_values(file, v.number, as_hex(v.word), v.negative, v.vector, v.text, v.id);
            file.read_word(v.text);
            file.read_string(v.wide);
            file.read_bindata(v.bytes);
        } else if (depth < MAX_DEPTH && id != TK_image) {
            read_everything(file, depth + 1);
        }
        if (id == TK_image ? !file.read_raw_block() : !file.read_end_block())
            return;
    }
}

}  // namespace

std::vector<std::string> fuzz_start()
{
    std::vector<std::string> seeds;
    for (const u32 flags : {SFT_WRITE_TEXT, SFT_WRITE_BINARY}) {
        if (write_token_file("seed", flags, 0, 0, write_seed))
            seeds.push_back(seed_file("seed"));
    }
    return seeds;
}

void fuzz_one(std::string_view input)
{
    write_user_file("input", input);
    constexpr i32 TINY_BUFFER = 5;  // so that tokens straddle windows
    const Ref<sStream> stream = stream_open("input", STREAM_READ_DATA, Compression::Stored, TINY_BUFFER, TINY_BUFFER);
    if (const TokenFilePtr file = stream ? stoken_open_stream(stream, SFT_READ) : nullptr)
        read_everything(*file, 0);
    if (const TokenFilePtr file = stoken_open("input"))
        read_everything(*file, 0);
    if (const TokenFilePtr file = stoken_open("input"))
        convert_iom_file(*file, *stoken_open("output", SFT_WRITE_TEXT));
}
