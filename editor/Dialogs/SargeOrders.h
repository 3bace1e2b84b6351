// A squad's orders: the dialog of its order sequence and contingency orders, the choice of a new order's type, and
// the editors of one order and of one contingency with its trigger.
#pragma once

#include "Shared/Editor/Plugin.h"

// On the group dialog's working copy: its orders change only on 1.
int dlg_group_orders(sSquadEditRecord& squad);
int dlg_choose_order_type(sSquadOrder& order);
int dlg_edit_group_order(sSquadOrder& order);
int dlg_edit_contingency(sSquadContingency& contingency);
