// `Pickup_Order`: the group takes squads and cargo on board. It also serves as the list of squads that a group
// carries from the start of the mission.
#include "Source/Mission/PickupOrder.h"

#include "Source/Audio/Radio.h"
#include "Source/Mission/Objectives.h"
#include "Source/Mission/Transport.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/Object/Ground/TransportMethods.h"
#include "Source/World/Loading.h"

namespace {

constexpr std::string_view PICKUP_NAME = "Pickup";

using LoadName = FixedText<24>;

struct sPickupOrder : sBase {
    std::vector<LoadName>* names;
    sList<Handle>* cargo;
    sList<Handle>* squads;
    JoinStates states;
    std::array<Handle, MAX_GROUP_MEMBERS> assigned;
    // What came on board since the order was entered, for the pick-up objectives.
    sList<Handle>* picked;
};

void pickup_construct(sPickupOrder& order)
{
    form_send(order, form_Base, MSG_CONSTRUCT);
    order.names = new std::vector<LoadName>;
    order.cargo = list_create<Handle>();
    order.squads = list_create<Handle>();
    order.picked = list_create<Handle>();
}

void pickup_destroy(sPickupOrder& order)
{
    delete std::exchange(order.names, nullptr);
    list_destroy(std::exchange(order.cargo, nullptr));
    list_destroy(std::exchange(order.squads, nullptr));
    list_destroy(std::exchange(order.picked, nullptr));
    form_send(order, form_Base, MSG_DESTROY);
}

void pickup_enter(sPickupOrder& order)
{
    for (u32& state : order.states)
        state = state == TASK_GIVEN ? TASK_GIVEN : NOT_STARTED;
}

bool can_take_a_load(const sHelis& heli)
{
    return heli.type && heli.type->heli_class != HeliClass::Gunship && !heli.is_player() && !heli_out_of_action(heli)
           && !heli.load.object;
}

// A heavy transporter takes cargo first, and any of them a squad.
Handle pickup_choose_load(sPickupOrder& order, const sHelis& heli)
{
    if (!can_take_a_load(heli))
        return 0;
    if (heli.type->heli_class == HeliClass::HeavyTransporter) {
        for (const Handle cargo : *order.cargo) {
            if (handle_send(cargo, MSG_CARGO_60, heli.handle))
                return cargo;
        }
    }
    return list_pop_first(*order.squads);
}

// True when it was given a load to fetch.
bool give_load(sPickupOrder& order, const sOrderStep& step, u32 join)
{
    const Handle load = pickup_choose_load(order, step.heli);
    if (!load)
        return false;
    order.assigned[join] = load;
    send_task(step.heli, transport_task(step, TASK_PICKUP, load, order.handle));
    order.states[join] = TASK_GIVEN;
    return true;
}

void pickup_update(sPickupOrder& order, sGroupAI& group, sHelis& heli)
{
    const std::optional<sTransportTurn> turn = transport_turn(group, heli, order.states, "pickup_update");
    if (!turn)
        return;
    u32& state = order.states[turn->join];
    if (state == NOT_STARTED) {
        if (approach_stand_off(turn->step, order.states))
            return;
        if (!give_load(order, turn->step, turn->join))
            state = DONE;
        if (turn->step.leads())
            group_issue_orders(group, heli.handle, false);
        return;
    }
    if (other_still_at_work(group, order.states, heli)) {
        if (!give_load(order, turn->step, turn->join))
            line_up(turn->step);
    } else {  // every load that came on board counts for the pick-up objectives, not only the last one's
        transport_loads_counted(group, order.handle, order.picked, objectives_check_pickup,
                                CrewCall::CargoPickupComplete);
    }
}

// Every report ends the member's part, loaded or not, so that the group never waits for one that lost its load.
void pickup_task_done(sPickupOrder& order, sHelis& heli)
{
    sGroupAI* group = group_object(heli.group);
    const sGroupMember* member = group ? group_member_of(*group, heli) : nullptr;
    if (!member)
        return;
    if (heli.load.object)
        list_append(*order.picked, heli.load.object);
    if (heli.load.object && handle_send(heli.load.object, MSG_IS_CARGO)
        && list_contains(*order.cargo, heli.load.object))
        list_remove(*order.cargo, heli.load.object);
    order.states[member->join_index % MAX_GROUP_MEMBERS] = DONE;
}

// Boards the squads that a group carries from the start: the light transporters first.
void pickup_board_transit(sPickupOrder& order, sGroupAI& group)
{
    for (const HeliClass carrier : {HeliClass::LightTransporter, HeliClass::HeavyTransporter}) {
        for (const sGroupMember& member : group.active_members()) {
            sHelis* heli = heli_object(member.heli);
            const Handle squad = list_first(*order.squads);
            if (!squad || !heli || !heli->type || heli->type->heli_class != carrier || heli->load.object)
                continue;
            if (handle_send(squad, MSG_SARGE_253, heli->handle)) {
                heli->load.object = squad;
                heli->load.on_cable = false;
                list_pop_first(*order.squads);
            }
        }
    }
    if (!order.squads->empty())
        app_error_box("heli group <{}> didn't pickup all sarges", group.name());
}

bool pickup_load(sPickupOrder& order, sTokenFile& file)
{
    world_log("Reading Pickup Order");
    read_game_blocks(file, [&](TokenId id) {
        if (id != KR_ObjName)
            return;
        world_log("Reading name of object to be picked up");
        LoadName name{};
        read_value(file, name);
        world_log("Object name is <{}>", name.view());
        order.names->push_back(name);
    });
    return true;
}

bool write_names(const sPickupOrder& order, sTokenFile& file, TokenId block)
{
    return write_block(file, block, [&] {
        return std::all_of(order.names->begin(), order.names->end(),
                           [&](const LoadName& name) { return write_item(file, KR_ObjName, name.view()); });
    });
}

bool pickup_save(sPickupOrder& order, sTokenFile& file)
{
    return write_names(order, file, KR_Pickup) || report_failure("Problem writing a waypoint pickup order");
}

void pickup_resolve(sPickupOrder& order)
{
    list_clear(order.cargo);
    list_clear(order.squads);
    for (const LoadName& name : *order.names) {
        const Handle load = world_find_object(name);
        if (handle_send(load, MSG_IS_CARGO))
            list_append(*order.cargo, load);
        else if (handle_send(load, MSG_IS_SARGE))
            list_append(*order.squads, load);
        else
            app_error_box("Cannot find object <{}> to pickup", name.view());
    }
}

bool has_lists(const sPickupOrder& order)
{
    return order.names && order.cargo && order.squads;
}

bool pickup_get_info(sPickupOrder& order, sOrderInfo& info)
{
    if (!has_lists(order))
        return false;
    info.order = order.handle;
    info.pickup.clear();
    for (const LoadName& name : *order.names)
        copy_name(info.pickup.emplace_back(), name);
    return true;
}

bool pickup_set_info(sPickupOrder& order, const sOrderInfo& info)
{
    if (!has_lists(order))
        return false;
    order.names->clear();
    list_clear(order.cargo);
    list_clear(order.squads);
    for (const EditorName& name : info.pickup)
        copy_name(order.names->emplace_back(), name);
    return true;
}

}  // namespace

