// The words of a model recipe that make polygons.
#pragma once

#include "UTILS/Forge/Models/Piece.h"

constexpr float ROUND_CREASE = 62.0f;  // degrees

// Nothing when the keyword is none of them. Round things have fewer sides at each coarser level.
std::optional<sPiece> piece_of(const sStatement& statement, size_t level);

sPiece make_loft(const sStatement& loft, size_t level);

// sides=, lessened for the level, but not below `fewest`.
int sides_at_level(const sStatement& statement, int otherwise, size_t level, int fewest = 4);
