// Keys by their place on the keyboard, named as on a US layout. The numbers are the scan codes that input maps hold.
#pragma once

#include "Platform/Types.h"

// clang-format off
enum class Key : u8 {
    None = 0x00,
    Escape = 0x01, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Minus, Equals,
    Backspace,
    Tab = 0x0F, Q, W, E, R, T, Y, U, I, O, P, LeftBracket, RightBracket, Enter,
    LeftCtrl = 0x1D, A, S, D, F, G, H, J, K, L, Semicolon, Apostrophe, Grave,
    LeftShift = 0x2A, Backslash, Z, X, C, V, B, N, M, Comma, Period, Slash, RightShift,
    PadMultiply = 0x37, LeftAlt, Space, CapsLock,
    F1 = 0x3B, F2, F3, F4, F5, F6, F7, F8, F9, F10, NumLock, ScrollLock,
    Pad7 = 0x47, Pad8, Pad9, PadMinus, Pad4, Pad5, Pad6, PadPlus, Pad1, Pad2, Pad3, Pad0, PadPeriod,
    NonUsBackslash = 0x56, F11, F12,
    F13 = 0x64, F14, F15,
    PadEquals = 0x8D,
    PadEnter = 0x9C, RightCtrl,
    PadComma = 0xB3, PadDivide = 0xB5, PrintScreen = 0xB7, RightAlt,
    Pause = 0xC5, Home = 0xC7, Up, PageUp, Left = 0xCB, Right = 0xCD, End = 0xCF, Down, PageDown, Insert, Delete,
    LeftWin = 0xDB, RightWin, Menu,
};
// clang-format on

constexpr size_t KEY_COUNT = static_cast<size_t>(Key::Menu) + 1;
