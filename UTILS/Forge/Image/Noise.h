// Patterns that are the same on every machine and repeat without a seam. Positions are in cells.
#pragma once

#include "Platform/Types.h"

struct sNoiseGrid {
    int columns, rows;  // the pattern repeats after as many cells
    u32 seed;
};

// 0 to 1, unrelated from one pair of numbers to the next.
float noise_random(int x, int y, u32 seed);

// About -1 to 1, smooth.
float noise_smooth(float x, float y, const sNoiseGrid& grid);

// 0 to 1. Each octave adds detail of half the size and half the strength.
float noise_clouds(float x, float y, sNoiseGrid grid, int octaves);
float noise_ridges(float x, float y, sNoiseGrid grid, int octaves);

// The plane shared out among one random point for each cell.
struct sNoiseCell {
    float edge_distance;  // 0 on the border between two points' shares, about 1 at most
    float value;          // 0 to 1, the same throughout a share
};
sNoiseCell noise_cell(float x, float y, const sNoiseGrid& grid);
