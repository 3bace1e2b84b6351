// What a font file holds, shared by all the fonts that are made from it.
#include "SDK/Render/Draw2d/FontData.h"

#include <climits>
#include <numeric>

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Streams/Registry.h"

namespace {

// Sets and glyphs may share records, so a small file could otherwise ask for any amount of memory.
constexpr size_t MAX_RECORDS_READ = 1 << 20;
constexpr size_t MAX_SETS = 256;
constexpr size_t MAX_PAGES = 256;

struct sFontFile {
    std::span<const std::byte> bytes;
    size_t page_count = 0;
    size_t end_of_entries = 0;  // where the table of maps lies
    size_t records_read = 0;

    ByteReader at(size_t offset) const { return ByteReader(bytes.subspan(std::min(offset, bytes.size()))); }
    void note_end(const ByteReader& in) { end_of_entries = std::max(end_of_entries, bytes.size() - in.remaining()); }
};

sGlyphPiece read_piece(ByteReader& in)
{
    const u8 page = in.read<u8>();
    in.take(1);
    return {page, in.read<u8>(), in.read<u8>(), in.read<i8>(), in.read<i8>(), in.read<u8>(), in.read<u8>()};
}

bool read_glyph(sFontFile& file, ByteReader& record, sGlyph& glyph)
{
    glyph.advance = record.read<u32>();
    glyph.pieces.resize(record.read<u8>());
    glyph.kerning.resize(record.read<u8>());
    ByteReader entries = file.at(FONT_PIECE_BASE + record.read<u16>() * FONT_RECORD_SIZE);
    for (sGlyphPiece& piece : glyph.pieces)
        piece = read_piece(entries);
    for (sKerningPair& pair : glyph.kerning)
        pair = {entries.read<u16>(), entries.read<i16>()};

    const size_t entry_count = glyph.pieces.size() + glyph.kerning.size();
    file.note_end(record);
    if (entry_count > 0)
        file.note_end(entries);
    file.records_read += 1 + entry_count;
    return record.ok() && entries.ok() && file.records_read <= MAX_RECORDS_READ
           && std::all_of(glyph.pieces.begin(), glyph.pieces.end(),
                          [&](sGlyphPiece p) { return p.page < file.page_count; });
}

void measure(sFontSet& set)
{
    i32 left = INT_MAX, right = INT_MIN, upper = INT_MAX, lower = INT_MIN;
    for (const sGlyph& glyph : set.glyphs) {
        for (const sGlyphPiece piece : glyph.pieces) {
            left = std::min<i32>(left, piece.x_offset);
            right = std::max(right, piece.x_offset + piece.width);
            upper = std::min<i32>(upper, piece.y_offset);
            lower = std::max(lower, piece.y_offset + piece.height);
        }
    }
    if (left <= right) {
        set.width = right - left;
        set.height = lower - upper;
        set.top = lower;
    }
}

bool read_set(sFontFile& file, ByteReader& record, sFontSet& set)
{
    set.first_character = record.read<u16>();
    ByteReader glyphs = file.at(FONT_GLYPH_BASE + record.read<u16>() * FONT_RECORD_SIZE);
    const u16 last_character = record.read<u16>();
    record.take(sizeof(u16));
    if (!record.ok() || last_character < set.first_character)
        return false;
    for (u32 character = set.first_character; character <= last_character; ++character) {
        if (!read_glyph(file, glyphs, set.glyphs.emplace_back()))
            return false;
    }
    measure(set);
    return true;
}

void read_map(const sFontFile& file, size_t set_index, sFontSet& set)
{
    ByteReader table = file.at(file.end_of_entries + set_index * sizeof(u32));
    ByteReader map = file.at(table.read<u32>());
    const bool applies = map.read<u32>() & FONT_MAP_APPLIES;
    map.take(FONT_MAP_GAP);
    for (u16& entry : set.map)
        entry = map.read<u16>();

    const bool present = table.ok() && map.ok();
    if (!present)
        engine_last_error = ERR_NO_RESULT;
    if (!present || !applies)
        std::iota(set.map.begin(), set.map.end(), u16{0});
}

}  // namespace

sFontData::~sFontData()
{
    res_unregister(this);
}

Ref<sFontData> font_data_parse(std::span<const std::byte> bytes)
{
    ByteReader in(bytes);
    const bool is_font = text_of(in.take(FONT_MAGIC.size())) == FONT_MAGIC;
    const u16 set_count = in.read<u16>();
    sFontFile file = {bytes, in.read<u16>()};
    if (!is_font || !in.ok() || set_count > MAX_SETS || file.page_count > MAX_PAGES)
        return fail(ERR_FAILED);
    Ref<sFontData> data = make_ref<sFontData>();
    if (!data)
        return nullptr;

    data->pages.resize(file.page_count);
    data->sets.resize(set_count);
    for (sFontSet& set : data->sets) {
        if (!read_set(file, in, set))
            return fail(ERR_FAILED);
    }
    for (size_t index = 0; index < set_count; ++index)
        read_map(file, index, data->sets[index]);
    return data;
}
