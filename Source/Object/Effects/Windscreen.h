// Rain and snow on the windscreen, which the wipers sweep away.
#pragma once

// Once a frame, with the other effects: the wipers clear the splashes that their blades passed over since the last
// frame, as the pilot saw them.
void precipitation_update();
// For each mission: no sweep goes on from the last one.
void precipitation_tidy();
