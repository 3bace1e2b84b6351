// The lighting state: the material, the ambient light and the mode by which the next vertices are coloured.
#pragma once

#include "SDK/Render/Lights/Material.h"

// Null selects glossy white.
void material_select(const sLightMaterial* material);

void light_set_ambient(const sLightColour& colour);
const sLightColour& light_ambient();

void light_set_mode(LightMode mode);

// Off, lights give no specular highlights.
void light_enable(bool enabled);
bool light_enabled();

// The active lights are brought into the current node's space before the next vertex is lit. Beginning a batch and
// selecting a node both do this by themselves.
void light_enable_per_object();
