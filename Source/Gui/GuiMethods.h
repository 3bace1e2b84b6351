// The methods that the GUI's forms answer and send. A region's description names its callbacks (the CB_ methods) by
// name; they reach their target with the event's argument as their one argument.
#pragma once

#include "Platform/Rect.h"
#include "Source/World/Base.h"

struct sGuiMouse;

// What the front end asks of the game when a GUI frame ends.
enum class GuiRequest : i32 { Stay, Flight, NetSession, Movie };

// What a widget tells the current screen with CB_INFORM_SCREEN.
enum class GuiNotice : i32 {
    EditEnded = 0,
    SelectionChanged = 1,
    ButtonPressed = 2,
    ToggleSet = 3,
    GroupSelected = 5,
    SliderReleased = 6,
    PopupClosed = 7,
};

// The mouse events that a region answers, by their numbers in the description files.
enum class GuiEvent : i32 {
    LeftUp = 0,
    LeftDown = 1,
    LeftDouble = 2,
    LeftHeld = 3,  // every GUI frame once the button has been down for a while
    MiddleDouble = 6,
    RightUp = 8,
    RightDown = 9,
    RightDouble = 10,
    RightHeld = 11,
    Focus = 12,  // the region has just come under the pointer
    Moved = 14,
};
constexpr size_t REGION_EVENT_COUNT = 15;

// The controller's.
constexpr Method<void()> MSG_GUI_START{144};
constexpr Method<void()> MSG_GUI_STOP{145};
constexpr Method<void(GuiRequest request)> MSG_GUI_SET_REQUEST{147};
constexpr Method<void(bool enabled)> MSG_GUI_ENABLE_NAVIGATION{149};
constexpr Method<void(Handle screen, i32 argument)> MSG_GUI_SHOW_SCREEN{152};
constexpr Method<void(Handle region)> MSG_GUI_POINT_AT{173};
constexpr Method<void(Handle widget)> MSG_GUI_CAPTURE_INPUT{174};
constexpr Method<void()> MSG_GUI_RELEASE_INPUT{175};
// To the controller and to screens a key (the number of a `Key`); to the widget with the keyboard focus a typed
// character. True when it was used.
constexpr Method<bool(i32 code)> MSG_GUI_KEY{176};

// The callbacks that descriptions name. Each takes the event's argument.
constexpr Method<void(i32 answer)> CB_QUIT_GAME{146};  // 0 ask, 1 yes, 2 no
// 0 asks, 1 saves first, 2 leaves, 3 after the court martial, 4 at the campaign's end; QUIT_CAMPAIGN_AND_QUELM asks
// on the way out of Quelm, which then ends once the campaign has.
constexpr Method<void(i32 argument)> CB_QUIT_CAMPAIGN{148};
constexpr i32 QUIT_CAMPAIGN_AND_QUELM = 5;
constexpr Method<Handle(i32 argument)> CB_SHOW_LAST_SCREEN{153};  // a screen may answer the one to go to
constexpr Method<Word(i32 argument)> CB_SHOW_OLD_SCREEN{154};
constexpr Method<void(i32 argument)> CB_ON_OK{155};
constexpr Method<void(i32 argument)> CB_ON_ABORT{156};
// Through the controller to the current screen.
constexpr Method<void(Handle widget, GuiNotice notice)> CB_INFORM_SCREEN{157};
constexpr Method<void(i32 argument)> CB_SETTING_CHANGE{158};
constexpr Method<void(i32 argument)> CB_SCREEN_SHOW{186};
constexpr Method<void(i32 argument)> CB_POPUP_SHOW{191};
constexpr Method<void(i32 argument)> CB_POPUP_EXIT{192};
constexpr Method<void(i32 argument)> CB_LIST_UP{196};
constexpr Method<void(i32 argument)> CB_LIST_DN{197};
constexpr Method<void(i32 argument)> CB_LIST_SCROLL_UP{198};
constexpr Method<void(i32 argument)> CB_LIST_SCROLL_DN{199};
constexpr Method<void(i32 argument)> CB_SELECT_AREA{205};
constexpr Method<void(i32 argument)> CB_FLY_MISSION{206};
constexpr Method<void(i32 argument)> CB_REPLAY{207};
constexpr Method<void(i32 argument)> CB_SLOW_TIME{208};
constexpr Method<void(i32 argument)> CB_FAST_TIME{209};
constexpr Method<void(i32 argument)> CB_LOAD_CAMPAIGN{210};
constexpr Method<void(i32 argument)> CB_SAVE_CAMPAIGN{211};
constexpr Method<void(i32 argument)> CB_SCREEN_SPECIFIC{216};

// Every region's.
constexpr Method<void()> MSG_DRAW{160};
constexpr Method<void()> MSG_DRAW_TEXT{161};
constexpr Method<void(Handle child)> MSG_ADD_CHILD{162};  // also a navigation widget to the controller
constexpr Method<void(Handle target)> MSG_REGION_COPY_TO{165};
constexpr Method<void(Handle child)> MSG_REMOVE_CHILD{166};
constexpr Method<void()> MSG_CHILDREN_ENABLE{167};
constexpr Method<void()> MSG_CHILDREN_DISABLE{168};
constexpr Method<bool(i32 x, i32 y)> MSG_REGION_CONTAINS{171};  // in pixels of the game's picture
// The region under the pointer, or 0. The controller answers whether the hover region changed.
constexpr Method<Word(const sGuiMouse& mouse)> MSG_HIT_TEST{172};
constexpr Method<void(GuiEvent event)> MSG_MOUSE_EVENT{177};
constexpr Method<void()> MSG_MOUSE_LEAVE{178};
constexpr Method<bool()> MSG_WIDGET_INIT{180};  // before a screen is shown: each region shows as it starts
constexpr Method<void()> MSG_REGION_CLOSE{181};
constexpr Method<void(i32 x, i32 y)> MSG_SET_REGION_POS{182};
constexpr Method<void(i32 dx, i32 dy)> MSG_REGION_MOVE_BY{183};
constexpr Method<void(const char* text)> MSG_SET_TEXT{204};  // null clears it

// A group's.
constexpr Method<void(Handle member)> MSG_GROUP_SELECT{169};
constexpr Method<void(Handle member)> MSG_GROUP_DESELECT{170};

// A screen's.
constexpr Method<bool()> MSG_SCREEN_ENTER{188};
constexpr Method<bool()> MSG_SCREEN_LEAVE{189};  // false keeps the screen
constexpr Method<bool()> MSG_IS_SCREEN{190};

// Switches' and icons'.
constexpr Method<void(i32 state)> MSG_ONOFF_SET_STATE{194};
constexpr Method<bool()> MSG_IS_GUI_ICON{220};

// Pictures'. Frees a loaded picture; the next draw loads it again.
constexpr Method<void()> MSG_BITMAP_UNLOAD{217};
