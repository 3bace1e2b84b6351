// Turns the source of an input map into the map that the game loads (docs/formats/input-map-source.md).
#include "UTILS/Ventrel/Convert.h"

#include <fmt/core.h>

#include "Shared/Token/Values.h"
#include "UTILS/Ventrel/Names.h"

namespace {

constexpr size_t MAX_SGUID_SIZE = 64;     // with its length byte
constexpr size_t MAX_MAPID_STRLEN = 256;  // with a terminator

class Converter {
public:
    Converter(sTokenFile& source, sTokenFile& output) : source_(source), output_(output) {}

    bool convert_file()
    {
        for (TokenId id; source_.read_blockid(id);) {
            if ((id == TK_io_dev && !convert_device()) || !leave_source_block())
                return false;
        }
        return source_.at_end() || trace_failure("(last_error) == SERR_SFT_EOF");
    }

private:
    bool convert_device()
    {
        u32 type, number;
        std::string name;
        return begin_output_block(TK_io_dev) && read_name(name)
               && (get_equiv(name, devtype_table, type) || trace_failure("get_equiv (strbuf, devtype_table, &devtype)"))
               && (output_.write_uint(type) || trace_failure("STOKEN_WRITE_UINT (outf, devtype)"))
               && (source_.read_uint(number) || trace_failure("STOKEN_READ_UINT (inf, &devnum)"))
               && (output_.write_uint(number) || trace_failure("STOKEN_WRITE_UINT (outf, devnum)"))
               && convert_device_blocks(dev_objid_table(type)) && end_output_block();
    }

    // There must be one at least, and only the first can be the identifier.
    bool convert_device_blocks(NameTable objects)
    {
        bool first = true;
        for (TokenId id; source_.read_blockid(id); first = false) {
            if ((id == TK_sguid && first && !convert_identifier()) || (id == TK_io_map && !convert_map(objects))
                || !leave_source_block())
                return false;
        }
        return (source_.at_end() && !first) || trace_failure("STOKEN_READ_BLOCKID (inf, &id, NULL)");
    }

    bool convert_identifier()
    {
        std::array<std::byte, MAX_SGUID_SIZE> buffer{};
        const size_t size = source_.read_bindata(std::span(buffer).first(1)) ? std::to_integer<size_t>(buffer[0]) : 0;
        if (size <= 1 || size > MAX_SGUID_SIZE) {
            return trace_failure("((inf)->vtbl->read_bindata ((inf), (&sguid[0]), (1u))) && sguid[0] <= MAX_SGUID_SIZE "
                                 "&& sguid[0] > 1u");
        }
        const auto sguid = std::span(buffer).first(size);
        return (source_.read_bindata(sguid.subspan(1))
                || trace_failure("STOKEN_READ_BINDATA (inf, &sguid[1], sguid[0] - 1u)"))
               && (output_.write_blockid(TK_sguid) || trace_failure("STOKEN_WRITE_BLOCKID (outf, SID_SGUID, NULL)"))
               && (output_.write_bindata(sguid) || trace_failure("STOKEN_WRITE_BINDATA (outf, sguid, sguid[0])"))
               && end_output_block();
    }

    bool convert_map(NameTable objects)
    {
        u32 object;
        std::string name;
        FixedText<MAX_MAPID_STRLEN - 1> map_id;
        return begin_output_block(TK_io_map) && read_name(name)
               && (get_equiv(name, objects, object)
                   || trace_failure("get_equiv (strbuf, dev_objid_table [devtype], &obj_id)"))
               && (output_.write_dword(object) || trace_failure("STOKEN_WRITE_DWORD (outf, obj_id)"))
               && (read_value(source_, map_id) || trace_failure("STOKEN_READ_STRING8 (inf, strbuf, MAX_MAPID_STRLEN)"))
               && (output_.write_string8(map_id) || trace_failure("STOKEN_WRITE_STRING8 (outf, strbuf)"))
               && convert_shift_states() && end_output_block();
    }

    bool convert_shift_states()
    {
        u32 mask = 0;
        for (std::string name; source_.read_string8(name);) {
            u32 state;
            if (!get_equiv(name, shift_states_table, state))
                return trace_failure("get_equiv (strbuf, shift_states_table, &flag)");
            mask |= state;
        }
        return (source_.at_end() || trace_failure(READ_NAME_STEP))
               && (output_.write_uint(mask) || trace_failure("STOKEN_WRITE_UINT (outf, shift_states)"));
    }

    bool read_name(std::string& name) { return source_.read_string8(name) || trace_failure(READ_NAME_STEP); }
    bool leave_source_block() { return source_.read_end_block() || trace_failure("STOKEN_READ_END_BLOCK (inf)"); }
    bool end_output_block() { return output_.write_end_block() || trace_failure("STOKEN_WRITE_END_BLOCK (outf)"); }

    bool begin_output_block(TokenId id)
    {
        return output_.write_blockid(id) || trace_failure("STOKEN_WRITE_BLOCKID (outf, id, NULL)");
    }

    static constexpr std::string_view READ_NAME_STEP = "STOKEN_READ_STRING8 (inf, strbuf, STRBUF_LEN)";

    sTokenFile& source_;
    sTokenFile& output_;
};

}  // namespace

bool convert_iom_file(sTokenFile& source, sTokenFile& output)
{
    if (Converter(source, output).convert_file())
        return true;
    fmt::print("Error converting file (source file line {})\n", source.line());
    return false;
}

bool trace_failure(std::string_view step, std::string_view file, int line)
{
    fmt::print(stderr, "\nFAILED: {} [FILE: {} LINE: {}]\n", step, file.substr(file.rfind('/') + 1), line);
    return false;
}
