// `Sarge`, the leader of a squad of ground units: its members, its orders and the orders that it keeps for
// emergencies. It stands where its first living member is. `Sargewpt` is a place that its orders name.
#pragma once

#include "Shared/Editor/Squads.h"
#include "Source/Object/Ground/TransportMethods.h"
#include "Source/World/World.h"

struct sSquadFormation;

constexpr size_t MOST_SQUAD_MEMBERS = 32;
constexpr size_t MOST_SQUAD_EXITS = 20;
constexpr u32 GROUP_TYPE_COUNT = 43;  // none, then 21 kinds of each side

constexpr u32 APPEARANCE_PERCENT = 0xFF;
constexpr u32 APPEARANCE_BY_GROUP = 0x100;
constexpr u32 APPEARANCE_BY_UNIT = 0x200;
constexpr u32 APPEARANCE_ALWAYS = 100 | APPEARANCE_BY_GROUP;

constexpr u8 SQUAD_CONCEALED = 0x4;  // only the player's helicopter can see its units

enum class SquadActivity : u32 { Orders, Boarding, Aboard, Leaving, Crew };

struct sSquadTransport {
    SquadActivity activity;
    Handle carrier;
    sDoorway door;
    std::array<Vec3, MOST_SQUAD_EXITS> exits;
    u32 exit_count;
    float timer;      // seconds since the walk began
    bool is_crew;     // it goes once it has boarded again
    float work_left;  // seconds, of a crew at its work point
};

struct sSarge : sWorld {
    std::array<Handle, MOST_SQUAD_MEMBERS> members;
    u32 member_count;
    std::array<sSquadOrder, SQUAD_ORDER_COUNT> orders;
    u32 order_count;
    std::array<sSquadContingency, SQUAD_CONTINGENCY_COUNT> contingencies;
    u32 contingency_count;
    u32 appearance;
    u8 concealment;
    u32 group_type;

    u32 current;              // the order being carried out; order_count once all are done
    i32 running_contingency;  // -1 for none
    float order_time;         // seconds into it
    Vec3 anchor;              // where the formation's leader stands
    float heading;
    Vec3 home;  // of Mobile Defence
    float damage_seen;
    bool rolled;
    sSquadTransport transport;

    const sSquadOrder* order() const;
};

// To a squad: boards that helicopter at once. True when it has.
constexpr Method<bool(Handle heli)> MSG_SARGE_253{253};
constexpr Method<bool()> MSG_IS_SARGEWPT{115};

// A squad has marched to that waypoint, for the mission's objectives; `Sargewpt` fills it in.
inline void (*squad_arrival_hook)(Handle squad, Handle waypoint) = nullptr;

inline Handle form_Sarge = 0;
bool sarge_register();

// Null for what is no squad.
sSarge* sarge_object(Handle handle);
// It stands where its first living member does, which is where helicopters come for it and a load puts it.
void sarge_follow_first_member(sSarge& squad);

bool sarge_add_member(Handle squad, Handle unit);
void sarge_remove_member(Handle squad, Handle unit);
u32 sarge_living_members(const sSarge& squad);
bool sarge_conceals(Handle squad);

// The order with its contingencies, run from the squad's update.
void sarge_orders_update(sSarge& squad);
void sarge_orders_start(sSarge& squad);
void sarge_order_finished(sSarge& squad);
void sarge_receive_message(Handle squad, std::string_view message);
// Moves the members towards their places round the anchor.
void sarge_march_members(sSarge& squad, const sSquadFormation* formation, float heading);

bool sarge_load(sSarge& squad, sTokenFile& file);
bool sarge_save(sSarge& squad, sTokenFile& file);
bool sarge_copy_from(sSarge& squad, const sBase& source);

// Helicopters: see TransportMethods.h.
bool sarge_board(sSarge& squad, const sDoorway& door, Handle heli);
bool sarge_leave(sSarge& squad, const sDoorway& door, const std::span<const Vec3>& exits, Handle heli);
bool sarge_board_at_once(sSarge& squad, Handle heli);
void sarge_transport_update(sSarge& squad);
// A crew of men that walks out of the door to the point, works there a while and gets back in.
Handle sarge_create_at_drop(const sDoorway& door, const Vec3& work_point, Handle heli);
