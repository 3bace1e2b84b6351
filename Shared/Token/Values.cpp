// Typed values in token files.
#include "Shared/Token/Values.h"

bool read_value(sTokenFile& file, float& value)
{
    return file.read_float(value);
}

bool read_value(sTokenFile& file, TokenId& id)
{
    return file.read_token(id);
}

bool read_value(sTokenFile& file, sHex<u32> word)
{
    return file.read_dword(word.value);
}

bool read_value(sTokenFile& file, std::string& text)
{
    return file.read_string8(text);
}

bool read_value(sTokenFile& file, Vec2& vector)
{
    return read_values(file, vector.x, vector.y);
}

bool read_value(sTokenFile& file, Vec3& vector)
{
    return read_values(file, vector.x, vector.y, vector.z);
}

bool read_count(sTokenFile& file, u32& count, u32 most)
{
    u32 given;
    if (!file.read_uint(given))
        return false;
    if (given > most || given > file.bytes_left())
        return fail(TOKEN_ERR_SYNTAX);
    count = given;
    return true;
}

bool write_value(sTokenFile& file, float value)
{
    return file.write_float(value);
}

bool write_value(sTokenFile& file, TokenId id)
{
    return file.write_token(id);
}

bool write_value(sTokenFile& file, std::string_view text)
{
    return file.write_string8(text);
}

bool write_value(sTokenFile& file, const Vec3& vector)
{
    return write_values(file, vector.x, vector.y, vector.z);
}

bool write_value(sTokenFile& file, const Quat& quat)
{
    return write_values(file, quat.x, quat.y, quat.z, quat.w);
}

bool write_value(sTokenFile& file, const Mat3& matrix)
{
    return write_values(file, matrix.right, matrix.up, matrix.forward);
}

bool write_value(sTokenFile& file, const Mat34& matrix)
{
    return write_values(file, matrix.rotation, matrix.position);
}
