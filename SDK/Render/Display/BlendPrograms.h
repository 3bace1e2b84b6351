// The table of registered blend programs, as the render-state cache reads it.
#pragma once

#include "SDK/Render/Display/RenderState.h"

// Every formula after a disabled one is disabled too, and `stage_count` counts the stages that have a colour formula.
const sBlendProgram& blend_program(u32 number);

bool program_blends(const sBlendProgram& program);
bool program_validate(const sBlendProgram& program);
