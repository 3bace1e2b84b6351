// `Slider`: a drag control whose area is the track and whose picture is the handle.
#include "Source/Gui/Slider.h"

#include <cmath>

#include "Source/Gui/Controller.h"
#include "Source/Gui/Graphic.h"
#include "Source/Gui/Mouse.h"
#include "Source/Gui/ObjectHold.h"
#include "Source/World/Loading.h"

namespace {

constexpr i32 LEAST_SNAP_POSITIONS = 2;

sSlider* slider_get(Handle slider)
{
    return obj_as<sSlider>(slider, form_Slider);
}

void move_to(sSlider& slider, float position)
{
    slider.position = position;
    slider.shown_position = position;
}

void set_steps(sSlider& slider, i32 positions)
{
    const bool snaps = positions >= LEAST_SNAP_POSITIONS;
    slider.positions = snaps ? positions : 0;
    slider.step = snaps ? slider_track_length(slider) / static_cast<float>(positions - 1) : 0.0f;
}

float set_value(sSlider& slider, float value)
{
    const float low = std::min(slider.minimum, slider.maximum), high = std::max(slider.minimum, slider.maximum);
    const float clamped = std::clamp(value, low, high);
    const float range = slider.maximum - slider.minimum;
    move_to(slider, range != 0.0f ? slider_track_length(slider) * (clamped - slider.minimum) / range : 0.0f);
    return clamped;
}

float get_value(const sSlider& slider)
{
    const float length = slider_track_length(slider);
    const float share = length > 0.0f ? slider.position / length : 0.0f;
    return slider.minimum + (slider.maximum - slider.minimum) * share;
}

// The pointer in layout units, along the track.
void follow(sSlider& slider)
{
    const sGuiPoint mouse = gui_get_mouse_pos();
    const bool vertical = slider.orientation == SliderOrientation::Vertical;
    const float along = static_cast<float>(vertical ? mouse.y - slider.area.y : mouse.x - slider.area.x);
    move_to(slider, std::clamp(along, 0.0f, slider_track_length(slider)));
}

// To the nearest of the positions, a half step counting upwards.
void snap(sSlider& slider)
{
    follow(slider);
    if (slider.positions == 0)
        return;
    const i32 stride = static_cast<i32>(std::nearbyintf(slider.step));
    i32 passed = 0;
    while (passed < slider.positions - 1 && static_cast<float>(stride / 2 + passed * stride) <= slider.position)
        ++passed;
    move_to(slider, std::clamp(static_cast<float>(passed) * slider.step, 0.0f, slider_track_length(slider)));
}

void release(sSlider& slider)
{
    snap(slider);
    handle_send(gui_controller, CB_INFORM_SCREEN, slider.handle, GuiNotice::SliderReleased);
}

void slider_event(sSlider& slider, GuiEvent event)
{
    const ObjectHold hold(slider.handle);
    if (event == GuiEvent::LeftUp || (event == SLIDER_LEFT && gui_mouse.left_held))
        release(slider);
    else if (event == GuiEvent::LeftDown || (event == GuiEvent::Moved && gui_mouse.left_held))
        follow(slider);
    form_send(slider, form_Region, MSG_MOUSE_EVENT, event);
}

void slider_leave(sSlider& slider)
{
    form_send(slider, form_Region, MSG_MOUSE_LEAVE);
    obj_send(slider, MSG_MOUSE_EVENT, SLIDER_LEFT);
}

void slider_draw(sSlider& slider)
{
    sGuiBitmap* picture = bitmap_get(slider.is_disabled() ? slider.disabled_surface : slider.surface);
    const float along = std::nearbyintf(slider.position);
    const bool vertical = slider.orientation == SliderOrientation::Vertical;
    const sGuiPosition corner = {static_cast<float>(slider.area.x - slider.hotspot_x) + (vertical ? 0.0f : along),
                                 static_cast<float>(slider.area.y - slider.hotspot_y) + (vertical ? along : 0.0f)};
    if (picture && bitmap_place(*picture, corner))
        gui_picture_draw(picture->picture);
}

bool read_steps(sSlider& slider, sTokenFile& file)
{
    i32 positions;
    if (!read_value(file, positions))
        return false;
    if (positions < LEAST_SNAP_POSITIONS)
        report_at(file, fmt::format("Slider {} must have at least two poss settings", slider.name.view()));
    set_steps(slider, positions);
    return true;
}

bool read_slider_item(sSlider& slider, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Hotspot: return read_values(file, slider.hotspot_x, slider.hotspot_y);
    case KR_Slider_Vertical: slider.orientation = SliderOrientation::Vertical; return true;
    case KR_Slider_Centre: slider.position = std::floor(slider_track_length(slider) / 2); return true;
    case KR_Slider_Min_Max: return read_values(file, slider.minimum, slider.maximum);
    case KR_Slider_Quantized: return read_steps(slider, file);
    default: return true;
    }
}

// A value that cannot be read is passed over: the load never fails.
bool slider_load(sSlider& slider, sTokenFile& file)
{
    slider.position = 0.0f;
    slider.minimum = 0.0f;
    slider.maximum = 1.0f;
    slider.positions = 0;
    read_form_blocks(slider, file, "Slider", [&](TokenId id) { read_slider_item(slider, file, id); });
    slider.shown_position = slider.position;
    return true;
}

}  // namespace

float slider_track_length(const sSlider& slider)
{
    return static_cast<float>(slider.orientation == SliderOrientation::Vertical ? slider.area.height
                                                                                : slider.area.width);
}

float slider_set_value(Handle slider, float value)
{
    sSlider* record = slider_get(slider);
    return record ? set_value(*record, value) : value;
}

float slider_get_value(Handle slider)
{
    const sSlider* record = slider_get(slider);
    return record ? get_value(*record) : 0.0f;
}

void slider_set_range(Handle slider, float minimum, float maximum)
{
    sSlider* record = slider_get(slider);
    if (!record)
        return;
    const float value = get_value(*record);
    record->minimum = minimum;
    record->maximum = maximum;
    set_value(*record, value);
}

void slider_set_steps(Handle slider, i32 positions)
{
    if (sSlider* record = slider_get(slider))
        set_steps(*record, positions);
}

bool slider_register()
{
    return region_register()
           && form_define<sSlider>(
               form_Slider, "Slider", form_Region,
               {method<slider_load>(MSG_LOAD), method<region_destroy>(MSG_DESTROY), method<slider_draw>(MSG_DRAW),
                method<slider_event>(MSG_MOUSE_EVENT), method<slider_leave>(MSG_MOUSE_LEAVE)});
}
