// `Region`, the base of every widget and screen: a named rectangle of the 640 by 480 layout with an optional picture
// and text, a parent, children in layer order, and a record for each mouse event that says what it calls.
#include "Source/Gui/Region.h"

#include "SDK/GEN/Memman/Records.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/GuiScale.h"
#include "Source/Gui/GuiSounds.h"
#include "Source/Gui/GuiText.h"
#include "Source/Gui/Mouse.h"
#include "Source/Mission/WaypointPlan.h"
#include "Source/World/WorldSymbols.h"

namespace {

sRegion* region_of(Handle handle)
{
    return obj_as<sRegion>(handle, form_Region);
}

void add_child(sRegion& region, Handle child)
{
    const sRegion* added = region_of(child);
    if (!added || (!region.children && !(region.children = list_create<Handle>())))
        return;
    sListNode* node = region.children->next;
    for (; node != region.children; node = node->next) {
        const sRegion* other = region_of(region.children->item_of(node));
        if (other && other->layer > added->layer)
            break;
    }
    list_insert_before(*node, child);
}

void remove_child(sRegion& region, Handle child)
{
    if (region.children)
        list_remove(*region.children, child);
}

template <class Visit>
void for_each_child(const sRegion& region, Visit&& visit)
{
    if (!region.children)
        return;
    for (const Handle child : *region.children)
        visit(child);
}

void children_enable(sRegion& region)
{
    for_each_child(region, [](Handle child) { set_region_flags(child, REGION_DISABLED, false); });
}

void children_disable(sRegion& region)
{
    for_each_child(region, [](Handle child) { set_region_flags(child, REGION_DISABLED, true); });
}

bool region_contains(sRegion& region, i32 x, i32 y)
{
    const sRect area = gui_to_pixels(region.area);
    return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

// The first child that answers, else the region itself.
Word region_hit_test(sRegion& region, const sGuiMouse& mouse)
{
    if (region.is_disabled() || !region.is_shown() || !obj_send(region, MSG_REGION_CONTAINS, mouse.x, mouse.y))
        return 0;
    region.flags |= REGION_MOUSE_OVER;
    Word hit = 0;
    if (region.children) {
        for (const Handle child : *region.children) {
            if ((hit = handle_send(child, MSG_HIT_TEST, mouse)))
                return hit;
        }
    }
    return region.handle;
}

void region_mouse_event(sRegion& region, GuiEvent event)
{
    const size_t index = static_cast<size_t>(event);
    const sRegionEvent* record = index < REGION_EVENT_COUNT ? region.events[index] : nullptr;
    if (!record)
        return;
    if (!gui_sounds_suppressed())
        gui_sound_play(record->sound);
    sObjectHeader* target = obj_get(record->target);
    if (target && record->method)
        form_dispatch(target, target->form, record->method, to_word<i32>(record->argument));
}

void region_mouse_leave(sRegion& region)
{
    region.flags &= ~REGION_MOUSE_OVER;
}

bool region_widget_init(sRegion& region)
{
    for_each_child(region, [](Handle child) { handle_send(child, MSG_WIDGET_INIT); });
    region.flags = region.shown_at_start ? region.flags | REGION_SHOWN : region.flags & ~REGION_SHOWN;
    return true;
}

void region_close(sRegion& region)
{
    region.flags &= ~(REGION_SHOWN | REGION_MOUSE_OVER);
    handle_send(region.surface, MSG_BITMAP_UNLOAD);
    handle_send(region.disabled_surface, MSG_BITMAP_UNLOAD);
    for_each_child(region, [](Handle child) { handle_send(child, MSG_REGION_CLOSE); });
}

void region_set_pos(sRegion& region, i32 x, i32 y)
{
    region.area.x = x;
    region.area.y = y;
    for_each_child(region, [&](Handle child) { handle_send(child, MSG_SET_REGION_POS, x, y); });
}

void region_move_by(sRegion& region, i32 dx, i32 dy)
{
    region.area.x += dx;
    region.area.y += dy;
    for_each_child(region, [&](Handle child) { handle_send(child, MSG_REGION_MOVE_BY, dx, dy); });
}

void region_set_text(sRegion& region, const char* text)
{
    gui_text_replace(region.text, text ? text : "");
    region.has_text = true;
}

void copy_events(const sRegion& from, sRegion& to)
{
    for (size_t index = 0; index < REGION_EVENT_COUNT; ++index) {
        mem_delete(std::exchange(to.events[index], nullptr));
        if (from.events[index])
            to.events[index] = mem_new<sRegionEvent>(*from.events[index]);
    }
}

void region_copy_to(sRegion& region, Handle target_handle)
{
    sRegion* target = region_of(target_handle);
    if (!target || target == &region)
        return;
    target->surface = region.surface;
    target->area = region.area;
    target->has_text = region.has_text;
    if (region.text)
        handle_send(target_handle, MSG_SET_TEXT, region.text);
    else
        gui_text_free(target->text);
    target->text_area = region.text_area;
    target->text_position = region.text_position;
    target->font = region.font;
    target->font_colour = region.font_colour;
    target->disabled_font_colour = region.disabled_font_colour;
    target->cursor = region.cursor;
    target->layer = region.layer;
    target->shown_at_start = region.shown_at_start;
    copy_events(region, *target);
}

void region_construct(sRegion& region)
{
    form_send(region, form_Base, MSG_CONSTRUCT);
    region.tooltip = -1;
}

// The planner's map is the first of the mode's regions.
bool planner_map_shown()
{
    return find_mode_region_handle(0) != 0;
}

}  // namespace

void region_update(sRegion& region)
{
    if (!region.is_shown())
        return;
    obj_send(region, MSG_DRAW);
    if (region.text)
        obj_send(region, MSG_DRAW_TEXT);
    for_each_child(region, [](Handle child) { handle_send(child, MSG_UPDATE); });
}

void region_draw(sRegion& region)
{
    const Handle picture = region.is_disabled() && region.disabled_surface ? region.disabled_surface : region.surface;
    region_draw_surface(picture, region.area.x, region.area.y);
}

void region_destroy(sRegion& region)
{
    if (sRegion* parent = region_of(region.parent))
        remove_child(*parent, region.handle);
    gui_text_free(region.text);
    list_destroy(std::exchange(region.children, nullptr));
    for (sRegionEvent*& event : region.events)
        mem_delete(std::exchange(event, nullptr));
    if (!region.name.empty() && world_find_object(region.name) == region.handle)
        world_symbol_remove(region.name);
    form_send(region, form_Base, MSG_DESTROY);
}

bool region_register()
{
    mission_planner_shown_hook = planner_map_shown;
    return base_register()
           && form_define<sRegion>(form_Region, "Region", form_Base,
                                   {method<region_construct>(MSG_CONSTRUCT),
                                    method<region_load>(MSG_LOAD),
                                    method<region_update>(MSG_UPDATE),
                                    method<region_draw>(MSG_DRAW),
                                    method<region_draw_text>(MSG_DRAW_TEXT),
                                    method<add_child>(MSG_ADD_CHILD),
                                    method<region_copy_to>(MSG_REGION_COPY_TO),
                                    method<remove_child>(MSG_REMOVE_CHILD),
                                    method<children_enable>(MSG_CHILDREN_ENABLE),
                                    method<children_disable>(MSG_CHILDREN_DISABLE),
                                    method<region_contains>(MSG_REGION_CONTAINS),
                                    method<region_hit_test>(MSG_HIT_TEST),
                                    method<region_mouse_event>(MSG_MOUSE_EVENT),
                                    method<region_mouse_leave>(MSG_MOUSE_LEAVE),
                                    method<region_widget_init>(MSG_WIDGET_INIT),
                                    method<region_close>(MSG_REGION_CLOSE),
                                    method<region_set_pos>(MSG_SET_REGION_POS),
                                    method<region_move_by>(MSG_REGION_MOVE_BY),
                                    method<region_set_text>(MSG_SET_TEXT),
                                    method<region_destroy>(MSG_DESTROY)});
}
