/*
 * Directs drawing to the back buffer, an auxiliary framebuffer or a texture's own framebuffer, and
 * moves pixels between them. A target is set up by attach, made current by MakeRenderTarget and
 * closed by FinishRenderTarget, which copies the picture into the texture unless it was drawn
 * there. mCurrent and mInTexture together tell what is drawn in. The copy methods disturb the
 * framebuffer bindings and so end by binding mCurrent again. Buffer rows count from the bottom and
 * texture rows from the top, so copies from a buffer turn the picture over.
 */
#include "platform/mac/dx8/d3d8/RenderTargets.h"

#include "platform/mac/dx8/d3d8/SurfaceMac.h"
#include "platform/mac/dx8/d3d8/TextureStore.h"

#include <algorithm>
#include <cstdlib>

namespace dx8 {

namespace {

constexpr DWORD kBack = IDirect3DSurface8_Mac::kBufferBack;

// Saves the active unit's binding of a target and restores it when it goes.
class SavedBinding {
public:
    SavedBinding(TextureUnits& units, GLenum target) : mUnits(units), mTarget(target) {
        mName = units.MacGetTextureBinding(target);
    }
    ~SavedBinding() { mUnits.MacBindTexture(mTarget, mName, false); }
    // A copy would restore the binding a second time, perhaps over a later one.
    SavedBinding(const SavedBinding&) = delete;
    SavedBinding& operator=(const SavedBinding&) = delete;

private:
    TextureUnits& mUnits;
    GLenum mTarget;
    GLuint mName = 0;
};

// A framebuffer with one colour renderbuffer, bound as the given target.
void makeColourFramebuffer(tarvos::host::gl::GlApi& gl, GLenum binding, GLenum format, GLsizei width, GLsizei height,
    GLuint& framebuffer, GLuint& colour) {
    // Both new objects are still bound on return, so the caller has to bind its own framebuffer
    // again. The caller also owns the two names and deletes them.
    gl.GenFramebuffers(1, &framebuffer);
    gl.BindFramebuffer(binding, framebuffer);
    gl.GenRenderbuffers(1, &colour);
    gl.BindRenderbuffer(GL_RENDERBUFFER, colour);
    gl.RenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    gl.FramebufferRenderbuffer(binding, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
}

}  // namespace

// Builds the buffer once and afterwards answers from hasAuxiliary. A multisampled back buffer gets
// a whole GlFramebuffer beside it; otherwise only a colour buffer is made and the back buffer's
// depth is attached to it.
bool RenderTargets::ensureAuxiliary() {
    if (hasAuxiliary())
        return true;
    tarvos::host::gl::GlApi& gl = mContext.gl();
    const GlFramebuffer& back = mContext.backBuffer();
    GlFramebuffer::Request request = back.request();
    if (back.samples() > 0) {
        // The size and colour format stay those of the back buffer, so a pixel has the same
        // coordinates in either buffer.
        request.samples = 0;
        request.depthBits = back.depthBits();
        mOwnAux = std::make_unique<GlFramebuffer>(gl);
        if (!mOwnAux->create(request))
            mOwnAux.reset();
    } else {
        makeColourFramebuffer(gl, GL_FRAMEBUFFER, request.colourFormat, request.width, request.height, mAuxFramebuffer,
            mAuxColour);
        // The depth renderbuffer still belongs to the back buffer, so release deletes only the
        // colour one. With stencil bits it goes on the combined attachment, as the depth
        // attachment alone would leave the stencil test without a buffer.
        if (GLuint depth = back.depthRenderbuffer())
            gl.FramebufferRenderbuffer(GL_FRAMEBUFFER,
                request.stencilBits > 0 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            release();
    }
    // Making the framebuffer changed the binding, so drawing is put back where it was. If the
    // status check failed, release has already set mCurrent to the back buffer.
    bindForDrawing(mCurrent);
    return hasAuxiliary();
}

// Needs the OpenGL context current. Each name returns to 0, which hasAuxiliary, targetDepth and
// blitIntoTexture test before a new object is made. No framebuffer is bound for drawing here;
// backBufferChanged and ensureAuxiliary do that afterwards.
void RenderTargets::release() {
    tarvos::host::gl::GlApi& gl = mContext.gl();
    if (mAuxFramebuffer) {
        gl.DeleteFramebuffers(1, &mAuxFramebuffer);
        mAuxFramebuffer = 0;
    }
    if (mAuxColour) {
        gl.DeleteRenderbuffers(1, &mAuxColour);
        mAuxColour = 0;
    }
    if (mCopyFramebuffer) {
        gl.DeleteFramebuffers(1, &mCopyFramebuffer);
        mCopyFramebuffer = 0;
    }
    if (mTargetDepth) {
        gl.DeleteRenderbuffers(1, &mTargetDepth);
        mTargetDepth = 0;
        // The size is forgotten with the buffer: a new renderbuffer asked for at the old size
        // would otherwise get no storage in targetDepth.
        mTargetDepthWidth = mTargetDepthHeight = 0;
    }
    mTextureTarget.release();
    mTextureSource.release();
    mOwnAux.reset();
    mInTexture = false;
    setClipOriginTop(false);
    mCurrent = kBack;
}

void RenderTargets::backBufferChanged() {
    // Noted first, because release clears what hasAuxiliary looks at.
    const bool had = hasAuxiliary();
    release();
    if (had)
        ensureAuxiliary();
    bindForDrawing(kBack);
}

// A target drawn in its texture keeps the auxiliary buffer's value, so the buffer alone cannot
// tell the two apart: mInTexture decides, and has to be up to date before the call. For the back
// buffer it is ignored.
void RenderTargets::bindForDrawing(DWORD buffer) {
    const bool inTexture = buffer != kBack && mInTexture;
    // The origin changes together with the framebuffer; a stale one would draw the picture upside
    // down.
    setClipOriginTop(inTexture);
    if (inTexture)
        mTextureTarget.bind(GL_FRAMEBUFFER);
    else if (buffer == kBack)
        mContext.bindBackBuffer();
    else if (mOwnAux)
        mOwnAux->bind();
    else
        mContext.gl().BindFramebuffer(GL_FRAMEBUFFER, mAuxFramebuffer);
}

void RenderTargets::bindForReading(DWORD buffer) {
    if (buffer == kBack)
        mContext.bindForReading();
    else
        mContext.gl().BindFramebuffer(GL_READ_FRAMEBUFFER, mOwnAux ? mOwnAux->readFramebuffer() : mAuxFramebuffer);
}

bool RenderTargets::attach(IDirect3DSurface8_Mac& surface, IDirect3DDevice8* device, TextureStore& container,
    IDirect3DBaseTexture8* texture, DWORD buffer) {
    // Tested before the surface is touched, so a failure leaves the surface and its container as
    // they were.
    if (buffer != kBack && !ensureAuxiliary())
        return false;
    surface.Create(device, D3DRTYPE_SURFACE, D3DUSAGE_RENDERTARGET, texture, container.format(), container.width(),
        container.height());
    surface.setContainerStore(&container);
    surface.setBuffer(buffer);
    const GlFramebuffer& back = mContext.backBuffer();
    // The back buffer's height, not the container's, is what the copies subtract rows from, since
    // the target is drawn at the top of that buffer.
    surface.setTargetSize(static_cast<UINT>(back.width()), static_cast<UINT>(back.height()));
    mContext.textureUnits().MacBindTexture(container.target(), container.name(), false);
    const bool cube = container.kind() == TextureStore::Kind::Cube;
    // A format without alpha reads 1 there, drawn on (destination alpha) and sampled alike.
    const bool opaque = !formatHasAlpha(container.format());
    // The null pointer gives level 0 storage without contents. The cube face constants are
    // consecutive, so adding 0 to 5 reaches all six.
    for (int face = 0; face < (cube ? 6 : 1); ++face)
        mContext.gl().TexImage2D(cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D, 0,
            opaque ? GL_RGB : GL_RGBA, static_cast<GLsizei>(container.width()),
            static_cast<GLsizei>(container.height()), 0, GL_RGBA, GL_UNSIGNED_INT_8_8_8_8, nullptr);
    return true;
}

void RenderTargets::setClipOriginTop(bool top) {
    if (top == mClipOriginTop)
        return;
    // ClipControl sets origin and depth range in one call, so the range in force is passed again.
    mClipOriginTop = top;
    mContext.gl().ClipControl(top ? GL_UPPER_LEFT : GL_LOWER_LEFT, mClipControl ? GL_ZERO_TO_ONE : GL_NEGATIVE_ONE_TO_ONE);
}

void RenderTargets::setClipControl(bool on) {
    // Worked out before mClipControl is overwritten. Going from off to off makes no call, as the
    // OpenGL may not have ClipControl; going from on to off does, to bring back the -1 to 1 range.
    const bool sent = on || mClipControl;
    mClipControl = on;
    mDrawInTextures = on;
    if (sent)
        mContext.gl().ClipControl(mClipOriginTop ? GL_UPPER_LEFT : GL_LOWER_LEFT,
            on ? GL_ZERO_TO_ONE : GL_NEGATIVE_ONE_TO_ONE);
}

// On success the texture's framebuffer is left bound with the shared depth copied in, but the clip
// origin is not yet set: MakeRenderTarget does that through bindForDrawing.
bool RenderTargets::attachInTexture(const IDirect3DSurface8_Mac& surface) {
    const TextureStore* container = surface.containerStore();
    // A cube's face is the one last asked for when the target is left; a multisampled back buffer's depth
    // cannot be shared with a texture.
    if (!mDrawInTextures || surface.buffer() == kBack || !container || container->kind() != TextureStore::Kind::Plain ||
        mContext.backBuffer().samples() > 0)
        return false;
    const GlFramebuffer& back = mContext.backBuffer();
    // Without a depth buffer this is 0, and the stencil argument below is then false too.
    const GLuint depth =
        targetDepth(static_cast<GLsizei>(container->width()), static_cast<GLsizei>(container->height()));
    if (mTextureTarget.attach(GL_FRAMEBUFFER, *container, depth, depth && back.request().stencilBits > 0)) {
        shareTargetDepth(*container, true);
        return true;
    }
    // The attempt left the texture's framebuffer bound: drawing goes on where it was.
    bindForDrawing(mCurrent);
    return false;
}

// One renderbuffer serves the texture targets in turn and gets new storage only when the size
// changes. New storage has undefined contents until shareTargetDepth fills the part it shares with
// the back buffer.
GLuint RenderTargets::targetDepth(GLsizei width, GLsizei height) {
    const GLenum format = mContext.backBuffer().depthFormat();
    if (!format)
        return 0;
    tarvos::host::gl::GlApi& gl = mContext.gl();
    if (!mTargetDepth)
        gl.GenRenderbuffers(1, &mTargetDepth);
    if (width != mTargetDepthWidth || height != mTargetDepthHeight) {
        gl.BindRenderbuffer(GL_RENDERBUFFER, mTargetDepth);
        gl.RenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        mTargetDepthWidth = width;
        mTargetDepthHeight = height;
    }
    return mTargetDepth;
}

// The texture has to be attached to mTextureTarget already. That framebuffer is bound for both
// drawing and reading on return.
void RenderTargets::shareTargetDepth(const TextureStore& container, bool entering) {
    const GlFramebuffer& back = mContext.backBuffer();
    if (!mTargetDepth || !back.depthFormat())
        return;
    tarvos::host::gl::GlApi& gl = mContext.gl();
    const GLint top = back.height();
    // Only the overlap of the two sizes is copied, so the blit is not scaled.
    const GLint width = std::min<GLint>(static_cast<GLint>(container.width()), back.width());
    const GLint height = std::min<GLint>(static_cast<GLint>(container.height()), top);
    // Stencil is copied only if the back buffer has it. OpenGL accepts no filter but GL_NEAREST
    // for depth and stencil.
    const GLbitfield bits = GL_DEPTH_BUFFER_BIT | (back.request().stencilBits > 0 ? GL_STENCIL_BUFFER_BIT : 0);
    const bool scissored = gl.IsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (scissored)
        gl.Disable(GL_SCISSOR_TEST);
    if (entering) {
        gl.BindFramebuffer(GL_READ_FRAMEBUFFER, back.readFramebuffer());
        mTextureTarget.bind(GL_DRAW_FRAMEBUFFER);
        // With a back buffer 600 rows high and a texture of 256, rows 344 to 600 land on 256 to 0:
        // the back buffer's top row, 599, becomes texture row 0.
        gl.BlitFramebuffer(0, top - height, width, top, 0, height, width, 0, bits, GL_NEAREST);
    } else {
        mTextureTarget.bind(GL_READ_FRAMEBUFFER);
        gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, back.readFramebuffer());
        // The same mapping the other way: texture rows 0 to 256 land on 600 to 344, so row 0
        // returns to row 599.
        gl.BlitFramebuffer(0, 0, width, height, 0, top, width, top - height, bits, GL_NEAREST);
    }
    if (scissored)
        gl.Enable(GL_SCISSOR_TEST);
    mTextureTarget.bind(GL_FRAMEBUFFER);
}

void RenderTargets::MakeRenderTarget(IDirect3DSurface8_Mac& surface) {
    const bool inTexture = attachInTexture(surface);
    surface.setDrawnInTexture(inTexture);
    // Set even when the binding stays as it is: two surfaces can share a buffer, and
    // copyFromTarget and readTarget need to know whose picture it holds now.
    mCurrentSurface = &surface;
    // An equal buffer value is enough only if neither the old target nor the new one is a texture.
    // Entering, leaving or changing a texture has to bind again.
    if (surface.buffer() == mCurrent && !inTexture && !mInTexture)
        return;
    // Has to precede bindForDrawing, which reads it to choose between the texture and the
    // auxiliary buffer.
    mInTexture = inTexture;
    bindForDrawing(surface.buffer());
    mCurrent = surface.buffer();
}

// A target drawn in the auxiliary buffer gives 0, since its picture reaches the texture only in
// FinishRenderTarget.
GLuint RenderTargets::colourTexture(const IDirect3DSurface8_Mac* current) const {
    if (mCurrent == kBack)
        return mContext.backBuffer().colourTexture();
    const TextureStore* container = current ? current->containerStore() : nullptr;
    return mInTexture && container ? container->name() : 0;
}

void RenderTargets::FinishRenderTarget(const IDirect3DSurface8_Mac& surface) {
    TextureStore* container = surface.containerStore();
    if (surface.drawnInTexture() && mInTexture) {
        // Its pixels are in place; the texture may go while another target is drawn.
        if (container)
            shareTargetDepth(*container, false);
        // Comes after the depth copy, which reads through this framebuffer. mInTexture stays true,
        // so the next MakeRenderTarget is sure to bind again.
        mTextureTarget.detach(GL_FRAMEBUFFER);
        return;
    }
    if (!container)
        return;
    const auto width = static_cast<GLsizei>(surface.width());
    const auto height = static_cast<GLint>(surface.height());
    // The auxiliary buffer is never multisampled: one flipped copy rather than a call per row.
    if (surface.buffer() != IDirect3DSurface8_Mac::kBufferBack) {
        const RECT whole{0, 0, width, height};
        // Source and destination have the same size, so the copy is unscaled; faceTarget picks the
        // cube face to fill.
        copyToTexture(surface.buffer(), whole, surface.targetHeight(), *container, 0, whole, container->faceTarget());
        return;
    }
    tarvos::host::gl::GlApi& gl = mContext.gl();
    bindForReading(surface.buffer());
    {
        // The copy needs the container bound to its target; the caller's texture comes back at the
        // end of this block.
        SavedBinding saved(mContext.textureUnits(), container->target());
        mContext.textureUnits().MacBindTexture(container->target(), container->name(), false);
        const auto targetHeight = static_cast<GLint>(surface.targetHeight());
        // CopyTexSubImage2D cannot turn an image over, so rows go one at a time: with a target
        // height of 600, texture row 0 comes from buffer row 599 and row 1 from 598.
        for (GLint row = 0; row < height; ++row)
            gl.CopyTexSubImage2D(container->faceTarget(), 0, 0, row, 0, targetHeight - row - 1, width, 1);
    }
    bindForDrawing(mCurrent);
}

void RenderTargets::copyToTexture(DWORD buffer, const RECT& from, UINT targetHeight, TextureStore& texture, UINT level,
    const RECT& to, GLenum image) {
    const auto th = static_cast<GLint>(targetHeight);
    bindForReading(buffer);
    // Rows from the top become rows from the bottom: with a target height of 480, a region from 0
    // to 256 gives y0 = 224 and y1 = 480.
    copyRows({from.left, th - from.bottom, from.right, th - from.top}, texture, level, to, image);
    bindForDrawing(mCurrent);
}

void RenderTargets::copyFromTarget(const IDirect3DSurface8_Mac& surface, const RECT& from, TextureStore& texture,
    UINT level, const RECT& to) {
    // A cube target does not count as a source texture here and is read from its buffer.
    const TextureStore* source = surface.containerStore();
    // A target drawn in a buffer has its picture in its texture once it is left: the buffer may hold another's.
    const bool fromTexture = source && source->kind() == TextureStore::Kind::Plain &&
                             (surface.drawnInTexture() || &surface != mCurrentSurface);
    if (!fromTexture) {
        copyToTexture(surface.buffer(), from, surface.targetHeight(), texture, level, to);
        return;
    }
    // If the texture cannot be attached nothing is copied, and only the binding is put back.
    if (!mTextureSource.attach(GL_READ_FRAMEBUFFER, *source)) {
        bindForDrawing(mCurrent);
        return;
    }
    // Texture rows already count from the top, so no height is subtracted. y0 is the larger edge,
    // and as the destination's edges are reversed as well the picture stays upright.
    copyRows({from.left, from.bottom, from.right, from.top}, texture, level, to, GL_TEXTURE_2D);
    // The copy may have bound another framebuffer for reading.
    mTextureSource.bind(GL_READ_FRAMEBUFFER);
    mTextureSource.detach(GL_READ_FRAMEBUFFER);
    bindForDrawing(mCurrent);
}

void RenderTargets::readTarget(const IDirect3DSurface8_Mac& surface, const RECT& from, unsigned char* to, int pitch,
    GLenum format, GLenum type) {
    tarvos::host::gl::GlApi& gl = mContext.gl();
    const TextureStore* source = surface.containerStore();
    const bool fromTexture = source && source->kind() == TextureStore::Kind::Plain &&
                             (surface.drawnInTexture() || &surface != mCurrentSurface);
    const GLsizei width = from.right - from.left;
    // Used for a buffer source only: with a height of 480, row 0 of the region is read from buffer
    // row 479.
    const auto targetHeight = static_cast<GLint>(surface.targetHeight());
    if (fromTexture && !mTextureSource.attach(GL_READ_FRAMEBUFFER, *source)) {
        bindForDrawing(mCurrent);
        return;
    }
    if (!fromTexture)
        bindForReading(surface.buffer());
    // A row of four-byte texels is a multiple of 4 long, so OpenGL adds no padding. Each row's
    // address is worked out from pitch, which may therefore exceed the row's length.
    gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    // A texture's rows count from its top, a buffer's from its bottom.
    for (GLint row = from.top; row < from.bottom; ++row)
        gl.ReadPixels(from.left, fromTexture ? row : targetHeight - row - 1, width, 1, format, type,
            to + static_cast<std::ptrdiff_t>(row - from.top) * pitch);
    if (fromTexture)
        mTextureSource.detach(GL_READ_FRAMEBUFFER);
    bindForDrawing(mCurrent);
}

void RenderTargets::copyRows(const SourceRows& from, TextureStore& texture, UINT level, const RECT& to, GLenum image) {
    tarvos::host::gl::GlApi& gl = mContext.gl();
    // The height needs abs because y0 lies above y1 for a texture source: edges 64 and 0 still
    // mean 64 rows.
    const bool scaled = to.right - to.left != from.x1 - from.x0 || to.bottom - to.top != std::abs(from.y1 - from.y0);
    const GLenum filter = scaled ? GL_LINEAR : GL_NEAREST;
    // Blits are clipped by the scissor, which belongs to the viewport of what is drawn, not to the copy.
    const bool scissored = gl.IsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (scissored)
        gl.Disable(GL_SCISSOR_TEST);
    // The direct blit reports false before it has copied anything, so the scratch path starts from
    // an untouched source and destination.
    if (!blitIntoTexture(from, texture, level, to, image, filter))
        copyThroughScratch(from, texture, level, to, image, filter);
    if (scissored)
        gl.Enable(GL_SCISSOR_TEST);
}

// Texture row 0 is the region's top row: the source's y0 edge lands on the level region's bottom edge.
bool RenderTargets::blitIntoTexture(const SourceRows& from, TextureStore& texture, UINT level, const RECT& to,
    GLenum image, GLenum filter) {
    tarvos::host::gl::GlApi& gl = mContext.gl();
    if (!mCopyFramebuffer)
        gl.GenFramebuffers(1, &mCopyFramebuffer);
    // Only the draw binding changes; the source stays bound for reading, as copyThroughScratch
    // needs it if this attempt fails.
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, mCopyFramebuffer);
    gl.FramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, image, texture.name(),
        static_cast<GLint>(level));
    // Kept in a variable, because detaching the texture below makes the framebuffer incomplete
    // again.
    const bool drawable = gl.CheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (drawable)
        gl.BlitFramebuffer(from.x0, from.y0, from.x1, from.y1, to.left, to.bottom, to.right, to.top,
            GL_COLOR_BUFFER_BIT, filter);
    // The texture may go before the next copy: the framebuffer keeps no hold on it.
    gl.FramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, image, 0, 0);
    return drawable;
}

