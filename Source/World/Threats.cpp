// "threat.dat": how much each type of object cares about each other type.
#include "Source/World/Threats.h"

#include "Source/Core/Folders.h"
#include "Source/World/Loading.h"

namespace {

constexpr sThreat NO_THREAT = {-1, -1};

// By attacker and then by target. An attacker that the file does not name has an empty row.
std::vector<std::vector<sThreat>> rows;

std::optional<CommonType> read_type(sTokenFile& file)
{
    FixedText<32> name{};
    read_value(file, name);
    const CommonType type = classes_find_type(name);
    if (type < classes_count())
        return type;
    app_error_box("Unmatched common_type <{}> in file <{}> line <{}>", name.view(), file.path(), file.line());
    return std::nullopt;
}

bool read_row(sTokenFile& file)
{
    const auto attacker = read_type(file);
    if (!attacker)
        return true;
    std::vector<sThreat>& row = rows[*attacker];
    row.assign(classes_count(), NO_THREAT);
    return read_blocks(file, [&](TokenId id) {
        const auto target = id == KR_Target_Class ? read_type(file) : std::nullopt;
        return !target || read_values(file, row[*target].priority, row[*target].second_value);
    });
}

}  // namespace

void threat_read_file()
{
    rows.assign(classes_count(), {});
    const std::string path = data_path("threat.dat");
    const TokenFilePtr file = stoken_open(path);
    if (!file)
        app_error_box("Couldn't open file <{}>", path);
    else if (!read_blocks(*file, [&](TokenId id) { return id != KR_Firing_Class || read_row(*file); }))
        app_error_box("Cannot read end of block in {}, line {}", path, file->line());
}

void threat_free()
{
    rows = {};
}

std::optional<sThreat> threat_lookup(CommonType attacker, CommonType target)
{
    if (attacker >= rows.size() || target >= rows.size())
        return std::nullopt;
    while (attacker != BASE_TYPE && rows[attacker].empty())
        attacker = classes_get_parent(attacker);
    for (; attacker != BASE_TYPE && target != BASE_TYPE; target = classes_get_parent(target)) {
        if (rows[attacker][target].priority != NO_THREAT.priority)
            return rows[attacker][target];
    }
    return std::nullopt;
}
