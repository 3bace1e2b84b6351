// Any file, through the engine's streams and the converter's container. What both can read they must read alike.

#include <cstdlib>

#include "SDK/GEN/Base/Bytes.h"
#include "UTILS/Ventrel/CompFile.h"
#include "tests/fuzz/Support.h"

namespace {

std::string contain(std::string_view data, Compression compression)
{
    const Ref<sCompFile> file = cfile_open("contained", CFileMode::Write, compression);
    if (!file->write(bytes_of(data)) || !file->close())
        std::abort();
    return seed_file("contained");
}

void seek_about()
{
    const Ref<sStream> stream = stream_open("input", STREAM_READ_DATA, Compression::Stored, 100, 7);
    u32 word;
    if (stream && stream->skip(stream->length() / 2) && read_be_u32(*stream, word) && stream->seek(0))
        stream->seek(0, SeekFrom::End);
}

}  // namespace

std::vector<std::string> fuzz_start()
{
    constexpr std::string_view DATA = "so much wood as a woodchuck could chuck, if a woodchuck could chuck wood";
    return {contain(DATA, Compression::Stored), contain(DATA, Compression::Huffman),
            contain(DATA, Compression::Deflate)};
}

void fuzz_one(std::string_view input)
{
    write_user_file("input", input);
    seek_about();
    const std::optional<std::string> streamed = stream_read_file("input");
    const Ref<sCompFile> loaded = cfile_load("input");
    if (streamed && loaded && *streamed != text_of(loaded->data))
        std::abort();

    contain(input, Compression::Huffman);
    if (stream_read_file("contained") != input)
        std::abort();
}
