// A squad's orders and contingencies, and the record of one squad that the editor's squad dialogs edit. The game's
// squads hold the same orders, so that a record is read from a squad and applied to it field by field.
#pragma once

#include <array>
#include <vector>

#include "SDK/GEN/Base/FixedText.h"

constexpr size_t SQUAD_ORDER_COUNT = 25;
constexpr size_t SQUAD_CONTINGENCY_COUNT = 15;
constexpr u32 SQUAD_NEW_APPEARANCE = 356;  // a new squad's appearance word: all of its units, chosen by group

// The codes of the editor's order records.
enum class SquadOrderType : u32 { Halt = 0, Defend = 2, Barrage = 3, MobileDefence = 4, Advance = 5, March = 6 };
enum class SquadTrigger : u32 { None, EnemyClose, UnderFire, Damage, Message, Continue };

struct sSquadOrder {
    SquadOrderType type;
    FixedText<32> name;
    float duration;             // seconds, of Halt and Barrage
    FixedText<32> destination;  // a `Sargewpt`, of March, Advance and Barrage
    FixedText<32> formation;
    float rotation;         // degrees, of the formation
    FixedText<32> message;  // sent to the target squad when the order ends
    FixedText<32> target;
};

struct sSquadContingency {
    SquadTrigger trigger;
    sSquadOrder order;
    FixedText<16> next_order;    // where the squad's orders go on; empty for where they were
    u32 survivors;               // of Damage
    float distance;              // metres, of Enemy Close
    FixedText<32> trigger_text;  // of Message and Continue
    bool fired;
};

// Edited: read from a squad. Added: made in the dialog, no squad yet. Removed: to be deleted.
enum class SquadEditState : u32 { Edited, Added, Removed };

struct sSquadMemberRef {
    FixedText<32> name;
    FixedText<32> type_name;
    u32 unit;  // its handle
};

struct sSquadEditRecord {
    u32 squad;  // its handle; 0 for one that is only Added
    FixedText<32> name;
    std::array<sSquadOrder, SQUAD_ORDER_COUNT> orders;
    u32 order_count;
    SquadEditState state;
    u32 appearance;
    std::vector<sSquadMemberRef> members;
    std::array<sSquadContingency, SQUAD_CONTINGENCY_COUNT> contingencies;
    u32 contingency_count;
    bool target_player_only;
    u32 group_type;  // 0 to 42
};
