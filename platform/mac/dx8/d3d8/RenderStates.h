#pragma once
// Direct3D render states over OpenGL: each value is kept, most are sent at once, and the OpenGL values the
// device reads back later (blend, depth, alpha, stencil, fog, lighting) are cached here. What GetRenderState
// answers follows the device's rules of RenderStateAnswers.
#include "platform/host/gl/GlApi.h"
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/ColourValue.h"
#include "platform/mac/dx8/d3d8/RenderStateAnswers.h"

#include <array>
#include <map>

namespace dx8 {

struct GLRenderState {
    bool alphaBlend = false;
    bool alphaTest = false;
    GLenum alphaFunction = GL_ALWAYS;
    float alphaReference = 0;
    GLenum sourceBlend = GL_ONE;
    GLenum destinationBlend = GL_ZERO;
    // 0 while culling is off.
    GLenum frontFace = 0;
    bool lightingRequested = false;
    bool glLighting = false;
    bool depthClamp = false;
    bool fog = false;
    ColourValue fogColour;
    bool depthTest = true;
    GLenum depthFunction = GL_LEQUAL;
    bool depthWrite = true;
    bool stencil = false;
    GLenum stencilFail = GL_KEEP;
    GLenum stencilDepthFail = GL_KEEP;
    GLenum stencilPass = GL_KEEP;
    GLenum stencilFunction = GL_ALWAYS;
    GLint stencilReference = 0;
    GLuint stencilMask = 0xFFFFFFFF;
    GLuint stencilWriteMask = 0xFFFFFFFF;
    bool softwareVertexProcessing = false;
    ColourValue ambient;
    DWORD ambientValue = 0;
};

class RenderStates {
public:
    explicit RenderStates(tarvos::host::gl::GlApi& api);

    // Stores the value and applies it; the specular switch is the device's (it needs the material).
    void SetRenderState(D3DRENDERSTATETYPE state, DWORD value);
    // The answers of the states the device caches; D3DERR_INVALIDCALL for the others.
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) const { return mAnswers.get(state, value); }
    // The last value set; Direct3D's initial value for a state never set.
    DWORD value(D3DRENDERSTATETYPE state) const;

    const GLRenderState& cached() const { return mCached; }
    // SyncGLState's switch of GL_LIGHTING: sent only when it changes.
    void setGlLighting(bool on);
    // Pre-transformed vertices are not clipped by depth (the device claims no D3DPMISCCAPS_CLIPTLVERTS): their
    // depth is clamped to the viewport's range instead. Sent only when it changes.
    void setDepthClamp(bool on);
    // Whether the current render target has alpha: on one without, destination alpha is 1 whatever its
    // framebuffer keeps, and the blend factors that read it are sent as the constants they make.
    void setTargetAlpha(bool has);
    // What OpenGL's colour material tracks for vertices with or without a diffuse colour; 0 for nothing.
    GLenum colourMaterialMode(bool vertexDiffuse) const;
    // Found when the device is made: whether the OpenGL takes a negative fog start.
    void setNegativeFogStart(bool accepted) { mNegativeFogStart = accepted; }
    // The fog a draw of these vertices gets, as Direct3D picks it: the table mode on depth; else the vertex mode
    // for untransformed vertices (and for a program's own fog coordinate); else the vertices' specular alpha as
    // the fog factor, which the draw sends as fog coordinates (fogFromSpecular).
    void syncFog(bool transformed, bool program);
    bool fogFromSpecular() const { return mCached.fog && mFogSent.fromSpecular; }
    // Whether OpenGL's fog coordinate is the vertex's own (else the fragment's depth).
    bool fogFromCoordinate() const { return mFogSent.source == GL_FOG_COORD; }

private:
    // What OpenGL's fog was last given.
    struct FogSent {
        GLint mode = GL_EXP;
        float start = 0;
        float end = 1;
        GLint source = GL_FRAGMENT_DEPTH;
        bool fromSpecular = false;
        bool everything = false;
    };
    void applyFog();
    void sendBlend();
    void store(D3DRENDERSTATETYPE state, DWORD value);

    void applyStencilOperation(D3DRENDERSTATETYPE state, DWORD value);
    void enable(GLenum capability, bool on);

    tarvos::host::gl::GlApi& mGl;
    // Every state Direct3D 8 names is below this: read from an array, as a sync reads some on every draw.
    static constexpr std::size_t kFlatStates = 256;
    std::array<DWORD, kFlatStates> mFlatValues{};
    // A state number beyond them is kept too; unset ones read 0.
    std::map<D3DRENDERSTATETYPE, DWORD> mOtherValues;
    GLRenderState mCached;
    RenderStateAnswers mAnswers;
    bool mNegativeFogStart = true;
    bool mTargetAlpha = true;
    FogSent mFogSent;
    bool mFogTransformed = false;
    bool mFogProgram = false;
    // The mode a program's fog keeps when neither Direct3D mode names one.
    GLint mDepthFogMode = GL_EXP;
};

}  // namespace dx8
