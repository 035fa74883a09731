/*
 * Stores Direct3D's matrices and rebuilds OpenGL's modelview and projection stacks from them when
 * one changes. While 2D rendering is on, each stack carries one extra matrix on top, so the
 * loaders pop it, rewrite the 3D matrix beneath and push it back. m2D records whether that extra
 * matrix is there, which is why only followVertexFormat changes it, together with the pushes and
 * pops.
 */
#include "platform/mac/dx8/d3d8/Transforms.h"

#include "platform/mac/dx8/d3d8/TextureMatrix.h"

namespace dx8 {

D3DMATRIX identityMatrix() {
    D3DMATRIX m{};
    for (int i = 0; i < 4; ++i)
        m.m[i][i] = 1.0f;
    return m;
}

Transforms::Transforms(tarvos::host::gl::GlApi& api)
    : mGl(api), mView(identityMatrix()), mProjection(identityMatrix()), mWorld(identityMatrix()) {
    mTexture.fill(identityMatrix());
}

// A Direct3D row-major matrix is OpenGL's column-major form of the same transform: loaded as it is, in the
// eye space that turns z round (TextureMatrix.h), which the projection turns back.
void Transforms::loadModelview() {
    mGl.MatrixMode(GL_MODELVIEW);
    if (m2D)
        mGl.PopMatrix();
    // OpenGL applies the last matrix multiplied first, so a vertex passes through world, then
    // view, then the flip.
    mGl.LoadMatrixf(kEyeFlip.data());
    mGl.MultMatrixf(&mView.m[0][0]);
    mGl.MultMatrixf(&mWorld.m[0][0]);
    if (m2D) {
        mGl.PushMatrix();
        mGl.LoadIdentity();
    }
}

namespace {

// Clip space z' = 2 z - w: Direct3D's 0 <= z <= w onto OpenGL's -w <= z' <= w.
constexpr std::array<float, 16> kDepthRemap = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, -1, 1};

}  // namespace

void Transforms::loadClipSpace(const float* matrix) {
    // Loaded first, the remap acts last, on the projected position: with w 1, a depth of 0.25
    // becomes -0.5.
    if (mDepthRemap) {
        mGl.LoadMatrixf(kDepthRemap.data());
        mGl.MultMatrixf(matrix);
    } else {
        mGl.LoadMatrixf(matrix);
    }
}

void Transforms::loadProjection() {
    mGl.MatrixMode(GL_PROJECTION);
    if (m2D)
        mGl.PopMatrix();
    loadClipSpace(&mProjection.m[0][0]);
    // Meets the flip at the end of the modelview, and the two cancel before the projection sees
    // the position.
    mGl.MultMatrixf(kEyeFlip.data());
    if (m2D) {
        mGl.PushMatrix();
        loadClipSpace(mProjection2D.data());
    }
}

void Transforms::setDepthRemap(bool on) {
    if (on == mDepthRemap)
        return;
    mDepthRemap = on;
    // Reloads the 3D projection and, during 2D rendering, the pixel-space one, since both include
    // the remap.
    loadProjection();
}

HRESULT Transforms::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) {
    if (!matrix)
        return D3DERR_INVALIDCALL;
    if (state == D3DTS_WORLD || state == D3DTS_VIEW) {
        (state == D3DTS_WORLD ? mWorld : mView) = *matrix;
        // OpenGL holds only the product, so a change to either matrix rebuilds all of it.
        loadModelview();
    } else if (state == D3DTS_PROJECTION) {
        mProjection = *matrix;
        loadProjection();
    } else if (state >= D3DTS_TEXTURE0 && state <= D3DTS_TEXTURE7) {
        mTexture[state - D3DTS_TEXTURE0] = *matrix;
    }
    // States outside these groups are ignored and still succeed.
    return D3D_OK;
}

// The 2D mode, pixel space and depth remap are kept; only the Direct3D matrices go back.
void Transforms::reset() {
    mView = mProjection = mWorld = identityMatrix();
    mTexture.fill(identityMatrix());
    loadModelview();
    loadProjection();
}

HRESULT Transforms::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) const {
    if (!matrix)
        return D3DERR_INVALIDCALL;
    // For a state that is not answered the caller's matrix stays untouched, though the call
    // succeeds.
    if (answersTransform(state))
        *matrix = state == D3DTS_WORLD ? mWorld : state == D3DTS_VIEW ? mView : mProjection;
    return D3D_OK;
}

// glOrtho (X, X + W, Y + H, Y, -1, 1) in OpenGL's column-major order.
void Transforms::setPixelSpace(const D3DVIEWPORT8& viewport) {
    const auto x = static_cast<float>(viewport.X);
    const auto y = static_cast<float>(viewport.Y);
    // An empty viewport counts as one pixel, to keep the divisions below defined.
    const auto width = static_cast<float>(viewport.Width ? viewport.Width : 1);
    const auto height = static_cast<float>(viewport.Height ? viewport.Height : 1);
    mProjection2D = {};
    mProjection2D[0] = 2.0f / width;
    mProjection2D[5] = -2.0f / height;
    mProjection2D[10] = -1.0f;
    // With X 100 and Width 200 the scale is 0.01 and this is -2, so pixel 100 lands on -1 and
    // pixel 300 on 1.
    mProjection2D[12] = -(2.0f * x + width) / width;
    mProjection2D[13] = (2.0f * y + height) / height;
    mProjection2D[15] = 1.0f;
    // Pixel space is already on top of the stack, so it is overwritten in place; otherwise it
    // waits for followVertexFormat.
    if (m2D) {
        mGl.MatrixMode(GL_PROJECTION);
        loadClipSpace(mProjection2D.data());
    }
}

void Transforms::followVertexFormat(DWORD fvf) {
    const bool wanted = isTransformed(fvf);
    // Without this test, repeated formats of one type would push or pop again and unbalance the
    // stacks.
    if (wanted == m2D)
        return;
    m2D = wanted;
    if (wanted) {
        mGl.MatrixMode(GL_MODELVIEW);
        mGl.PushMatrix();
        mGl.LoadIdentity();
        mGl.MatrixMode(GL_PROJECTION);
        mGl.PushMatrix();
        loadClipSpace(mProjection2D.data());
    } else {
        mGl.MatrixMode(GL_MODELVIEW);
        mGl.PopMatrix();
        mGl.MatrixMode(GL_PROJECTION);
        mGl.PopMatrix();
    }
}

}  // namespace dx8
