// What the game lends the editor plug-in's GUI: its triangles drawn over the game's picture just before it is shown,
// their textures, and the nested loop of a blocking dialog, which shows the last picture again and takes the window's
// events.
#pragma once

#include <span>

#include "Shared/Editor/Plugin.h"

// Fills the drawing and event entries of the table.
void editor_gui_lend(sEditorHost& host);

// Around one of the plug-in's dialogs: the picture that it shows again, which is the world as the last frame drew it
// under the editor's windows, and a close of the window that it saw, which is handed back to the game afterwards.
void editor_gui_dialog_begins();
void editor_gui_dialog_ends();

// What the plug-in said that its GUI takes now.
bool editor_gui_captures(EditorWants wants);

// Everything that the plug-in left behind: its textures, its cursors and its hook.
void editor_gui_release();

// The plug-in's colour, 0xAABBGGRR, as the device's 0xAARRGGBB.
constexpr u32 editor_gui_colour(u32 colour)
{
    return (colour & 0xFF00FF00) | (colour & 0xFF) << 16 | (colour >> 16 & 0xFF);
}

// Triangles that run anticlockwise on the screen are turned round, as the device leaves them out.
void editor_gui_wind_clockwise(std::span<const sEditorVertex> vertices, std::span<u16> indices);
