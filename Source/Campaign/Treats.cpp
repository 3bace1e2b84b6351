// The campaign's treats: gifts that raise a crew member's morale, and their file "treats.dat" in the campaign's folder
// (docs/formats/campaign-team.md).
#include "Source/Campaign/Treats.h"

#include <algorithm>

#include "SDK/GEN/Streams/Stream.h"
#include "Shared/Token/Blocks.h"
#include "Source/Core/Reports.h"

namespace {

bool read_treat(sTokenFile& file, sTreat& treat)
{
    if (!read_values(file, treat.quantity, treat.name, treat.morale))
        return false;
    treat.name.resize(std::min(treat.name.size(), TREAT_NAME_LENGTH));
    return true;
}

bool write_all(sTokenFile& file)
{
    return write_value(file, static_cast<i32>(treat_table.size()))
           && std::ranges::all_of(treat_table, [&](const sTreat& treat) {
                  return write_values(file, treat.quantity, std::string_view(treat.name), treat.morale);
              });
}

}  // namespace

bool read_treats(std::string_view dir)
{
    free_treats();
    const TokenFilePtr file = stoken_open(path_join(dir, TREATS_FILE));
    if (!file)
        return report_failure("no treats.dat in {} ", dir);
    i32 count = 0;
    if (!read_value(*file, count))
        return report_failure("no treats.dat in {} ", dir);
    // A campaign whose treats have all been given, or that had none, is saved with none, and loads again.
    if (count < 0 || count > static_cast<i32>(TREATS_MOST))
        return report_failure("num treats {} invalid must be at least 0 and less than 17 ", count);
    std::vector<sTreat> treats(static_cast<size_t>(count));
    if (!std::ranges::all_of(treats, [&](sTreat& treat) { return read_treat(*file, treat); }))
        return report_failure("Bad treat in {}", file->where());
    treat_table = std::move(treats);
    return true;
}

bool write_treats(std::string_view dir)
{
    const bool written =
        write_token_file(path_join(dir, TREATS_FILE), SFT_WRITE_TEXT, TREATS_FILE_TYPE, TREATS_FILE_VERSION, write_all);
    return written || report_failure("no treats.dat in {}, or is read only ", dir);
}

void free_treats()
{
    treat_table.clear();
}
