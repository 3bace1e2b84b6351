// The statements that give every point a colour: fills, gradients and noise.
#pragma once

#include "UTILS/Forge/Image/Noise.h"
#include "UTILS/Forge/Textures/Canvas.h"

// Empty when the statement is no paint.
Paint read_paint(const sStatement& statement, const sCanvas& canvas);

// The statement's arguments, spread evenly unless stops= says where they lie.
Ramp read_ramp(const sStatement& statement);

sNoiseGrid read_noise_grid(const sStatement& statement);
int read_octaves(const sStatement& statement);
