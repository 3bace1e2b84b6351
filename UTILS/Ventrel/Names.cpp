// The words of an input map's source, and the numbers that stand for them in the game's map.
#include "UTILS/Ventrel/Names.h"

#include "Platform/Keys.h"
#include "Platform/Text.h"

namespace {

// An object's id is its kind and its number; axes are kind 0.
constexpr u32 OBJECT_BUTTON = 0x10000;
constexpr u32 OBJECT_HAT = 0x20000;

// A modifier has a bit that says it must be down, and one a byte higher that says it is tested at all.
constexpr u32 SHIFT = 8, CTRL = 4, ALT = 2, WIN = 1, ALL_MODIFIERS = 0xFF;

enum DeviceType : u32 { JOYSTICK, KEYBOARD, MOUSE, PEN };

constexpr sNamedValue button(std::string_view name, u32 number)
{
    return {name, OBJECT_BUTTON + number};
}

constexpr sNamedValue hat(std::string_view name, u32 number)
{
    return {name, OBJECT_HAT + number};
}

constexpr sNamedValue key(std::string_view name, Key code)
{
    return button(name, static_cast<u32>(code));
}

constexpr sNamedValue up(std::string_view name, u32 modifier)
{
    return {name, modifier << 8};
}

constexpr sNamedValue down(std::string_view name, u32 modifier)
{
    return {name, modifier << 8 | modifier};
}

// clang-format off
constexpr sNamedValue DEVICE_TYPES[] = {
    {"JOY", JOYSTICK}, {"JOYSTICK", JOYSTICK}, {"KEYB", KEYBOARD}, {"MOUSE", MOUSE}, {"PEN", PEN},
};

constexpr sNamedValue JOYSTICK_OBJECTS[] = {
    {"X", 0}, {"Y", 1}, {"Z", 2}, {"RX", 3}, {"RY", 4}, {"RZ", 5}, {"SLIDER0", 6}, {"SLIDER1", 7},
    hat("POV0", 0), hat("POV1", 1), hat("POV2", 2), hat("POV3", 3),
    button("BTN0", 0), button("BTN1", 1), button("BTN2", 2), button("BTN3", 3), button("BTN4", 4), button("BTN5", 5),
    button("BTN6", 6), button("BTN7", 7), button("BTN8", 8), button("BTN9", 9), button("BTN10", 10),
    button("BTN11", 11), button("BTN12", 12), button("BTN13", 13), button("BTN14", 14), button("BTN15", 15),
    button("BTN16", 16), button("BTN17", 17), button("BTN18", 18), button("BTN19", 19), button("BTN20", 20),
    button("BTN21", 21), button("BTN22", 22), button("BTN23", 23), button("BTN24", 24), button("BTN25", 25),
    button("BTN26", 26), button("BTN27", 27), button("BTN28", 28), button("BTN29", 29), button("BTN30", 30),
    button("BTN31", 31),
};

constexpr sNamedValue MOUSE_OBJECTS[] = {
    {"X", 0}, {"Y", 1}, {"Z", 2},
    button("BTN0", 0), button("BTN1", 1), button("BTN2", 2), button("BTN3", 3),
    button("LBTN", 0), button("RBTN", 1), button("MBTN", 2),
};

// The names follow a British keyboard.
constexpr sNamedValue KEYBOARD_OBJECTS[] = {
    key("RETURN", Key::Enter), key("ENTER", Key::PadEnter), key("BACKSPACE", Key::Backspace), key("TAB", Key::Tab),
    key("ESCAPE", Key::Escape), key("SPACE", Key::Space), key("LEFT_SHIFT", Key::LeftShift),
    key("RIGHT_SHIFT", Key::RightShift), key("LEFT_CTRL", Key::LeftCtrl), key("RIGHT_CTRL", Key::RightCtrl),
    key("LEFT_ALT", Key::LeftAlt), key("RIGHT_ALT", Key::RightAlt), key("LEFT_WIN", Key::LeftWin),
    key("RIGHT_WIN", Key::RightWin), key("APPS", Key::Menu), key("CAPSLOCK", Key::CapsLock),
    key("NUMLOCK", Key::NumLock), key("SCROLL_LOCK", Key::ScrollLock), key("0", Key::Digit0), key("1", Key::Digit1),
    key("2", Key::Digit2), key("3", Key::Digit3), key("4", Key::Digit4), key("5", Key::Digit5), key("6", Key::Digit6),
    key("7", Key::Digit7), key("8", Key::Digit8), key("9", Key::Digit9), key("A", Key::A), key("B", Key::B),
    key("C", Key::C), key("D", Key::D), key("E", Key::E), key("F", Key::F), key("G", Key::G), key("H", Key::H),
    key("I", Key::I), key("J", Key::J), key("K", Key::K), key("L", Key::L), key("M", Key::M), key("N", Key::N),
    key("O", Key::O), key("P", Key::P), key("Q", Key::Q), key("R", Key::R), key("S", Key::S), key("T", Key::T),
    key("U", Key::U), key("V", Key::V), key("W", Key::W), key("X", Key::X), key("Y", Key::Y), key("Z", Key::Z),
    key("SEMICOLON", Key::Semicolon), key("EQUALS", Key::Equals), key("COMMA", Key::Comma), key("MINUS", Key::Minus),
    key("DOT", Key::Period), key("SLASH", Key::Slash), key("QUOTE", Key::Apostrophe),
    key("LEFTSQUARE", Key::LeftBracket), key("BACKSLASH", Key::NonUsBackslash), key("RIGHTSQUARE", Key::RightBracket),
    key("HASH", Key::Backslash), key("BACKQUOTE", Key::Grave), key("LEFT_ARROW", Key::Left), key("UP_ARROW", Key::Up),
    key("RIGHT_ARROW", Key::Right), key("DOWN_ARROW", Key::Down), key("PAGE_UP", Key::PageUp),
    key("PAGE_DOWN", Key::PageDown), key("END", Key::End), key("HOME", Key::Home), key("INSERT", Key::Insert),
    key("DELETE", Key::Delete), key("PRTSC", Key::PrintScreen), key("PAD_0", Key::Pad0), key("PAD_1", Key::Pad1),
    key("PAD_2", Key::Pad2), key("PAD_3", Key::Pad3), key("PAD_4", Key::Pad4), key("PAD_5", Key::Pad5),
    key("PAD_6", Key::Pad6), key("PAD_7", Key::Pad7), key("PAD_8", Key::Pad8), key("PAD_9", Key::Pad9),
    key("PAD_TIMES", Key::PadMultiply), key("PAD_PLUS", Key::PadPlus), key("PAD_MINUS", Key::PadMinus),
    key("PAD_DOT", Key::PadPeriod), key("PAD_DIVIDE", Key::PadDivide), key("F1", Key::F1), key("F2", Key::F2),
    key("F3", Key::F3), key("F4", Key::F4), key("F5", Key::F5), key("F6", Key::F6), key("F7", Key::F7),
    key("F8", Key::F8), key("F9", Key::F9), key("F10", Key::F10), key("F11", Key::F11), key("F12", Key::F12),
    key("F13", Key::F13), key("F14", Key::F14), key("F15", Key::F15),
};

constexpr sNamedValue SHIFT_STATES[] = {
    up("SHIFT_UP", SHIFT), up("CTRL_UP", CTRL), up("ALT_UP", ALT), up("WIN_UP", WIN), up("ALL_UP", ALL_MODIFIERS),
    down("SHIFT_DOWN", SHIFT), down("CTRL_DOWN", CTRL), down("ALT_DOWN", ALT), down("WIN_DOWN", WIN),
};
// clang-format on

}  // namespace

const NameTable devtype_table = DEVICE_TYPES;
const NameTable shift_states_table = SHIFT_STATES;

NameTable dev_objid_table(u32 device_type)
{
    switch (device_type) {
    case JOYSTICK: return JOYSTICK_OBJECTS;
    case KEYBOARD: return KEYBOARD_OBJECTS;
    case MOUSE: return MOUSE_OBJECTS;
    default: return {};
    }
}

bool get_equiv(std::string_view name, NameTable table, u32& value)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const sNamedValue& entry) { return equal_nocase(entry.name, name); });
    if (found != table.end())
        value = found->value;
    return found != table.end();
}
