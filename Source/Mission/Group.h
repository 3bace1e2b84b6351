// `Group_AI`: a flight of up to twelve helicopters that fly one route of waypoints in formation behind a leader, share
// what they see, share out their targets, and land at their rally point when they are sent back. It flies nothing
// itself: it answers its members' questions with tasks.
#pragma once

#include "Source/Mission/GroupMethods.h"
#include "Source/Mission/Waypoint.h"
#include "Source/Object/Gunnery/Gunner.h"
#include "Source/Object/HeliRecords/Heli.h"

struct sLandingPos;

// One member slot. A member's `group_slot` is the index of its slot.
struct sGroupMember {
    Handle heli;
    u32 formation_slot;  // 0 for the leader
    u32 join_index;      // how many members there were when it joined; the orders keep their state by it
    Handle claimed_target;
    u32 claimed_score;
    bool claimed_for_player;  // the player ordered the attack
    float claim_time;         // simulation seconds
    bool fuel_low;
    bool weapons_low;
    bool order_active;         // it takes part in the current waypoint order
    sLandingPos* landing_pos;  // held at the rally point
    Response to_rally_point;   // only ever rises while it flies; a member that is not carrying on is not able
    bool reached_rally_point;  // it has landed on a place that the file gave
};

// A target that some member sees or claims.
struct sGroupTarget {
    Handle target;
    u32 seen;     // by so many members' last scans
    u32 threats;  // for so many of them it is a threat
    Handle claimer;
};

enum class Sighting : u32 { None, NonThreat, Threat };

// The player's orders to a group: a standing order, the wait bit, a height mode and the disengage bit.
constexpr u32 ORDER_STANDING_MASK = 0x000F;
constexpr u32 ORDER_WAIT = 0x0010;
constexpr u32 ORDER_HEIGHT_MASK = 0x0F00;
constexpr u32 ORDER_NOE = 0x0100;
constexpr u32 ORDER_BOBUP = 0x0200;
constexpr u32 ORDER_DISENGAGE = 0x1000;

enum class StandingOrder : u32 {
    FollowBrief,
    GotoRallyPoint,
    UseArsp,  // land on the rally point's own places, and rearm
    EngagePrimary,
    EngageSecondary,
    EngageArmour,
    EngageAirDefence,
    EngageAll,
};

constexpr std::string_view NO_RALLY_POINT_NAME = "NO_RALLY_POINT";

struct sGroupAI : sWorld {
    std::array<sGroupMember, MAX_GROUP_MEMBERS> members;
    u32 member_count;  // the slots below it are used, without gaps
    sList<sWaypoint*>* waypoints;
    sListNode* current_waypoint;  // null before the route starts; the list's head once it is finished
    Handle formation_focus;       // owned: the point that the wingmen keep station on
    bool is_player_group;         // the player's helicopter is the last member
    Sighting sighting_state;
    bool orders_started;
    FixedText<24> rally_point_name;
    Handle rally_point;
    float speed;   // metres a second
    float height;  // above the ground
    u32 order_word;
    bool has_armed_member;
    sList<sGroupTarget*>* targets;  // owned
    sList<Handle>* free_threats;    // unclaimed targets that threaten some member
    sList<Handle>* free_targets;    // unclaimed targets that threaten none
    Handle transit_squads;          // owned: a `Pickup_Order` of the squads on board at the start
    bool editable;                  // on a radio channel, and the mission planner may change its route

    std::span<sGroupMember> active_members() { return {members.data(), member_count}; }
    sWaypoint* waypoint() const;  // the current one, or null
    bool route_finished() const { return current_waypoint && current_waypoint == waypoints; }
};

constexpr u32 RADIO_CHANNELS = 5;
constexpr u32 ALL_CHANNELS = 0x7fffffff;

// Groups that take the player's radio orders, in file order.
struct sRadioChannels {
    std::array<Handle, RADIO_CHANNELS> groups;
    u32 count;
    u32 selected;  // or ALL_CHANNELS
};

// What the groups of a mission share.
struct sGroupGlobals {
    sList<Handle>* group_list;  // every group, in the order they were made
    Handle player_group;        // the one that the player's helicopter joined last
    bool player_leads_group;
    sRadioChannels channels;
};

inline sGroupGlobals group_globals;

// Before a mission's objects load: no channels, no player's group.
void groups_mission_reset();

constexpr Method<void()> MSG_GROUP_AI_33{33};           // to the next waypoint, unless at the last
constexpr Method<void()> MSG_GROUP_PREV_WAYPOINT{34};   // back one
constexpr Method<void()> MSG_GROUP_FINAL_WAYPOINT{35};  // to the last

inline Handle form_Group_AI = 0;
bool group_ai_register();

inline sGroupAI* group_object(Handle handle)
{
    return obj_as<sGroupAI>(handle, form_Group_AI);
}

// The member record of a helicopter of the group, or null.
sGroupMember* group_member_of(sGroupAI& group, const sHelis& heli);
// Formation slots by index; while the player leads his group, he and the first member change places.
void group_renumber_slots(sGroupAI& group);

// The dispatch. Each sends tasks with MSG_SET_TASK, or nothing.
void group_issue_orders(sGroupAI& group, Handle skip, bool announce);
void update_helis_order(sGroupAI& group, sHelis& heli);
void set_next_waypoint(sGroupAI& group);
void set_prev_waypoint(sGroupAI& group, bool echo);
void set_final_waypoint(sGroupAI& group);
void group_next_order(sGroupAI& group);
// In a network game: another machine flies its first member, or the group itself. That machine moves it along its
// route, and this one follows.
bool group_led_elsewhere(const sGroupAI& group);
// A step on or back that the machine that leads the group told: taken, and told to nobody.
void group_follow_step(sGroupAI& group, bool forwards);
// On the machine that leads the group: a step that another machine asks for (on, never past the last waypoint, or
// back, which at the first waypoint enters it again), told to every machine. Elsewhere nothing.
void group_take_asked_step(sGroupAI& group, bool forwards);
// 0 before the route, past its end, or before the first order of the waypoint.
Handle group_current_order(const sGroupAI& group);

// A member that can fight: its helicopter is there, carries no loads and is carrying on, with ammunition if asked.
bool group_member_available(sGroupAI& group, u32 slot, bool need_ammunition);
bool group_target_claimed(const sGroupAI& group, Handle target);
bool group_target_unclaimed(const sGroupAI& group, Handle target);
// The best target for this member that scores at least `least`, or a zero record.
sRankedTarget group_choose_target(sGroupAI& group, sHelis& heli, u32 least);

// The group's own waypoints and orders are set afresh: members and rally point stay.
void group_free_route(sGroupAI& group);
// The members of groups of that rally point give up their places there.
void groups_forget_landing_places(Handle rally_point);

// A name that another object has is reported, and the old name stays.
bool mission_object_rename(sWorld& object, std::string_view name);
