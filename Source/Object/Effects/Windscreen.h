// Rain and snow on the windscreen, which the wipers sweep away, and the sound of the rain.
#pragma once

// Once a frame, with the other effects: the wipers clear the splashes that their blades passed over since the last
// frame, as the pilot saw them, and the rain is heard while it falls.
void precipitation_update();
// For each mission: no sweep goes on from the last one.
void precipitation_tidy();
