// A squad in a world or mission file (docs/formats/ground-forces.md). Its members name it; it names its orders.
#include "Source/Object/Ground/Sarge.h"
#include "Source/World/Loading.h"

namespace {

constexpr TokenId FIRST_GROUP_TYPE = KR_Friendly_Infantry;
constexpr u32 TRIGGER_COUNT = 6;

void read_group_type(sSarge& squad, sTokenFile& file)
{
    TokenId kind{};
    const u32 index = read_value(file, kind) ? static_cast<u32>(kind) - static_cast<u32>(FIRST_GROUP_TYPE) + 1 : 0;
    if (index == 0 || index >= GROUP_TYPE_COUNT)
        report_at(file, "Unrecognised sarge group unit type");
    else
        squad.group_type = index;
}

bool is_order_type(u32 code)
{
    constexpr u32 CODES = 1u << 0 | 1u << 2 | 1u << 3 | 1u << 4 | 1u << 5 | 1u << 6;
    return code < 32 && (CODES >> code & 1);
}

// Whatever an order has: the items that the kind of order does not use are kept all the same.
void read_order_item(sSquadOrder& order, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Wait_For_Period: read_or_report(file, "Cannot read order duration", order.duration); break;
    case KR_WayPoint_Marker: read_or_report(file, "Cannot read order destination", order.destination); break;
    case KR_Formation: read_or_report(file, "Cannot read order formation", order.formation, order.rotation); break;
    case KR_Target: read_or_report(file, "Cannot read order message", order.target, order.message); break;
    default: app_error_box("CAUTION:<{}> is invalid in a squad order", stoken_id_to_name(id)); break;
    }
}

bool read_order_head(sSquadOrder& order, sTokenFile& file)
{
    u32 code = 0;
    if (!read_or_report(file, "Cannot read order type and name", code, order.name))
        return false;
    order.type = static_cast<SquadOrderType>(code);
    return is_order_type(code) || report_at(file, fmt::format("Bad squad order type {}", code));
}

void read_order(sSarge& squad, sTokenFile& file)
{
    sSquadOrder order{};
    if (squad.order_count >= SQUAD_ORDER_COUNT) {
        report_at(file, fmt::format("A squad has at most {} orders", SQUAD_ORDER_COUNT));
        return;
    }
    if (!read_order_head(order, file))
        return;
    read_game_blocks(file, [&](TokenId id) { read_order_item(order, file, id); });
    squad.orders[squad.order_count++] = order;
}

void read_contingency_item(sSquadContingency& contingency, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Wait_Object_In_Range: read_or_report(file, "Cannot read trigger distance", contingency.distance); break;
    case KR_Num_Carried: read_or_report(file, "Cannot read trigger survivors", contingency.survivors); break;
    case KR_Name: read_or_report(file, "Cannot read trigger string", contingency.trigger_text); break;
    case KR_Order: read_or_report(file, "Cannot read next order", contingency.next_order); break;
    default: read_order_item(contingency.order, file, id); break;
    }
}

void read_contingency(sSarge& squad, sTokenFile& file)
{
    sSquadContingency contingency{};
    u32 trigger = 0;
    if (squad.contingency_count >= SQUAD_CONTINGENCY_COUNT) {
        report_at(file, fmt::format("A squad has at most {} contingency orders", SQUAD_CONTINGENCY_COUNT));
        return;
    }
    if (!read_or_report(file, "Cannot read trigger", trigger) || !read_order_head(contingency.order, file))
        return;
    if (trigger == 0 || trigger >= TRIGGER_COUNT) {
        report_at(file, fmt::format("Bad contingency trigger {}", trigger));
        return;
    }
    contingency.trigger = static_cast<SquadTrigger>(trigger);
    read_game_blocks(file, [&](TokenId id) { read_contingency_item(contingency, file, id); });
    squad.contingencies[squad.contingency_count++] = contingency;
}

