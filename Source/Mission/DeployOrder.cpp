// `Deploy_Order`: the group puts down the squads and cargo that it carries, each at its own drop position.
#include "SDK/GEN/Memman/Records.h"
#include "Source/Audio/Radio.h"
#include "Source/Mission/Objectives.h"
#include "Source/Mission/Transport.h"
#include "Source/Object/Ground/Cargo.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/World/Loading.h"

namespace {

constexpr std::string_view DEPLOY_NAME = "Deploy";
constexpr float FINISHED_HOLD = 2.0f;

struct sDeployEntry {
    FixedText<24> name;
    Handle load;
    Vec3 position;  // where it goes
};

struct sDeployOrder : sBase {
    sList<sDeployEntry*>* entries;
    JoinStates states;
    JoinFlags finished;
    // What it has delivered since it was entered, for the drop-off objectives.
    sList<Handle>* delivered;
};

void free_entries(sDeployOrder& order)
{
    if (!order.entries)
        return;
    for (sDeployEntry* entry : *order.entries)
        mem_delete(entry);
    list_clear(order.entries);
}

void deploy_construct(sDeployOrder& order)
{
    form_send(order, form_Base, MSG_CONSTRUCT);
    order.entries = list_create<sDeployEntry*>();
    order.delivered = list_create<Handle>();
}

void deploy_destroy(sDeployOrder& order)
{
    free_entries(order);
    list_destroy(order.entries);
    list_destroy(order.delivered);
    order.entries = nullptr;
    order.delivered = nullptr;
    form_send(order, form_Base, MSG_DESTROY);
}

void deploy_enter(sDeployOrder& order)
{
    for (u32& state : order.states)
        state = state == TASK_GIVEN ? TASK_GIVEN : NOT_STARTED;
}

sDeployEntry* entry_of(const sDeployOrder& order, Handle load)
{
    if (!load || !order.entries)
        return nullptr;
    for (sDeployEntry* entry : *order.entries) {
        if (entry->load == load)
            return entry;
    }
    return nullptr;
}

void give_drop(sDeployOrder& order, const sOrderStep& step, u32& state)
{
    if (const sDeployEntry* entry = entry_of(order, step.heli.load.object)) {
        sTaskInfo task = transport_task(step, TASK_DROP_OFF, entry->load, order.handle);
        task.position = entry->position;
        send_task(step.heli, task);
        state = TASK_GIVEN;
    } else {
        state = DONE;
    }
    if (step.leads())
        group_issue_orders(step.group, step.heli.handle, false);
}

void deploy_update(sDeployOrder& order, sGroupAI& group, sHelis& heli)
{
    const std::optional<sTransportTurn> turn = transport_turn(group, heli, order.states, "deploy_update");
    if (!turn)
        return;
    u32& state = order.states[turn->join];
    if (state == NOT_STARTED) {
        if (!approach_stand_off(turn->step, order.states))
            give_drop(order, turn->step, state);
        return;
    }
    if (order.finished[turn->join]) {
        order.finished[turn->join] = false;
        return send_task(heli, {.number = TASK_HOLD, .timer = FINISHED_HOLD});
    }
    if (other_still_at_work(group, order.states, heli))
        line_up(turn->step);
    else  // each load that was put down counts for the drop-off objectives
        transport_loads_counted(group, order.handle, order.delivered, objectives_check_dropoff,
                                CrewCall::CargoDropoffComplete);
}

// Every report ends the member's part, whether or not it still had a load to put down.
void deploy_task_done(sDeployOrder& order, sHelis& heli)
{
    sGroupAI* group = group_object(heli.group);
    const sGroupMember* member = group ? group_member_of(*group, heli) : nullptr;
    if (!member)
        return;
    const u32 join = member->join_index % MAX_GROUP_MEMBERS;
    if (sDeployEntry* entry = entry_of(order, heli.load.object)) {
        list_append(*order.delivered, entry->load);
        list_remove(*order.entries, entry);
        mem_delete(entry);
    }
    if (heli.load.object) {
        heli.load.object = 0;
        heli.load.waiting_for_squad = false;
    }
    order.states[join] = DONE;
    order.finished[join] = true;
}

void read_entry_name(sDeployOrder& order, sTokenFile& file, bool& name_last)
{
    world_log("Reading name of object to be deployed up");
    if (name_last) {
        app_error_box("ERROR in deploy_load: loading a symname instead of a position");
        world_log("ERROR in deploy_load: loading a symname instead of a position");
    }
    sDeployEntry* entry = mem_new<sDeployEntry>();
    if (!entry)
        return;
    read_value(file, entry->name);
    world_log("Object name is <{}>", entry->name.view());
    if (!list_append(*order.entries, entry))
        return mem_delete(entry);
    name_last = true;
}

void read_entry_position(sDeployOrder& order, sTokenFile& file, bool& name_last)
{
    sDeployEntry* entry = list_last(*order.entries);
    if (!name_last || !entry) {
        app_error_box("ERROR in deploy_load: loading a position instead of a symname");
        world_log("ERROR in deploy_load: loading a position instead of a symname");
        return;
    }
    world_log("Reading position to deploy object");
    if (!read_value(file, entry->position)) {
        app_error_box("ERROR in deploy_load: cannot seem to read positional info");
        world_log("ERROR in deploy_load: cannot seem to read positional info");
    }
    name_last = false;
}

bool deploy_load(sDeployOrder& order, sTokenFile& file)
{
    world_log("Reading Deploy Order");
    bool name_last = false;
    read_game_blocks(file, [&](TokenId id) {
        if (id == KR_ObjName)
            read_entry_name(order, file, name_last);
        else if (id == KR_Position)
            read_entry_position(order, file, name_last);
    });
    return true;
}

bool deploy_save(sDeployOrder& order, sTokenFile& file)
{
    const bool written = write_block(file, KR_Deploy, [&] {
        for (const sDeployEntry* entry : *order.entries) {
            if (!write_item(file, KR_ObjName, entry->name.view()) || !write_item(file, KR_Position, entry->position))
                return false;
        }
        return true;
    });
    return written || report_failure("Problem writing a waypoint deploy order");
}

bool is_load(Handle object)
{
    const sObjectHeader* load = obj_get(object);
    return load && (load->form == form_Sarge || load->form == form_Cargo);
}

void deploy_resolve(sDeployOrder& order)
{
    for (sDeployEntry* entry : *order.entries) {
        const Handle load = world_find_object(entry->name);
        if (is_load(load)) {
            entry->load = load;
            continue;
        }
        app_error_box("Cannot find object <{}> to deploy", entry->name.view());
        list_remove(*order.entries, entry);
        mem_delete(entry);
    }
}

bool deploy_get_info(sDeployOrder& order, sOrderInfo& info)
{
    if (!order.entries)
        return false;
    info.order = order.handle;
    info.deploy.clear();
    for (const sDeployEntry* entry : *order.entries) {
        sDeployInfo copy{{}, entry->position};
        copy.name = entry->name.view();
        info.deploy.push_back(copy);
    }
    return true;
}

bool deploy_set_info(sDeployOrder& order, const sOrderInfo& info)
{
    if (!order.entries)
        return false;
    free_entries(order);
    for (const sDeployInfo& source : info.deploy) {
        if (source.name.empty())
            continue;
        sDeployEntry* entry = mem_new<sDeployEntry>();
        if (!entry)
            return false;
        copy_name(entry->name, source.name);
        entry->position = source.position;
        if (!list_append(*order.entries, entry))
            mem_delete(entry);
    }
    return true;
}

}  // namespace

bool deploy_order_register()
{
    return base_register()
           && form_define<sDeployOrder>(
               form_Deploy_Order, "Deploy_Order", form_Base,
               {method<deploy_construct>(MSG_CONSTRUCT), method<deploy_destroy>(MSG_DESTROY),
                method<deploy_enter>(MSG_ORDER_ENTER), method<deploy_update>(MSG_ORDER_UPDATE),
                method<deploy_load>(MSG_ORDER_LOAD), method<deploy_save>(MSG_ORDER_SAVE),
                method<deploy_task_done>(MSG_DEPLOY_ORDER_47), method<deploy_resolve>(MSG_RESOLVE_REFS),
                method<deploy_get_info>(MSG_ORDER_GET_INFO), method<deploy_set_info>(MSG_ORDER_SET_INFO),
                method<order_new_info<OrderInfoKind::Deploy>>(MSG_DEPLOY_ORDER_230),
                method<order_draw_name<DEPLOY_NAME>>(MSG_ORDER_NAME)});
}
