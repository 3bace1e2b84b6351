// What the load and save handlers of all forms share. An object's block holds its parent form's block, which holds its
// own parent's, and so on. A bad item is reported, and the reading goes on.
//
//     bool cargo_load(sCargo& cargo, sTokenFile& file)
//     {
//         return read_form_blocks(cargo, file, "Cargo", [&](TokenId id) {
//             if (id == KR_Mass)
//                 read_or_report(file, "Cannot read mass", cargo.mass);
//         });
//     }
#pragma once

#include "Shared/Token/Blocks.h"
#include "Source/Core/FormLookup.h"
#include "Source/Core/Reports.h"
#include "Source/World/Base.h"

// Reports the problem with the place in the file. Answers false.
bool report_at(const sTokenFile& file, std::string_view problem);

template <class... Values>
bool read_or_report(sTokenFile& file, std::string_view problem, Values&&... values)
{
    return read_values(file, values...) || report_at(file, problem);
}

// Calls read(id) inside each block that is left; it may answer nothing, or false to stop. A broken file is reported.
template <class Read>
bool read_game_blocks(sTokenFile& file, Read&& read)
{
    bool stopped = false;
    const bool whole = read_blocks(file, [&](TokenId id) {
        if constexpr (std::is_void_v<decltype(read(id))>)
            read(id);
        else
            stopped = !read(id);
        return !stopped;
    });
    return whole || (!stopped && report_at(file, "Cannot find end of block"));
}

// Opens the file and reads it as `read_game_blocks` does, calling read(file, id). A file that cannot be opened is
// reported.
template <class Read>
bool read_game_file(std::string_view path, Read&& read)
{
    const TokenFilePtr file = stoken_open(path);
    if (!file)
        return report_failure("Couldn't open file <{}>", path);
    return read_game_blocks(*file, [&](TokenId id) { return read(*file, id); });
}

// Hands the block to the member of that form that the object embeds, or else to the ancestor of that form.
bool load_form_part(sBase& object, sTokenFile& file, TokenId form_token);

// The same as `read_game_blocks`, but the blocks of forms go to those forms. `who` names the caller's form in reports.
template <class Read>
bool read_form_blocks(sBase& object, sTokenFile& file, std::string_view who, Read&& read_own)
{
    return read_game_blocks(file, [&](TokenId id) {
        if (!is_form_token(id))
            return read_own(id);
        if (!load_form_part(object, file, id))
            report_at(file, fmt::format("{} is not a subclass of {}", who, stoken_id_to_name(id)));
        return decltype(read_own(id))(true);
    });
}

// Writes the form's block: its parent's block, then whatever write_own() writes. Nothing for an object that is not
// saved.
template <class Write>
bool write_form_block(sBase& object, sTokenFile& file, Handle form, Write&& write_own)
{
    const Handle parent = obj_get<sForm>(form)->parent;
    return !object.is_saved() || write_block(file, form_type_token(form), [&] {
        return (parent == form_Base || form_send(object, parent, MSG_SAVE, file)) && write_own();
    });
}
