// A mesh: vertices, and the records that light and draw them. A lit, back-face-culled one lists, in this order:
//
//     sCullFacesRec
//     for each vertex set:  sSelectNodeRec, sMaterialRec, sTexgenRec..., sProjectRec (needed_only)
//     sClipStatusRec
//     for each face group:  its states, sFaceGroupRec; for each further pass, its states and sRedrawRec
//
// Every index and range must have been checked by whoever built the mesh.
#pragma once

#include "SDK/GEN/Memman/Records.h"
#include "SDK/Render/Geometry/StateRecords.h"

// Any point of a triangle, and the normal of its front.
struct sFacePlane {
    Vec3 point, normal;
};

// Triangles of one node that are drawn with the same states.
struct sFaceGroup {
    u32 node;
    std::vector<u16> indices;
    std::vector<sFacePlane> planes;  // one for each triangle, in the node's space
};

// A vertex at rest.
struct sSkinVertex {
    Vec3 position, normal;
    float weight;  // of the first of its two nodes
};

struct sMesh {
    u32 input_sets = 1;   // 1 to MAX_UV_SETS
    u32 output_sets = 1;  // likewise
    HeapArray<sMeshVertex> vertices;
    HeapArray<Vec2> extra_uvs;    // sets 1 and up: input_sets - 1 for each vertex
    HeapArray<sSkinVertex> skin;  // one for each vertex, or none
    HeapArray<Vec3> tangents;     // likewise
    std::vector<sFaceGroup> face_groups;
    StateList records;

    sVertexSource source() const { return {vertices, input_sets, output_sets, extra_uvs, tangents}; }
};
