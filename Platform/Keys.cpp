// Keys by their place on the keyboard, named as on a US layout.
#include "Platform/Keys.h"

#include <array>
#include <utility>

#include "Platform/SdlWindow.h"

namespace {

// SDL_SCANCODE_NONUSHASH is the backslash key of a keyboard with a tall Enter, so both give Key::Backslash.
// clang-format off
constexpr std::pair<SDL_Scancode, Key> KEYS_BY_SCANCODE[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_1, Key::Digit1}, {SDL_SCANCODE_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3}, {SDL_SCANCODE_4, Key::Digit4}, {SDL_SCANCODE_5, Key::Digit5},
    {SDL_SCANCODE_6, Key::Digit6}, {SDL_SCANCODE_7, Key::Digit7}, {SDL_SCANCODE_8, Key::Digit8},
    {SDL_SCANCODE_9, Key::Digit9}, {SDL_SCANCODE_0, Key::Digit0}, {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals}, {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket}, {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_LCTRL, Key::LeftCtrl}, {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::Apostrophe}, {SDL_SCANCODE_GRAVE, Key::Grave}, {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash}, {SDL_SCANCODE_COMMA, Key::Comma}, {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash}, {SDL_SCANCODE_RSHIFT, Key::RightShift}, {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_CAPSLOCK, Key::CapsLock}, {SDL_SCANCODE_NUMLOCKCLEAR, Key::NumLock},
    {SDL_SCANCODE_SCROLLLOCK, Key::ScrollLock}, {SDL_SCANCODE_NONUSBACKSLASH, Key::NonUsBackslash},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl}, {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen},
    {SDL_SCANCODE_RALT, Key::RightAlt}, {SDL_SCANCODE_PAUSE, Key::Pause}, {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_UP, Key::Up}, {SDL_SCANCODE_PAGEUP, Key::PageUp}, {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_END, Key::End}, {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown}, {SDL_SCANCODE_INSERT, Key::Insert}, {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_LGUI, Key::LeftWin}, {SDL_SCANCODE_RGUI, Key::RightWin}, {SDL_SCANCODE_APPLICATION, Key::Menu},
    {SDL_SCANCODE_A, Key::A}, {SDL_SCANCODE_B, Key::B}, {SDL_SCANCODE_C, Key::C}, {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E}, {SDL_SCANCODE_F, Key::F}, {SDL_SCANCODE_G, Key::G}, {SDL_SCANCODE_H, Key::H},
    {SDL_SCANCODE_I, Key::I}, {SDL_SCANCODE_J, Key::J}, {SDL_SCANCODE_K, Key::K}, {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_M, Key::M}, {SDL_SCANCODE_N, Key::N}, {SDL_SCANCODE_O, Key::O}, {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_Q, Key::Q}, {SDL_SCANCODE_R, Key::R}, {SDL_SCANCODE_S, Key::S}, {SDL_SCANCODE_T, Key::T},
    {SDL_SCANCODE_U, Key::U}, {SDL_SCANCODE_V, Key::V}, {SDL_SCANCODE_W, Key::W}, {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_Y, Key::Y}, {SDL_SCANCODE_Z, Key::Z}, {SDL_SCANCODE_F1, Key::F1}, {SDL_SCANCODE_F2, Key::F2},
    {SDL_SCANCODE_F3, Key::F3}, {SDL_SCANCODE_F4, Key::F4}, {SDL_SCANCODE_F5, Key::F5}, {SDL_SCANCODE_F6, Key::F6},
    {SDL_SCANCODE_F7, Key::F7}, {SDL_SCANCODE_F8, Key::F8}, {SDL_SCANCODE_F9, Key::F9}, {SDL_SCANCODE_F10, Key::F10},
    {SDL_SCANCODE_F11, Key::F11}, {SDL_SCANCODE_F12, Key::F12}, {SDL_SCANCODE_F13, Key::F13},
    {SDL_SCANCODE_F14, Key::F14}, {SDL_SCANCODE_F15, Key::F15}, {SDL_SCANCODE_KP_0, Key::Pad0},
    {SDL_SCANCODE_KP_1, Key::Pad1}, {SDL_SCANCODE_KP_2, Key::Pad2}, {SDL_SCANCODE_KP_3, Key::Pad3},
    {SDL_SCANCODE_KP_4, Key::Pad4}, {SDL_SCANCODE_KP_5, Key::Pad5}, {SDL_SCANCODE_KP_6, Key::Pad6},
    {SDL_SCANCODE_KP_7, Key::Pad7}, {SDL_SCANCODE_KP_8, Key::Pad8}, {SDL_SCANCODE_KP_9, Key::Pad9},
    {SDL_SCANCODE_KP_MULTIPLY, Key::PadMultiply}, {SDL_SCANCODE_KP_MINUS, Key::PadMinus},
    {SDL_SCANCODE_KP_PLUS, Key::PadPlus}, {SDL_SCANCODE_KP_PERIOD, Key::PadPeriod},
    {SDL_SCANCODE_KP_EQUALS, Key::PadEquals}, {SDL_SCANCODE_KP_ENTER, Key::PadEnter},
    {SDL_SCANCODE_KP_COMMA, Key::PadComma}, {SDL_SCANCODE_KP_DIVIDE, Key::PadDivide},
    {SDL_SCANCODE_NONUSHASH, Key::Backslash},
};
// clang-format on

// What the table leaves out is Key::None.
constexpr std::array<Key, SDL_NUM_SCANCODES> KEY_OF_SCANCODE = [] {
    std::array<Key, SDL_NUM_SCANCODES> keys{};
    for (const auto& [scancode, key] : KEYS_BY_SCANCODE)
        keys[scancode] = key;
    return keys;
}();

}  // namespace

Key key_from_scancode(SDL_Scancode scancode)
{
    const auto index = static_cast<size_t>(scancode);
    return index < KEY_OF_SCANCODE.size() ? KEY_OF_SCANCODE[index] : Key::None;
}
