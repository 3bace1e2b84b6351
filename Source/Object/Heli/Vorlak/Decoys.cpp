// The flares and the chaff that the player has released.
#include "Source/Object/Heli/Vorlak/Decoys.h"

#include "SDK/GEN/Memman/Records.h"
#include "Source/Core/FormLookup.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"

struct sDecoy {
    Handle countermeasure;
    CountermeasureKind kind;
    std::vector<Handle> tried;  // missiles
};

struct sDecoyList {
    std::vector<sDecoy> entries;  // in the order of their release
};

void player_add_countermeasure(Handle countermeasure)
{
    sVorlak* heli = vorlak_object(player_heli);
    const sObjectHeader* object = obj_get(countermeasure);
    if (!heli || !object || (!heli->decoys && !(heli->decoys = mem_new<sDecoyList>())))
        return;
    const bool is_flare = object->form == form_of_token(KR_Flare);
    heli->decoys->entries.push_back(
        {countermeasure, is_flare ? CountermeasureKind::Flares : CountermeasureKind::Chaff, {}});
}

Handle find_decoying_countermeasure(Handle target, Handle missile,
                                    const std::function<bool(CountermeasureKind kind)>& diverts)
{
    const sVorlak* heli = vorlak_object(target);
    if (!heli || !heli->decoys)
        return obj_get(target) ? target : 0;
    for (sDecoy& decoy : heli->decoys->entries) {
        if (std::ranges::count(decoy.tried, missile))
            break;
        decoy.tried.push_back(missile);
        if (diverts(decoy.kind))
            return decoy.countermeasure;
    }
    return target;
}

void vorlak_forget_decoy(sVorlak& heli, Handle countermeasure)
{
    if (heli.decoys)
        std::erase_if(heli.decoys->entries,
                      [&](const sDecoy& decoy) { return decoy.countermeasure == countermeasure; });
}

void vorlak_free_decoys(sVorlak& heli)
{
    mem_delete(std::exchange(heli.decoys, nullptr));
}