void RenderTargets::copyThroughScratch(const SourceRows& from, TextureStore& texture, UINT level, const RECT& to,
    GLenum image, GLenum filter) {
    tarvos::host::gl::GlApi& gl = mContext.gl();
    const GLsizei width = to.right - to.left;
    const GLsizei height = to.bottom - to.top;
    // The region lands upright in a scratch buffer of the destination's size: its row 0 is the region's top row.
    GLuint scratch = 0;
    GLuint colour = 0;
    makeColourFramebuffer(gl, GL_DRAW_FRAMEBUFFER, GL_RGBA8, width, height, scratch, colour);
    // Scaling and turning over both happen here: y0 lands on the scratch buffer's edge at height
    // and y1 on its row 0. The copy that follows can do neither.
    gl.BlitFramebuffer(from.x0, from.y0, from.x1, from.y1, 0, height, width, 0, GL_COLOR_BUFFER_BIT, filter);
    // Replaces the source as read framebuffer, so it has to wait until the blit is done.
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, scratch);
    {
        SavedBinding saved(mContext.textureUnits(), texture.target());
        mContext.textureUnits().MacBindTexture(texture.target(), texture.name(), false);
        gl.CopyTexSubImage2D(image, static_cast<GLint>(level), to.left, to.top, 0, 0, width, height);
    }
    // Deleting a bound framebuffer leaves 0 bound in its place, so the callers bind the current
    // buffer again.
    gl.DeleteFramebuffers(1, &scratch);
    gl.DeleteRenderbuffers(1, &colour);
}

}  // namespace dx8
