// Streams: how the engine reads and writes files.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Platform/Messages.h"
#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Base/Fatal.h"
#include "SDK/GEN/Objects/List.h"
#include "SDK/GEN/Streams/Filter.h"
#include "SDK/GEN/Streams/Registry.h"
#include "SDK/GEN/Streams/Stream.h"
#include "tests/Support/FullDisk.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Sandbox.h"

namespace {

using namespace std::string_literals;
using Streams = HeapTest;

// Hard to compress, and different everywhere.
std::string noise(size_t size)
{
    std::string bytes;
    for (u32 state = 1; bytes.size() < size; state = state * 1664525 + 1013904223)
        bytes += static_cast<char>(state >> 26);
    return bytes;
}

std::string take(sStream& stream, size_t count)
{
    std::string text(count, '\0');
    text.resize(stream.read(std::as_writable_bytes(std::span(text))).value_or(0));
    return text;
}

// With one code of length 1, one of length 2 and two of length 3: a 0, b 10, c 110, d 111.
std::string huffman_file(u32 length_word, std::array<u32, 11> counts = {1, 1, 2})
{
    ByteWriter file;
    file.append(bytes_of("VARKOA@B"));
    file.write<u32>(length_word);
    file.append(bytes_of("@@@@"
                         "unused.."));
    for (const u32 count : counts)
        file.write<u32>(count);
    file.append(bytes_of(std::string(252, '?') + "dcba"));
    file.write<u32>(0b0'111'011'01'0);
    return std::string(text_of(file.bytes()));
}

TEST_F(Streams, EveryBufferingSeeksAndOverwritesAlike)
{
    for (const i32 buffer : {STREAM_BUFFER_NONE, 3, STREAM_BUFFER_LARGE}) {
        SCOPED_TRACE(buffer);
        const Ref<sStream> out = stream_open("a.dat", STREAM_WRITE_DATA, Compression::Stored, buffer, 0);
        ASSERT_TRUE(out->write(bytes_of("0123456789")) && out->seek(-8, SeekFrom::End) && out->write(bytes_of("ab"))
                    && out->skip(5) && out->write(bytes_of("yz")) && out->close());
        EXPECT_EQ(read_user_file("a.dat"), "VARKOA@@@@@@@@@@01ab45678yz");

        const Ref<sStream> in = stream_open("A.DAT", STREAM_READ_DATA, Compression::Stored, buffer, 0);
        EXPECT_FALSE(in->write(bytes_of("x")));
        EXPECT_EQ(engine_last_error, ERR_BAD_ARGUMENT);
        EXPECT_FALSE(in->seek(1, SeekFrom::End) || in->seek(-1, SeekFrom::Current) || in->set_range(8, 4));
        EXPECT_EQ(engine_last_error, FILE_ERR_RANGE);
        u32 word;
        EXPECT_TRUE(read_be_u32(*in, word) && word == 0x30316162);
        ASSERT_TRUE(in->set_range(4, 5));
        EXPECT_EQ(take(*in, 100), "45678");
        EXPECT_FALSE(read_be_u32(*in, word) || word != UINT32_MAX);
    }
}

TEST_F(Streams, AnExistingFileIsChangedAndCutInPlace)
{
    write_user_file("a.raw", "0123456789");
    const Ref<sStream> stream = stream_open("a.raw", STREAM_READ | STREAM_WRITE);
    EXPECT_EQ(take(*stream, 2), "01");
    ASSERT_TRUE(stream->write(bytes_of("ab")));
    sFileStatus status = stream->get_info()->status;
    status.size = 6;
    ASSERT_TRUE(stream->set_info(status));
    EXPECT_EQ(take(*stream, 100), "45");
    ASSERT_TRUE(stream->close());
    EXPECT_EQ(read_user_file("a.raw"), "01ab45");
    EXPECT_FALSE(stream_open("a.raw", STREAM_WRITE | STREAM_CREATE_NEW));
}

TEST_F(Streams, BadHeadersAreRefused)
{
    for (const std::string& header :
         {"VARKOA@@@@@@@@@"s, "VARKAA@@@@@@@@@@"s, "VARKO@@@@@@@@@@@"s, "VARKOA@@1@@@@@@@"s, "VARKOA@@@@@@@@@x"s,
          "VARKOA@A@@@@@@@@"s, "VARKOA@F\xFF\xFF\xFF\x7F@@@@x"s, huffman_file(307)}) {
        write_user_file("a.dat", header);
        EXPECT_FALSE(stream_open("a.dat", STREAM_READ_DATA)) << header;
        EXPECT_EQ(engine_last_error, FILE_ERR_HEADER);
    }
}

TEST_F(Streams, DeflatedDataGoesForwardsAndRewinds)
{
    const std::string data = noise(200000);
    ASSERT_TRUE(stream_write_file("a.dat", bytes_of(data), Compression::Deflate));
    const Ref<sStream> stream = stream_open("a.dat", STREAM_READ_DATA);
    ASSERT_TRUE(stream->skip(150000));
    EXPECT_EQ(take(*stream, 9), data.substr(150000, 9));
    EXPECT_FALSE(stream->seek(-1, SeekFrom::Current));
    EXPECT_EQ(engine_last_error, ERR_BAD_ARGUMENT);
    ASSERT_TRUE(stream->seek(0));
    EXPECT_TRUE(take(*stream, 300000) == data);
}

// What inflate holds lies in the engine's heap, and it goes back when the file layer ends or a fatal error comes.
TEST_F(Streams, AnOpenDeflatingFilterIsEndedBeforeTheHeapGoes)
{
    const std::string data = noise(200000);
    ASSERT_TRUE(stream_write_file("a.dat", bytes_of(data), Compression::Deflate));
    EXPECT_EQ(zlib_memory().bytes_in_use, 0u);
    ASSERT_TRUE(lists_init() && fileio_init());
    const size_t before = bytes_in_use();
    const Ref<sStream> stream = stream_open("a.dat", STREAM_READ_DATA);
    EXPECT_EQ(take(*stream, 9), data.substr(0, 9));
    EXPECT_GT(zlib_memory().bytes_in_use, 32768u) << "its window";
    EXPECT_GE(bytes_in_use() - before, zlib_memory().bytes_in_use);
    EXPECT_GE(zlib_memory().peak_bytes, zlib_memory().bytes_in_use);

    const auto end_in_error = [] {
        hook_message = [](std::string_view) { message_log(fmt::format("left {}", zlib_memory().bytes_in_use)); };
        engine_last_error = ERR_FAILED;
        fatal_error();
    };
    EXPECT_EXIT(end_in_error(), testing::ExitedWithCode(1), "left 0");

    fileio_tidyup();
    lists_tidyup();
    EXPECT_EQ(zlib_memory().bytes_in_use, 0u);
    EXPECT_FALSE(stream->skip(150000)) << "the filter has ended";
}

// Though another heap has become current since they were taken.
TEST_F(Streams, ADeflatingFilterGivesItsBlocksBackToTheHeapTheyCameFrom)
{
    const size_t before = bytes_in_use();
    const std::unique_ptr<Filter> filter = filter_create(Compression::Deflate, FilterDirection::Compress);
    const std::string data = noise(1000);
    std::array<std::byte, 4096> out;
    sFilterStep step = {std::as_bytes(std::span(data)), out};
    ASSERT_EQ(filter->step(step), FilterResult::WantsInput);
    ASSERT_GT(bytes_in_use(), before);

    sHeap* other = mem_create_heap(nullptr, 1 << 20);
    const size_t other_before = mem_heap_bytes_in_use(*other);
    filter->end();
    EXPECT_EQ(mem_heap_bytes_in_use(*other), other_before);
    mem_destroy_heap(other);
    EXPECT_EQ(bytes_in_use(), before);
}

TEST_F(Streams, PythonReadsOurDeflateAndWeReadItsOwn)
{
    const std::string data = noise(200000);
    ASSERT_TRUE(stream_write_file("ours.dat", bytes_of(data), Compression::Deflate));
    write_user_file("recode.py", R"(import zlib
ours = open('ours.dat', 'rb').read()
inflater = zlib.decompressobj()
data = inflater.decompress(ours[16:])
assert len(data) == int.from_bytes(ours[8:12], 'little') and not inflater.eof
open('data', 'wb').write(data)
open('theirs.dat', 'wb').write(ours[:16] + zlib.compress(data, 9))
)");
    const sCommandResult python = run_command("python3 recode.py");
    ASSERT_EQ(python.exit_code, 0) << python.output;
    EXPECT_TRUE(read_user_file("data") == data);
    EXPECT_TRUE(stream_read_file("theirs.dat") == data);
}

TEST_F(Streams, HuffmanStreamsDecodeSideBySide)
{
    write_user_file("a.dat", huffman_file(308 + 5));
    const Ref<sStream> first = stream_open("a.dat", STREAM_READ_DATA, Compression::Stored, 1, 1);
    const Ref<sStream> second = stream_open("a.dat", STREAM_READ_DATA, Compression::Stored, 2, 7);
    EXPECT_EQ(take(*first, 2), "ab");
    EXPECT_EQ(take(*second, 9), "abcda");
    EXPECT_EQ(take(*first, 9), "cda");

    for (const std::string& bad : {huffman_file(308 + 40), huffman_file(308 + 5, {1, 1, 1}),
                                   huffman_file(308 + 5, {1, 1, 3}), huffman_file(308 + 5, {0x400002})}) {
        write_user_file("a.dat", bad);
        EXPECT_FALSE(stream_read_file("a.dat"));
    }
    EXPECT_FALSE(stream_write_file("b.dat", bytes_of("abc"), Compression::Huffman));
}

TEST_F(Streams, ACopyRecompressesOrLeavesTheOldFile)
{
    const std::string data = noise(200000);
    ASSERT_TRUE(stream_write_file("plain.dat", bytes_of(data)));
    ASSERT_TRUE(stream_copy_file("plain.dat", "copy.dat", Compression::Deflate));
    const std::string copy = read_user_file("copy.dat");
    EXPECT_LT(copy.size(), data.size());

    write_user_file("cut.dat", copy.substr(0, copy.size() - 100));
    EXPECT_FALSE(stream_copy_file("cut.dat", "copy.dat", Compression::Stored));
    for (const size_t room : {size_t{1000}, copy.size() - 1}) {
        const FullDisk disk(room);
        EXPECT_FALSE(stream_copy_file("plain.dat", "copy.dat", Compression::Stored));
        EXPECT_FALSE(stream_copy_file("plain.dat", "copy.dat", Compression::Deflate));
    }
    EXPECT_TRUE(stream_read_file("copy.dat") == data);
}

TEST_F(Streams, TheRegistryFindsByPathOptionsAndType)
{
    ASSERT_TRUE(fileio_init());
    int plain = 0, filtered = 0;
    const std::string long_name = std::string(200, 'n') + ".s";
    ASSERT_TRUE(res_register({"Shapes\\Air\\", long_name}, &plain));
    ASSERT_TRUE(res_register({"shapes/air", long_name, 0, 4}, &filtered));
    EXPECT_EQ(res_find<int>({"", "SHAPES/ground/../air/" + long_name}), &plain);
    EXPECT_FALSE(res_find<int>({"shapes/air", long_name, 4, 0}) || res_find<float>({"shapes/air", long_name}));
    EXPECT_FALSE(res_register({"..", "outside.s"}, &plain));

    EXPECT_TRUE(res_unregister(&plain));
    EXPECT_FALSE(res_unregister(&plain) || res_find<int>({"shapes/air", long_name}));
    EXPECT_EQ(res_find<int>({"shapes/air", long_name, 0, 4}), &filtered);
    fileio_tidyup();
    EXPECT_FALSE(res_find<int>({"shapes/air", long_name, 0, 4}));
}

}  // namespace
