// State records: the set-up and the draws of a mesh, a terrain shader or a sky layer, kept as a list and run in order.
// A record holds a reference on its texture or material, so lists are copied and destroyed like any value.
#pragma once

#include <variant>
#include <vector>

#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Display/Texture.h"
#include "SDK/Render/Lights/Material.h"
#include "SDK/Render/Lights/MeshVertex.h"
#include "SDK/Render/Lights/Texgen.h"

struct sVertexRange {
    u32 first, count;
};

// These set a state, and may be run at any time.

struct sTextureRec {
    u32 stage;
    Ref<sTexture> texture;  // or none
};

struct sStageStateRec {
    u32 stage;
    StageState state;  // any but the texture
    StateValue value;
};

struct sRenderStateRec {
    RenderState state;
    StateValue value;
};

struct sBlendProgramRec {
    u32 program;
};

struct sMaterialRec {
    Ref<sLightMaterial> material;  // or none
};

struct sTexgenRec {
    u32 stage;
    sTexgen texgen;
};

// These work on the mesh that is being drawn.

struct sSelectNodeRec {
    u32 node;
};

// Drops the triangles of every face group that face away, and marks the vertices of the others as needed.
struct sCullFacesRec {};

constexpr u32 NO_NODE = 0xFFFFFFFF;

// Bends skin vertices between two nodes; the mesh itself is not changed. In a skinned mesh only node 0 leads to view
// space: the other nodes lead into node 0's space, and here node 0 stands for no change. Face planes do not bend, so
// skinned triangles belong in an sTrianglesRec.
struct sBlendRec {
    u32 node_a;
    u32 node_b;  // or NO_NODE
    sVertexRange vertices;
};

// Transforms, projects and lights vertices of the current node.
struct sProjectRec {
    sVertexRange vertices;
    PrimitiveClass primitives;
    bool needed_only;  // only those that sCullFacesRec marked
};

// After the last sProjectRec: ends the mesh when it is wholly off one side, and spares clipping when it is inside.
struct sClipStatusRec {};

// Draws what sCullFacesRec left of a face group.
struct sFaceGroupRec {
    u32 group;
};

// Draws the triangles that run clockwise on the screen.
struct sTrianglesRec {
    std::vector<u16> indices;
};

// Draws the last triangles again, for a further pass.
struct sRedrawRec {};

struct sLinesRec {
    std::vector<u16> indices;
};

struct sPointsRec {
    sVertexRange vertices;
};

using StateRecord = std::variant<sTextureRec, sStageStateRec, sRenderStateRec, sBlendProgramRec, sMaterialRec,
                                 sTexgenRec, sSelectNodeRec, sCullFacesRec, sBlendRec, sProjectRec, sClipStatusRec,
                                 sFaceGroupRec, sTrianglesRec, sRedrawRec, sLinesRec, sPointsRec>;

using StateList = std::vector<StateRecord>;

// Runs the records that set a state, and passes over the others.
void state_record_apply(const StateRecord& record);
void state_list_apply(const StateList& records);
