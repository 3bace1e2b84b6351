// Input-map files, as Ventrel writes them.
#include "SDK/GEN/Base/Bytes.h"
#include "SDK/Input/MapState.h"
#include "Shared/Token/Blocks.h"

namespace {

constexpr char MAP_FILE_TYPE = 'i', MAP_FILE_VERSION = '0';

// Both sizes count the length byte, which the device's type and its GUID follow.
constexpr size_t MAX_SGUID_SIZE = 64;
constexpr size_t IDENTITY_SIZE = 18;

// One of another size is sound, but names no device.
bool read_identity(sTokenFile& file, std::optional<sDeviceIdentity>& identity)
{
    std::array<std::byte, MAX_SGUID_SIZE> bytes;
    if (!file.read_bindata(std::span(bytes).first(1)))
        return false;
    const size_t size = std::to_integer<size_t>(bytes[0]);
    if (size == 0 || size > MAX_SGUID_SIZE)
        return fail(TOKEN_ERR_SYNTAX);
    const std::span<std::byte> rest = std::span(bytes).subspan(1, size - 1);
    if (!file.read_bindata(rest))
        return false;

    if (size == IDENTITY_SIZE) {
        ByteReader reader(rest);
        identity = {static_cast<DeviceType>(reader.read<u8>())};
        for (u8& byte : identity->guid)
            byte = reader.read<u8>();
    }
    return true;
}

bool apply_binding(sTokenFile& file, const sDeviceAddress& device, MapMode mode, std::vector<std::string>* actions)
{
    InputCode code;
    std::string action;
    u32 modifiers;
    if (!read_values(file, as_hex(code), action, modifiers))
        return false;
    if (mode == MapMode::Unbind && !iom_find_device(device))
        return true;
    const auto apply = mode == MapMode::Bind ? iom_bind : iom_unbind_ex;
    if (apply(device, code, action, modifiers)) {
        if (actions)
            actions->push_back(std::move(action));
        return true;
    }
    return engine_last_error == IOM_ERR_NO_DEVICE || engine_last_error == IOM_ERR_REFUSED;
}

bool apply_device(sTokenFile& file, MapMode mode, std::vector<std::string>* actions)
{
    sDeviceAddress device = {};
    bool first = true;
    return read_values(file, device.type, device.number) && read_blocks(file, [&](TokenId id) -> bool {
               if (std::exchange(first, false) && id == TK_sguid)
                   return read_identity(file, device.identity);
               return id == TK_io_map ? apply_binding(file, device, mode, actions) : fail(TOKEN_ERR_SYNTAX);
           });
}

}  // namespace

bool iom_load_file(std::string_view folder, std::string_view name, MapMode mode, std::vector<std::string>* actions)
{
    const TokenFilePtr file = stoken_open(path_join(folder, name), SFT_READ, MAP_FILE_TYPE, MAP_FILE_VERSION);
    return file && read_blocks(*file, [&](TokenId) { return apply_device(*file, mode, actions); });
}