void read_appearance(sSarge& squad, sTokenFile& file)
{
    u32 percent = 0, by_unit = 0;
    if (!read_or_report(file, "Cannot read appearance", percent, by_unit))
        return;
    if (percent > 100 || by_unit > 1)
        report_at(file, "An appearance is a percentage and 0 for by group or 1 for by unit");
    else
        squad.appearance = percent | (by_unit ? APPEARANCE_BY_UNIT : APPEARANCE_BY_GROUP);
}

void read_sarge_item(sSarge& squad, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Group_Type: read_group_type(squad, file); break;
    case KR_Order: read_order(squad, file); break;
    case KR_Continue: read_contingency(squad, file); break;
    case KR_Alive: read_appearance(squad, file); break;
    case KR_Target_Zone: squad.concealment |= SQUAD_CONCEALED; break;
    default: app_error_box("CAUTION:<{}> is invalid at this class level ", stoken_id_to_name(id)); break;
    }
}

bool write_order_items(sTokenFile& file, const sSquadOrder& order)
{
    return write_item(file, KR_Wait_For_Period, order.duration)
           && (order.destination.empty() || write_item(file, KR_WayPoint_Marker, order.destination.view()))
           && (order.formation.empty() || write_item(file, KR_Formation, order.formation.view(), order.rotation))
           && (order.target.empty() || write_item(file, KR_Target, order.target.view(), order.message.view()));
}

bool write_order(sTokenFile& file, const sSquadOrder& order)
{
    return write_block(file, KR_Order, [&] {
        return write_values(file, static_cast<u32>(order.type), order.name.view()) && write_order_items(file, order);
    });
}

bool write_contingency(sTokenFile& file, const sSquadContingency& contingency)
{
    const sSquadOrder& order = contingency.order;
    return write_block(file, KR_Continue, [&] {
        return write_values(file, static_cast<u32>(contingency.trigger), static_cast<u32>(order.type),
                            order.name.view())
               && write_item(file, KR_Wait_Object_In_Range, contingency.distance)
               && write_item(file, KR_Num_Carried, contingency.survivors)
               && write_item(file, KR_Name, contingency.trigger_text.view())
               && (contingency.next_order.empty() || write_item(file, KR_Order, contingency.next_order.view()))
               && write_order_items(file, order);
    });
}

bool write_sarge_items(sSarge& squad, sTokenFile& file)
{
    const TokenId group_type = static_cast<TokenId>(static_cast<u32>(FIRST_GROUP_TYPE) + squad.group_type - 1);
    bool written =
        (squad.group_type == 0 || write_item(file, KR_Group_Type, group_type))
        && write_item(file, KR_Alive, squad.appearance & APPEARANCE_PERCENT,
                      static_cast<u32>((squad.appearance & APPEARANCE_BY_UNIT) != 0))
        && (!(squad.concealment & SQUAD_CONCEALED) || write_block(file, KR_Target_Zone, [] { return true; }));
    for (u32 index = 0; written && index < squad.order_count; ++index)
        written = write_order(file, squad.orders[index]);
    for (u32 index = 0; written && index < squad.contingency_count; ++index)
        written = write_contingency(file, squad.contingencies[index]);
    return written;
}

}  // namespace

bool sarge_load(sSarge& squad, sTokenFile& file)
{
    return read_form_blocks(squad, file, "Sarge", [&](TokenId id) { read_sarge_item(squad, file, id); });
}

bool sarge_save(sSarge& squad, sTokenFile& file)
{
    return write_form_block(squad, file, form_Sarge, [&] { return write_sarge_items(squad, file); });
}

// A template gives its orders, but no members.
bool sarge_copy_from(sSarge& squad, const sBase& base_source)
{
    const auto& source = static_cast<const sSarge&>(base_source);
    const bool copied = form_send(squad, form_World, MSG_COPY_FROM, source);
    squad.orders = source.orders;
    squad.order_count = source.order_count;
    squad.contingencies = source.contingencies;
    squad.contingency_count = source.contingency_count;
    squad.appearance = source.appearance;
    squad.concealment = source.concealment;
    squad.group_type = source.group_type;
    return copied;
}
