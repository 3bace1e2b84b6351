// `Man`: a soldier on foot, armed as his class says. Squads walk men to and from helicopters.
#include "Source/Object/Ground/Grunit.h"
#include "Source/World/Loading.h"

namespace {

bool man_load(sGrall& man, sTokenFile& file)
{
    return read_form_blocks(man, file, "Man", [&](TokenId id) {
        app_error_box("CAUTION:<{}> is invalid at this class level ", stoken_id_to_name(id));
    });
}

bool man_save(sGrall& man, sTokenFile& file)
{
    return write_form_block(man, file, form_Man, [] { return true; });
}

}  // namespace

bool man_register()
{
    return grall_register()
           && form_define<sGrall>(form_Man, "Man", form_Grall,
                                  {method<man_load>(MSG_LOAD), method<man_save>(MSG_SAVE)});
}
