// The window's events as the plug-in's GUI takes them.
#include <gtest/gtest.h>

#include "Source/Editor/EditorEvents.h"

TEST(EditorEvents, KeysCarryTheModifiersHeldAndTextIsUtf8)
{
    struct sCase {
        sWindowEvent event;
        EditorEventKind kind;
        u32 modifiers;
        const char* text;
    };
    const sCase cases[] = {
        {{.kind = EventKind::KeyDown, .key = Key::LeftCtrl}, EditorEventKind::KeyDown, EDITOR_MOD_CONTROL, ""},
        {{.kind = EventKind::KeyDown, .key = Key::RightShift},
         EditorEventKind::KeyDown,
         EDITOR_MOD_CONTROL | EDITOR_MOD_SHIFT,
         ""},
        {{.kind = EventKind::KeyDown, .key = Key::S},
         EditorEventKind::KeyDown,
         EDITOR_MOD_CONTROL | EDITOR_MOD_SHIFT,
         ""},
        {{.kind = EventKind::KeyUp, .key = Key::LeftCtrl}, EditorEventKind::KeyUp, EDITOR_MOD_SHIFT, ""},
        {{.kind = EventKind::Character, .character = 0xE9}, EditorEventKind::Text, EDITOR_MOD_SHIFT, "\xC3\xA9"},
        {{.kind = EventKind::FocusLost}, EditorEventKind::Focus, 0, ""},
        {{.kind = EventKind::Character, .character = 'a'}, EditorEventKind::Text, 0, "a"},
    };
    for (const sCase& c : cases) {
        sEditorEvent out;
        ASSERT_TRUE(editor_event_from(c.event, out));
        EXPECT_EQ(out.kind, c.kind);
        EXPECT_EQ(out.modifiers, c.modifiers) << static_cast<int>(c.event.key);
        EXPECT_STREQ(out.text, c.text);
    }
}

TEST(EditorEvents, WhatTheGuiHasNoUseForIsLeftOut)
{
    sEditorEvent out;
    EXPECT_FALSE(editor_event_from({.kind = EventKind::Exposed}, out));
    EXPECT_FALSE(editor_event_from({.kind = EventKind::Character, .character = CHAR_BACKSPACE}, out))
        << "control keys come as keys";
    sWindowEvent click{.kind = EventKind::MouseDown, .button = MouseButton::Right, .x = 12, .y = 34};
    ASSERT_TRUE(editor_event_from(click, out));
    EXPECT_EQ(out.button, 1u);
    EXPECT_EQ(out.x, 12);
    EXPECT_EQ(out.y, 34);
}
