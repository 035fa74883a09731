#pragma once
// The device's matrices over OpenGL's stacks: the modelview is view x world, the projection as given, and
// while transformed vertices are drawn (2D rendering) both stacks hold pixel space on top of them. Pixel space
// spans the viewport, so that transformed positions stay the target's pixels whatever part of it is drawn.
#include "platform/host/gl/GlApi.h"
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/DeviceRules.h"

#include <array>

namespace dx8 {

class Transforms {
public:
    static constexpr int kStages = dx8::kStages;

    explicit Transforms(tarvos::host::gl::GlApi& api);

    // World, view and projection reach OpenGL; a texture matrix is only stored (the stages load it).
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix);
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) const;
    // Every matrix the identity, as Direct3D starts, and OpenGL's stacks loaded with them.
    void reset();
    const D3DMATRIX& view() const { return mView; }
    const D3DMATRIX& world() const { return mWorld; }
    const D3DMATRIX& textureMatrix(int stage) const { return mTexture[stage]; }

    // 2D rendering follows the position type of the vertex format in use.
    void followVertexFormat(DWORD fvf);
    bool is2DRendering() const { return m2D; }
    // Pixel space over the viewport's rectangle of the target (row 0 on top), loaded at once during 2D rendering.
    void setPixelSpace(const D3DVIEWPORT8& viewport);
    // Without clip control OpenGL's clip space holds depths of -1 to 1: both projections are followed by the
    // remap of Direct3D's 0 to 1 onto them, so that clipping and the depth range stay Direct3D's.
    void setDepthRemap(bool on);

private:
    void loadModelview();
    void loadProjection();
    // Loads the column-major matrix on the current stack, after the remap of depth when it is on.
    void loadClipSpace(const float* matrix);

    tarvos::host::gl::GlApi& mGl;
    std::array<float, 16> mProjection2D{};
    D3DMATRIX mView;
    D3DMATRIX mProjection;
    D3DMATRIX mWorld;
    std::array<D3DMATRIX, kStages> mTexture;
    bool m2D = false;
    bool mDepthRemap = false;
};

// The identity, and whether a vertex format holds transformed positions.
D3DMATRIX identityMatrix();
inline bool isTransformed(DWORD fvf) { return (fvf & D3DFVF_POSITION_MASK) == D3DFVF_XYZRHW; }

}  // namespace dx8
