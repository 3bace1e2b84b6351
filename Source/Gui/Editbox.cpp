// `Editbox`: a text entry of fixed capacity.
#include "Source/Gui/Editbox.h"

#include "Source/Gui/Controller.h"
#include "Source/Gui/FrameTime.h"
#include "Source/Gui/GuiScale.h"
#include "Source/Gui/GuiText.h"
#include "Source/Gui/Mouse.h"
#include "Source/Gui/WidgetRead.h"
#include "Source/World/Loading.h"

namespace {

constexpr i32 POINTER_GAP = 5;  // layout units between the box and the pointer that it parks

void free_buffer(sEditbox& box)
{
    if (box.has_buffer && box.text)
        mem_free_fixed(std::exchange(box.text, nullptr), static_cast<size_t>(box.capacity) + 2);
    box.has_buffer = false;
}

bool make_buffer(sEditbox& box, i32 capacity)
{
    if (capacity < 0)
        return false;
    free_buffer(box);
    gui_text_free(box.text);
    box.text = static_cast<char*>(mem_alloc_fixed(static_cast<size_t>(capacity) + 2));
    if (!box.text)
        return false;
    box.text[0] = '\0';
    box.capacity = capacity;
    box.has_buffer = box.has_text = true;
    return true;
}

bool read_capacity(sEditbox& box, sTokenFile& file)
{
    std::string label;
    if (!file.read_word(label))
        return false;
    if (label.substr(0, 31) != "max_chars:") {
        report_at(file, fmt::format("Expected to read max_chars: not {}", label));
        return true;
    }
    i32 capacity;
    return read_value(file, capacity) && make_buffer(box, capacity);
}

bool read_focus_lock(sEditbox& box, sTokenFile& file)
{
    i32 lock;
    if (!read_value(file, lock))
        return false;
    box.focus_lock = lock != 0;
    return true;
}

bool read_box_item(sEditbox& box, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Editbox_Vars: return read_capacity(box, file);
    case KR_Editbox_Alpha_Numeric: box.alphanumeric = true; return true;
    case KR_Editbox_Scrollable: box.scrollable = true; return true;
    case KR_Editbox_Next_Box: return widget_read_name(file, box.next_box);
    case KR_Editbox_Focus_Lock: return read_focus_lock(box, file);
    case KR_Num_Lines: return read_value(file, box.lines);
    default: return true;
    }
}

// A negative capacity is a value that cannot be read.
bool editbox_load(sEditbox& box, sTokenFile& file)
{
    box.focus_lock = true;
    box.scrollable = box.alphanumeric = false;
    box.lines = 0;
    if (!read_form_blocks(box, file, "Editbox", [&](TokenId id) { return read_box_item(box, file, id); }))
        return report_failure("Error reading editbox object");
    box.saved_cursor = box.cursor;
    return true;
}

void editbox_update(sEditbox& box)
{
    region_update(box);
    if (!box.focused)
        return;
    box.blink_timer += gui_frame_elapsed;
    if (box.blink_timer > EDITBOX_BLINK_TIME) {
        box.blink_timer = 0.0f;
        box.cursor_shown = !box.cursor_shown;
    }
}

bool pointer_inside(sEditbox& box)
{
    return obj_send(box, MSG_REGION_CONTAINS, gui_mouse.x, gui_mouse.y);
}

void editbox_event(sEditbox& box, GuiEvent event)
{
    if (event == GuiEvent::LeftDown) {
        if (!box.focused)
            editbox_take_focus(box);
        else if (box.focus_lock && !pointer_inside(box))
            editbox_drop_focus(box);
    }
    form_send(box, form_Region, MSG_MOUSE_EVENT, event);
}

void editbox_destroy(sEditbox& box)
{
    free_buffer(box);
    box.capacity = 0;
    gui_text_free(box.next_box);
    region_destroy(box);
}

// The pointer waits beside the box, in pixels of the game's picture.
void park_pointer(const sEditbox& box)
{
    const sRect layout = {box.area.x + box.area.width + POINTER_GAP, box.area.y + box.area.height / 2, 0, 0};
    const sRect pixels = gui_to_pixels(layout);
    gui_set_mouse_pos(pixels.x, pixels.y);
}

void lock_input(sEditbox& box, bool locked)
{
    if (locked)
        handle_send(gui_controller, MSG_GUI_CAPTURE_INPUT, box.handle);
    else
        handle_send(gui_controller, MSG_GUI_RELEASE_INPUT);
    handle_send(gui_controller, MSG_GUI_ENABLE_NAVIGATION, !locked);
    gui_keyboard_routing = !locked;
}

}  // namespace

sEditbox* editbox_get(Handle box)
{
    return obj_as<sEditbox>(box, form_Editbox);
}

void editbox_take_focus(sEditbox& box)
{
    box.focused = true;
    if (gui_is_focus(box.handle))
        return;
    gui_set_focus(box.handle);
    if (box.focus_lock) {
        park_pointer(box);
        lock_input(box, true);
    }
    box.blink_timer = 0.0f;
    box.cursor_shown = true;
}

void editbox_drop_focus(sEditbox& box)
{
    box.focused = false;
    box.cursor_shown = false;
    gui_clear_focus();
    if (box.focus_lock)
        lock_input(box, false);
    handle_send(gui_controller, CB_INFORM_SCREEN, box.handle, GuiNotice::EditEnded);
}

void editbox_set_text(sEditbox& box, const char* text)
{
    if (!box.has_buffer)
        return;
    const std::string_view copied = std::string_view(text ? text : "").substr(0, static_cast<size_t>(box.capacity));
    copied.copy(box.text, copied.size());
    box.text[copied.size()] = '\0';
    box.has_text = true;
}

bool editbox_register()
{
    return region_register()
           && form_define<sEditbox>(form_Editbox, "Editbox", form_Region,
                                    {method<editbox_load>(MSG_LOAD), method<editbox_draw_text>(MSG_DRAW_TEXT),
                                     method<editbox_event>(MSG_MOUSE_EVENT), method<editbox_key>(MSG_GUI_KEY),
                                     method<editbox_destroy>(MSG_DESTROY), method<editbox_update>(MSG_UPDATE),
                                     method<editbox_set_text>(MSG_SET_TEXT)});
}
