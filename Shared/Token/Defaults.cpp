// What a token file does unless its form says otherwise: a reader refuses to write, and a writer to read.

#include "Shared/Token/TokenFile.h"

sTokenFile::sTokenFile(sTokenSource source)
    : stream_(std::move(source.stream)), owns_stream_(source.owns_stream), header_(source.header), path_(source.path)
{
}

bool sTokenFile::read_blockid(TokenId&)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::read_end_block()
{
    return fail(ERR_BAD_ARGUMENT);
}

std::optional<sTokenValue> sTokenFile::read_raw_block()
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::read_word(std::string&)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::read_uint(u32&)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::read_int(i32&)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::read_dword(u32&)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::read_float(float&)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::read_string(std::u16string&)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::read_string8(std::string&)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::read_bindata(std::span<std::byte>)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::read_token(TokenId&)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::write_blockid(TokenId, std::string_view)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::write_end_block()
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::write_raw_block(const sTokenValue&)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::write_word(std::string_view)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::write_uint(u32)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::write_int(i32)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::write_dword(u32)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::write_float(float)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::write_string(std::u16string_view)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::write_string8(std::string_view)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::write_bindata(std::span<const std::byte>)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sTokenFile::write_token(TokenId)
{
    return fail(ERR_BAD_ARGUMENT);
}
