// Render states that the environment's passes change, each for the length of a scope.
#pragma once

#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Lights/Lighting.h"

class DepthModeScope {
public:
    explicit DepthModeScope(DepthMode mode) { render_set_depth_mode(mode); }
    DepthModeScope(const DepthModeScope&) = delete;
    DepthModeScope& operator=(const DepthModeScope&) = delete;
    ~DepthModeScope() { render_set_depth_mode(previous_); }

private:
    DepthMode previous_{rstate_get(RenderState::DepthMode).word()};
};

// Vertices keep their own colours, without highlights, and cover whatever was drawn before.
class UnlitScope {
public:
    UnlitScope()
    {
        light_set_mode(LightMode::VertexColours);
        render_set_specular(false);
    }
    ~UnlitScope()
    {
        render_set_specular(specular_);
        light_set_mode(LightMode::Full);
    }

private:
    DepthModeScope depth_{DepthMode::Off};
    bool specular_ = rstate_get(RenderState::Specular).word() != 0;
};
