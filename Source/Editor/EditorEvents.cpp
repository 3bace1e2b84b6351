// The game's window events as the editor plug-in's GUI takes them: the pointer in pixels of the game's picture, keys by
// the game's key codes, with the modifiers held.
#include "Source/Editor/EditorEvents.h"

namespace {

u32 held_modifiers = 0;

u32 modifier_of(Key key)
{
    switch (key) {
    case Key::LeftShift:
    case Key::RightShift: return EDITOR_MOD_SHIFT;
    case Key::LeftCtrl:
    case Key::RightCtrl: return EDITOR_MOD_CONTROL;
    case Key::LeftAlt:
    case Key::RightAlt: return EDITOR_MOD_ALT;
    default: return 0;
    }
}

u32 button_of(MouseButton button)
{
    return button == MouseButton::Left ? 0 : button == MouseButton::Right ? 1 : 2;
}

EditorEventKind kind_of(const sWindowEvent& event)
{
    switch (event.kind) {
    case EventKind::KeyDown: return EditorEventKind::KeyDown;
    case EventKind::KeyUp: return EditorEventKind::KeyUp;
    case EventKind::Character:
        return event.character >= ' ' && event.character != 127 ? EditorEventKind::Text : EditorEventKind::None;
    case EventKind::MouseMove: return EditorEventKind::MouseMove;
    case EventKind::MouseDown: return EditorEventKind::MouseDown;
    case EventKind::MouseUp: return EditorEventKind::MouseUp;
    case EventKind::MouseWheel: return EditorEventKind::Wheel;
    case EventKind::Close: return EditorEventKind::Close;
    case EventKind::FocusGained:
    case EventKind::FocusLost: return EditorEventKind::Focus;
    default: return EditorEventKind::None;
    }
}

// Latin-1 to UTF-8.
void put_text(u8 character, char (&text)[8])
{
    if (character < 0x80) {
        text[0] = static_cast<char>(character);
    } else {
        text[0] = static_cast<char>(0xC0 | (character >> 6));
        text[1] = static_cast<char>(0x80 | (character & 0x3F));
    }
}

}  // namespace

bool editor_event_from(const sWindowEvent& event, sEditorEvent& out)
{
    out = {};
    out.kind = kind_of(event);
    if (event.kind == EventKind::KeyDown)
        held_modifiers |= modifier_of(event.key);
    else if (event.kind == EventKind::KeyUp)
        held_modifiers &= ~modifier_of(event.key);
    else if (event.kind == EventKind::FocusLost)
        held_modifiers = 0;
    if (out.kind == EditorEventKind::None)
        return false;
    out.key = static_cast<u32>(event.key);
    out.modifiers = held_modifiers;
    out.x = event.x;
    out.y = event.y;
    out.button = button_of(event.button);
    out.wheel = static_cast<float>(event.dy);
    if (out.kind == EditorEventKind::Text)
        put_text(event.character, out.text);
    if (out.kind == EditorEventKind::Focus)
        out.button = event.kind == EventKind::FocusGained;
    return true;
}
