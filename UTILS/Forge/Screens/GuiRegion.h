// The fields of a region's own level, which every widget, screen, pop-up and cursor shares.
#pragma once

#include "UTILS/Forge/Screens/GuiObjects.h"

// `at=x,y,width,height`, in the 640 by 480 layout; relative to the parent, as the game adds the parent's corner.
sGuiArea gui_area_of(const sStatement& region, const sGuiArea& otherwise = {});

// The KR_Region block: its name is entered as it is read.
void gui_write_region_level(GuiText& text, const sStatement& region, sGuiContext& context, GuiKind kind,
                            const std::string& parent, const sGuiArea& otherwise = {});

// A name option that must name a loaded object of the kind; empty when the option is absent.
std::string gui_link(const sStatement& region, std::string_view option, const sGuiContext& context, GuiKind kind);
