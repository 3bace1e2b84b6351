// How `Airfield` and `Bombers` read their blocks: the blocks of their forms first, then their own in any order. A
// form's block after an own one, or an own block that cannot be read, fails the load; an unknown one is reported.
#pragma once

#include "Source/World/Loading.h"

// read_own(id) answers false for a block that it cannot read. Reports name the form, and `who` in lower case.
template <class ReadOwn>
bool read_group_blocks(sBase& group, sTokenFile& file, std::string_view form, std::string_view who, ReadOwn&& read_own)
{
    world_log("Loading {} data", who);
    bool own_read = false, misplaced = false;
    const bool whole = read_game_blocks(file, [&](TokenId id) {
        const std::string_view name = stoken_id_to_name(id);
        if (!is_form_token(id)) {
            own_read = true;
            return read_own(id);
        }
        if (own_read) {
            misplaced = true;
            world_log("CAUTION: Should have already read <{}> information.", name);
            return report_failure("CAUTION: Should have already read <{}> information.", name);
        }
        if (!load_form_part(group, file, id))
            app_error_box("{} is not a subclass of {}", form, name);
        return true;
    });
    if (!whole && !misplaced) {
        world_log("Error loading {} data", who);
        report_failure("Error loading {} data", who);
    }
    return whole;
}

// Reports a block that belongs to no form of the object's.
inline bool report_invalid_block(TokenId id)
{
    app_error_box("CAUTION:<{}> is invalid at this class level ", stoken_id_to_name(id));
    return true;
}
