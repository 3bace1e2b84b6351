// From bare polygons to triangles: the words that every solid and sheet takes.
#pragma once

#include "UTILS/Forge/Models/Model.h"
#include "UTILS/Forge/Models/Piece.h"

// What a statement inherits from the blocks around it.
struct sSetting {
    sMaterial material;
    Mat34 to_model = MAT34_IDENTITY;
    std::optional<float> crease;
    bool inside = false;
};

struct sFinishedFace {
    sLook look;
    std::vector<sModelVertex> corners;  // three for each triangle, in the model's frame
};

// `setting` already holds the statement's own placement and material.
std::vector<sFinishedFace> finish_piece(sPiece piece, const sStatement& statement, const sSetting& setting,
                                        const Materials& materials);
