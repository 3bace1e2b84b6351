// The editor's save of the file being edited, the world file or the mission file.
#pragma once

// Asks where to save, and saves the world file or the mission file there; says where it went, or that it could not.
// A save of the mission file says first when it leaves out objects of the world file that the editor changed. True
// when it was saved.
bool editor_save();
