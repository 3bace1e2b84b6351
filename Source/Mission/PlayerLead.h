// The player leading his group's formation, or following its leader.
#pragma once

struct sWorldDb;

// "toggle_leader" speaks as the player takes the lead; giving it up is always spoken.
void player_group_toggle_focus(bool speak);
// Mission set-up makes the player the leader, without a word.
void player_group_set_focus(bool lead);

// At mission set-up, once the objects are loaded: the groups board the squads that they carry from the start.
void groups_bind_transit_orders(sWorldDb& db);
