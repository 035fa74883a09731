#pragma once
// Where the device draws: the back buffer (GL_BACK) or the auxiliary buffer (GL_AUX0), a framebuffer object of
// the back buffer's size that shares its depth-stencil buffer (its own when the back buffer is multisampled).
// Render-target textures are drawn in one of them and their pixels copied into the texture afterwards, except
// that a 2D target smaller than the back buffer is drawn straight into its texture where the OpenGL can put the
// clip origin at the top: no copy, and no clear of a buffer larger than the target.
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/DeviceContext.h"
#include "platform/mac/dx8/d3d8/TextureFramebuffer.h"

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
    // Draws into the surface's buffer when it is not the current one, or straight into its texture.
    void MakeRenderTarget(IDirect3DSurface8_Mac& surface);
    // The drawn region into the container: texture row i = buffer row target height - i - 1.
    void FinishRenderTarget(const IDirect3DSurface8_Mac& surface);
    // Whether small 2D targets may be drawn in their textures (the OpenGL has GL_ARB_clip_control).
    void setDrawInTextures(bool on) { mDrawInTextures = on; }
    // With GL_ARB_clip_control clip space's depth is Direct3D's 0 to 1 (else OpenGL's -1 to 1, which the
    // projection makes up for), and small targets are drawn in their textures.
    void setClipControl(bool on);
    // The current target is its texture: the framebuffer is the texture's size and its rows count from the top.
    bool drawingInTexture() const { return mInTexture; }
    // The texture the current target's colour is drawn in, for the target given as current; 0 for a buffer.
    GLuint colourTexture(const IDirect3DSurface8_Mac* current) const;
    // A region of a target surface into a texture level's region, as copyToTexture, from wherever the
    // surface's pixels are: its buffer while it is drawn in one, else its 2D texture.
    void copyFromTarget(const IDirect3DSurface8_Mac& surface, const RECT& from, TextureStore& texture, UINT level,
        const RECT& to);
    // A region of a target surface read into memory, its top row first (four bytes a texel, rows pitch bytes
    // apart, in OpenGL's format and type), from wherever the surface's pixels are, as copyFromTarget finds them.
    void readTarget(const IDirect3DSurface8_Mac& surface, const RECT& from, unsigned char* to, int pitch,
        GLenum format, GLenum type);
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
    // A source region in the read framebuffer's own rows, y0 the edge that lands on the destination's bottom
    // edge: the region's bottom, counted from the buffer's bottom or from a texture's top.
    struct SourceRows {
        GLint x0, y0, x1, y1;
    };

    void bindForDrawing(DWORD buffer);
    // Attaches the surface's texture for drawing when it may be drawn in; false leaves the buffer to draw in.
    bool attachInTexture(const IDirect3DSurface8_Mac& surface);
    // Direct3D's top row at OpenGL's first one while drawing in a texture.
    void setClipOriginTop(bool top);
    // The depth-stencil buffer of a target drawn in its texture, of the texture's size; 0 when the back buffer
    // has none.
    GLuint targetDepth(GLsizei width, GLsizei height);
    // The shared depth-stencil buffer's top rows into the target's own (entering it) or back (leaving it). The
    // back buffer's rows count from its bottom and the texture's from its top, so both meet Direct3D's pixels.
    void shareTargetDepth(const TextureStore& container, bool entering);
    // With the source bound for reading; the caller binds the current buffer again.
    void copyRows(const SourceRows& from, TextureStore& texture, UINT level, const RECT& to, GLenum image);
    // The region blitted straight into the texture level, drawn through a framebuffer kept for copies; false
    // when the level's format cannot be drawn into.
    bool blitIntoTexture(const SourceRows& from, TextureStore& texture, UINT level, const RECT& to, GLenum image,
        GLenum filter);
    // Through a scratch colour buffer of the region's size, then copied into the level.
    void copyThroughScratch(const SourceRows& from, TextureStore& texture, UINT level, const RECT& to, GLenum image,
        GLenum filter);

    DeviceContext& mContext;
    DWORD mCurrent = 0x0405;  // GL_BACK
    GLuint mAuxFramebuffer = 0;
    GLuint mAuxColour = 0;
    GLuint mCopyFramebuffer = 0;
    GLuint mTargetDepth = 0;
    GLsizei mTargetDepthWidth = 0;
    GLsizei mTargetDepthHeight = 0;
    TextureFramebuffer mTextureTarget{mContext.gl()};
    TextureFramebuffer mTextureSource{mContext.gl()};
    bool mDrawInTextures = false;
    bool mInTexture = false;
    bool mClipOriginTop = false;
    bool mClipControl = false;
    // The surface last made current, compared only (the device holds it).
    const IDirect3DSurface8_Mac* mCurrentSurface = nullptr;
    // With a multisampled back buffer the auxiliary buffer has a depth-stencil buffer of its own.
    std::unique_ptr<GlFramebuffer> mOwnAux;
};

}  // namespace dx8
