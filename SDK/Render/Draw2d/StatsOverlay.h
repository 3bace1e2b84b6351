// The renderer's counters, printed in the top right corner at the end of every scene.
#pragma once

void stats_enable(bool on);
bool stats_enabled();
void stats_draw();
