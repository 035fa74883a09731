// Direct3D's fog over OpenGL's: which mode, range and fog coordinate a draw gets.
#include "platform/mac/dx8/d3d8/RenderStates.h"

#include <bit>
#include <cmath>
#include <limits>

namespace dx8 {

namespace {

GLint glFogMode(DWORD mode) { return mode == D3DFOG_EXP2 ? GL_EXP2 : mode == D3DFOG_LINEAR ? GL_LINEAR : GL_EXP; }

}  // namespace

void RenderStates::syncFog(bool transformed, bool program) {
    mFogTransformed = transformed;
    mFogProgram = program;
    applyFog();
}

void RenderStates::applyFog() {
    const DWORD table = value(D3DRS_FOGTABLEMODE);
    const DWORD vertex = value(D3DRS_FOGVERTEXMODE);
    // Pre-transformed vertices get no vertex fog: their specular alpha is the factor.
    const DWORD mode = table != D3DFOG_NONE ? table : mFogTransformed ? DWORD{D3DFOG_NONE} : vertex;
    const float start = std::bit_cast<float>(value(D3DRS_FOGSTART));
    const float end = std::bit_cast<float>(value(D3DRS_FOGEND));
    FogSent wanted;
    wanted.fromSpecular = mode == D3DFOG_NONE && !mFogProgram;
    // Vertex fog over an empty linear range fogs every vertex: a fog coordinate of 1 that no draw changes.
    wanted.everything = table == D3DFOG_NONE && mode == D3DFOG_LINEAR && start == end && !mFogProgram;
    if (wanted.fromSpecular || wanted.everything) {
        // Fog coordinate 1 - alpha over a linear range of 0 to 1 gives the factor alpha.
        wanted.mode = GL_LINEAR;
        wanted.start = 0;
        wanted.end = 1;
        wanted.source = GL_FOG_COORD;
    } else {
        wanted.mode = mode == D3DFOG_NONE ? mDepthFogMode : glFogMode(mode);
        mDepthFogMode = wanted.mode;
        wanted.start = start < 0 && !mNegativeFogStart ? 0.0f : start;
        wanted.end = end;
        // An empty table range fogs everything beyond it: OpenGL would divide by nothing.
        if (wanted.end == wanted.start)
            wanted.end = std::nextafter(wanted.start, std::numeric_limits<float>::infinity());
    }
    if (wanted.mode != mFogSent.mode)
        mGl.Fogi(GL_FOG_MODE, wanted.mode);
    if (wanted.start != mFogSent.start)
        mGl.Fogf(GL_FOG_START, wanted.start);
    if (wanted.end != mFogSent.end)
        mGl.Fogf(GL_FOG_END, wanted.end);
    if (wanted.source != mFogSent.source)
        mGl.Fogi(GL_FOG_COORD_SRC, wanted.source);
    if (wanted.everything)
        mGl.FogCoordf(1);
    mFogSent = wanted;
}

}  // namespace dx8
