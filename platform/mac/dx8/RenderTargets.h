#pragma once
// Where the device draws: the back buffer (GL_BACK) or the auxiliary buffer (GL_AUX0), a framebuffer object of
// the back buffer's size that shares its depth-stencil buffer (its own when the back buffer is multisampled).
// Render-target textures are drawn in one of them and their pixels copied into the texture afterwards.
#include "platform/mac/dx8/DeviceContext.h"

#include <memory>

class IDirect3DSurface8_Mac;

namespace dx8 {

class TextureStore;

class RenderTargets {
public:
    explicit RenderTargets(DeviceContext& context) : mContext(context) {}
    ~RenderTargets() = default;
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // Made with the first target smaller than the back buffer; false when no framebuffer can be had.
    bool ensureAuxiliary();
    bool hasAuxiliary() const { return mAuxFramebuffer != 0 || mOwnAux != nullptr; }
    // Before the context goes.
    void release();
    // After the back buffer changed: the auxiliary buffer follows its size, and drawing is in the back buffer.
    void backBufferChanged();

    // Allocates the container's level 0 (each face of a cube) and makes the surface the container's target,
    // drawn in the given buffer, its target size the back buffer's.
    bool attach(IDirect3DSurface8_Mac& surface, IDirect3DDevice8* device, TextureStore& container,
        IDirect3DBaseTexture8* texture, DWORD buffer);
    // Draws into the surface's buffer when it is not the current one.
    void MakeRenderTarget(const IDirect3DSurface8_Mac& surface);
    // The drawn region into the container: texture row i = buffer row target height - i - 1.
    void FinishRenderTarget(const IDirect3DSurface8_Mac& surface);
    // A region of a buffer (rows counted from the top) into a texture level's region, scaled linearly when the
    // sizes differ; the current buffer stays bound for drawing.
    void copyToTexture(DWORD buffer, const RECT& from, UINT targetHeight, TextureStore& texture, UINT level,
        const RECT& to, GLenum image = GL_TEXTURE_2D);
    DWORD current() const { return mCurrent; }
    // Binds the buffer for reading (the back buffer resolved).
    void bindForReading(DWORD buffer);
    // Draws (and reads) in the current buffer again.
    void bindCurrent() { bindForDrawing(mCurrent); }

private:
    void bindForDrawing(DWORD buffer);
    // The region blitted straight into the texture level, drawn through a framebuffer kept for copies; false
    // when the level's format cannot be drawn into.
    bool blitIntoTexture(const RECT& from, GLint targetHeight, TextureStore& texture, UINT level, const RECT& to,
        GLenum image, GLenum filter);
    // Through a scratch colour buffer of the region's size, then copied into the level.
    void copyThroughScratch(const RECT& from, GLint targetHeight, TextureStore& texture, UINT level, const RECT& to,
        GLenum image, GLenum filter);

    DeviceContext& mContext;
    DWORD mCurrent = 0x0405;  // GL_BACK
    GLuint mAuxFramebuffer = 0;
    GLuint mAuxColour = 0;
    GLuint mCopyFramebuffer = 0;
    // With a multisampled back buffer the auxiliary buffer has a depth-stencil buffer of its own.
    std::unique_ptr<GlFramebuffer> mOwnAux;
};

}  // namespace dx8
