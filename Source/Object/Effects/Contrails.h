// The vapour that streams from the wing tips of aeroplanes in flight. The module finds them by itself.
#pragma once

void contrails_update();
void contrails_draw();
void contrails_tidy();
