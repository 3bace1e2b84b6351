// What the load and save handlers of all forms share.
#include "Source/World/Loading.h"

bool report_at(const sTokenFile& file, std::string_view problem)
{
    return report_failure("{} ({})", problem, file.where());
}

bool load_form_part(sBase& object, sTokenFile& file, TokenId form_token)
{
    const Handle form = form_of_token(form_token);
    if (sObjectHeader* member = obj_find_member(object, form))
        return obj_send(*member, MSG_LOAD, file);
    return form_super_call(object, form, MSG_LOAD, file);
}
