// The radio panel at the top of the flight view: while the main camera follows a helicopter of a radio channel's
// group, its group and channel, its place in the group, its target and its waypoint order.
#pragma once

// Once a frame, before the message line.
void radio_status_panel_draw();
