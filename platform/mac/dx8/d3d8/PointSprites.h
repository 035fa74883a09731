#pragma once
// Direct3D's points over OpenGL's: the size (D3DRS_POINTSIZE, or a vertex's own), clamped to the minimum and
// maximum; with D3DRS_POINTSCALEENABLE untransformed points shrink with their distance De from the eye as
// viewport height x size x sqrt(1 / (A + B De + C De^2)), which is OpenGL's distance attenuation with the terms
// divided by the height squared; with D3DRS_POINTSPRITEENABLE every stage's coordinates run 0 to 1 across the
// point, (0, 0) at its top left. Each draw sends only what changed.
#include "platform/host/gl/GlApi.h"
#include "platform/mac/dx8/d3d8/TextureUnits.h"

#include <array>

namespace dx8 {

class RenderStates;

class PointSprites {
public:
    PointSprites(tarvos::host::gl::GlApi& api, TextureUnits& units) : mGl(api), mUnits(units) {}

    // Before a draw: transformed points are never scaled; rowsFromTop while OpenGL's first row is the target's
    // top one (a target drawn in its texture). units: the texture units the stages have.
    void sync(const RenderStates& states, bool transformed, float viewportHeight, bool rowsFromTop, int units);
    // A vertex's own size for the points drawn next (the render state's again with the next sync).
    void setVertexSize(float size);

private:
    struct Sent {
        float size = 1;
        float minimum = 0;
        float maximum = -1;
        std::array<float, 3> attenuation{1, 0, 0};
        bool sprite = false;
        GLint origin = GL_UPPER_LEFT;
    };

    tarvos::host::gl::GlApi& mGl;
    TextureUnits& mUnits;
    Sent mSent;
};

}  // namespace dx8
