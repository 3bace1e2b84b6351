// The flares and the chaff that the player has released. Each gets one chance to draw a missile away.
#pragma once

#include <functional>

#include "SDK/GEN/Objects/ObjectTable.h"
#include "Source/Object/HeliRecords/Countermeasures.h"

struct sVorlak;

void player_add_countermeasure(Handle countermeasure);

// What the missile homes on from now on: a decoy for which `diverts` answers true, or else the target. 0 when the
// target has gone.
Handle find_decoying_countermeasure(Handle target, Handle missile,
                                    const std::function<bool(CountermeasureKind kind)>& diverts);

// The handler of MSG_VORLAK_91.
void vorlak_forget_decoy(sVorlak& heli, Handle countermeasure);
void vorlak_free_decoys(sVorlak& heli);
