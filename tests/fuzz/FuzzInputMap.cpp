// Fuzzes the input map's loader with damaged map files.
#include "SDK/Input/InputMap.h"
#include "Shared/Token/Blocks.h"
#include "tests/fuzz/Support.h"

std::vector<std::string> fuzz_start()
{
    constexpr InputCode KEY = input_code(Key::G);
    constexpr std::array<std::byte, 18> KEYBOARD_IDENTITY = {std::byte{18}, std::byte{1}};
    const auto write_map = [&](sTokenFile& file) {
        return write_block(file, TK_io_dev, [&] {
            return write_values(file, DeviceType::Keyboard, 0u)
                   && write_block(file, TK_sguid, [&] { return file.write_bindata(KEYBOARD_IDENTITY); })
                   && write_item(file, TK_io_map, as_hex(KEY), "gear", modifiers_down(MODIFIER_SHIFT));
        });
    };
    fileio_init();
    std::vector<std::string> seeds;
    for (const u32 form : {SFT_WRITE_TEXT, SFT_WRITE_BINARY}) {
        if (write_token_file("seed.iom", form, 'i', '0', write_map))
            seeds.push_back(seed_file("seed.iom"));
    }
    return seeds;
}

void fuzz_one(std::string_view input)
{
    write_user_file("fuzz.iom", input);
    iom_init();
    iom_load_file("", "fuzz.iom", MapMode::Bind);
    iom_update();
    iom_load_file("", "fuzz.iom", MapMode::Unbind);
    iom_tidyup();
}
