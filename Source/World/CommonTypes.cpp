// The `Common_Types` form.
#include "Source/World/Classes.h"
#include "Source/World/Loading.h"
#include "Source/World/Threats.h"

namespace {

constexpr std::string_view CLASS_FILE = "data\\eng\\classes.dat";  // whatever the language

void read_type(sCommon& common, sTokenFile& file)
{
    FixedText<32> name{};
    if (!read_or_report(file, "Couldn't read name after Common_category", name))
        return;
    common.type = classes_find_type(name);
    if (common.type >= classes_count())
        app_error_box("Couldn't get Common_category <{}>", name.view());
    world_log("Got common type");
}

bool common_load(sCommon& common, sTokenFile& file)
{
    return read_game_blocks(file, [&](TokenId id) {
        world_log("Doing common read");
        std::string word;
        if (id == KR_Common_Category)
            read_type(common, file);
        else if (id == KR_Side && read_value(file, word))
            common.side = side_from_name(word);
        else if (id == KR_MissionSig && read_value(file, word))
            common.significance |= word == "PRIMARY"     ? SIGNIFICANCE_PRIMARY
                                   : word == "SECONDARY" ? SIGNIFICANCE_SECONDARY
                                                         : 0;
    });
}

bool common_save(const sCommon& common, sTokenFile& file)
{
    if (common.type == BASE_TYPE && common.side == Side::Neutral)
        return true;
    const bool has_type = common.type != BASE_TYPE && common.type < classes_count();
    const char* significance = common.significance & SIGNIFICANCE_PRIMARY ? "PRIMARY" : "SECONDARY";
    return write_block(file, KR_Common, [&] {
        return (!has_type || write_item(file, KR_Common_Category, classes_get_type_name(common.type)))
               && write_item(file, KR_Side, side_name(common.side))
               && (!common.significance || write_item(file, KR_MissionSig, significance));
    });
}

}  // namespace

bool common_register()
{
    if (form_Common_Types)
        return true;
    classes_read_file(CLASS_FILE);
    threat_read_file();
    return form_define<sCommon>(form_Common_Types, "Common_Types", form_Object,
                                {method<common_load>(MSG_LOAD), method<common_save>(MSG_SAVE)});
}