bool pickup_save_transit(Handle handle, sTokenFile& file)
{
    const sPickupOrder* order = obj_as<sPickupOrder>(handle, form_Pickup_Order);
    return !order || write_names(*order, file, KR_Sarges_In_Transit)
           || report_failure("Problem writing a pickup order as a start_squad");
}

bool pickup_order_register()
{
    return base_register()
           && form_define<sPickupOrder>(
               form_Pickup_Order, "Pickup_Order", form_Base,
               {method<pickup_construct>(MSG_CONSTRUCT), method<pickup_destroy>(MSG_DESTROY),
                method<pickup_enter>(MSG_ORDER_ENTER), method<pickup_update>(MSG_ORDER_UPDATE),
                method<pickup_load>(MSG_ORDER_LOAD), method<pickup_save>(MSG_ORDER_SAVE),
                method<pickup_task_done>(MSG_DEPLOY_ORDER_47), method<pickup_resolve>(MSG_RESOLVE_REFS),
                method<pickup_get_info>(MSG_ORDER_GET_INFO), method<pickup_set_info>(MSG_ORDER_SET_INFO),
                method<order_new_info<OrderInfoKind::Pickup>>(MSG_DEPLOY_ORDER_230),
                method<pickup_board_transit>(MSG_PICKUP_ORDER_263),
                method<order_draw_name<PICKUP_NAME>>(MSG_ORDER_NAME)});
}
