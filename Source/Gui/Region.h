// `Region`, the base of every widget and screen: a named rectangle of the 640 by 480 layout with an optional picture
// and text, a parent, children in layer order, and a record for each mouse event that says what it calls.
#pragma once

#include <array>
#include <string_view>

#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Base/FixedText.h"
#include "SDK/GEN/Objects/List.h"
#include "Source/Gui/GuiMethods.h"

constexpr size_t GUI_NAME_LENGTH = 25;  // of regions, screens and the other GUI objects
constexpr size_t GUI_CALLBACK_NAME_LENGTH = 32;
constexpr std::string_view GUI_NO_NAME = "nil";

// The flags of a region.
constexpr u32 REGION_SHOWN = 0x1;
constexpr u32 REGION_MOUSE_OVER = 0x2;
constexpr u32 REGION_DISABLED = 0x4;  // drawn greyed, and passed over by the hit test

enum class TextPosition : i32 { Wrapped, Centred, Left, Right };

// What one mouse event does: a method with the argument to a target, and a sound.
struct sRegionEvent {
    Handle target;
    MethodId method;  // 0 sends nothing
    i32 argument;
    i32 sound;  // a GUI sound number; 0 plays nothing
};

struct sRegion : sBase {
    FixedText<GUI_NAME_LENGTH> name;  // empty when it has none
    Handle surface;                   // a Bitmap
    Handle disabled_surface;
    sRect area;  // in layout units, absolute
    bool has_text;
    char* text;       // owned; null for none
    sRect text_area;  // within the area
    TextPosition text_position;
    i32 font;  // an entry of the GUI font table, from 0
    Colour font_colour;
    Colour disabled_font_colour;
    Handle cursor;  // drawn as the pointer while this region is under it
    i32 layer;      // children are kept in rising layers
    Handle parent;
    sList<Handle>* children;  // made with the first child
    bool shown_at_start;
    u32 flags;
    bool passive;                                          // stored for the files that say so; nothing reads it
    std::array<sRegionEvent*, REGION_EVENT_COUNT> events;  // owned
    i32 tooltip;                                           // a GUI string number, or -1
    bool text_warned;                                      // that the text does not fit, once

    bool is_shown() const { return flags & REGION_SHOWN; }
    bool is_disabled() const { return flags & REGION_DISABLED; }
};

inline Handle form_Region = 0;
bool region_register();

// Its handlers, for the forms that derive from it and run them first or last.
bool region_load(sRegion& region, sTokenFile& file);
void region_update(sRegion& region);
void region_draw(sRegion& region);
void region_draw_text(sRegion& region);
void region_destroy(sRegion& region);

// By name, through the world's name table: null or 0 for a name that is not there.
sRegion* find_region(std::string_view name);
Handle find_region_handle(std::string_view name);

using GuiName = FixedText<GUI_NAME_LENGTH>;

// Reads a GUI object's name and enters it for the object in the name table. A name that is taken is reported, and
// leaves the object unnamed. False only when no name could be read.
bool read_gui_object_name(sTokenFile& file, Handle object, GuiName& name);

// Sets or clears the mask's bits; with `recurse` in every descendant too. A missing region is passed over.
void set_region_flags(Handle region, u32 mask, bool set, bool recurse = false);
void set_region_flags_by_name(std::string_view name, u32 mask, bool set, bool recurse = false);

// Empty names mean none. An unknown object or sound is reported, and the record keeps what it has.
void set_region_mouse_event(sRegion& region, GuiEvent event, std::string_view object, std::string_view callback,
                            i32 argument, std::string_view sound);

// Regions whose names depend on the kind of game being played: a campaign, a single combat mission, or else.
constexpr i32 MODE_REGION_COUNT = 34;
std::string_view get_mode_region_name(i32 index);
sRegion* find_mode_region(i32 index);
Handle find_mode_region_handle(i32 index);

// The picture of a Bitmap at a layout position: loaded at its first draw, then only moved. Nothing for 0.
void region_draw_surface(Handle bitmap, i32 x, i32 y);
