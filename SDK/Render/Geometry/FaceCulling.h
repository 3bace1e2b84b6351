// Drops a mesh's back faces before any vertex is transformed or lit. Only this folder uses it.
#pragma once

#include "SDK/Render/Geometry/Mesh.h"

class FaceCuller {
public:
    enum class Viewer { AtTheEye, AlongViewZ };

    // Nothing survives and no vertex is needed.
    void reset(const sMesh& mesh);
    void cull(const sMesh& mesh, std::span<const sPrim3dNode> nodes, Viewer viewer);

    std::span<const u16> survivors(u32 group) const { return survivors_[group]; }

    // True once for each vertex of a surviving triangle.
    bool take_needed(u32 vertex) { return std::exchange(needed_[vertex], Need::No) == Need::Yes; }

private:
    enum class Need : u8 { No, Yes };

    template <class Faces>
    u16* keep(const sFaceGroup& group, u16* out, Faces faces_viewer);

    std::vector<u16> indices_;
    std::vector<std::span<const u16>> survivors_;
    std::vector<Need> needed_;
};
