// What the readers of the effects' three data files share.
#include "Source/Object/Effects/Tables.h"

#include "Source/Core/Folders.h"

bool effect_table_read(std::string_view file_name, TokenId entry,
                       const std::function<bool(sTokenFile& file, std::string_view name)>& read)
{
    return read_game_file(data_path(file_name), [&](sTokenFile& file, TokenId id) {
        EffectName name{};
        return id != entry || (read_or_report(file, "Cannot read name", name) && read(file, name));
    });
}

bool read_piece_count(sTokenFile& file, u32& count)
{
    constexpr u32 MOST_PIECES = 100;
    return (read_value(file, count) && count <= MOST_PIECES) || report_at(file, "Expected a count up to 100");
}
