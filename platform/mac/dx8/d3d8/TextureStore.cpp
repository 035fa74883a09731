/*
 * Keeps a texture's levels twice, as system-memory buffers that locks hand out and as an OpenGL
 * texture that unlocks fill. create must come first: it sets the sizes, picks the format table
 * entry and generates the name. lock then allocates a level's buffer on demand and records its
 * flags and rectangle, and unlock reads that record to choose between a full image, a whole
 * sub-image or just the rectangle. The record is single, shared by the levels and faces, so an
 * unlock goes by the latest lock. Uploads leave the texture bound on the active unit.
 */
#include "platform/mac/dx8/d3d8/TextureStore.h"

#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/SurfaceMac.h"

#include <algorithm>
#include <new>

namespace dx8 {

namespace {

GLenum targetOf(TextureStore::Kind kind) {
    switch (kind) {
    case TextureStore::Kind::Cube:
        return GL_TEXTURE_CUBE_MAP;
    case TextureStore::Kind::Volume:
        return GL_TEXTURE_3D;
    default:
        return GL_TEXTURE_2D;
    }
}

}  // namespace

TextureStore::TextureStore(Kind kind) : mKind(kind), mTarget(targetOf(kind)) {}

TextureStore::~TextureStore() {
    // Without create there is no name, registration or surface to undo.
    if (!mCreated)
        return;
    // The surface is found through the private data, so it has to drop its pointer to this store
    // before the next step frees that entry.
    if (IDirect3DSurface8_Mac* surface = renderTargetSurface())
        surface->forgetContainer(this);
    mPrivate.free(IID_IDirect3DSurface8);
    // Null after forgetDevice: the name is then left alone, as there is no device to delete it
    // through.
    if (mDevice) {
        mDevice->dropTextureStore(this);
        mDevice->MacDeleteTexture(mName);
    }
}

void TextureStore::create(IDirect3DDevice8_Mac* device, UINT width, UINT height, UINT depth, UINT levels, DWORD usage,
    D3DFORMAT format, D3DPOOL pool) {
    mDevice = device;
    // The device is given this object's address, which the destructor withdraws again; the deleted
    // copy operations keep that address the only one.
    if (mDevice)
        mDevice->keepTextureStore(this);
    mWidth = width;
    mHeight = height;
    // A depth of 0 counts as 1, so that 2D and cube textures can pass none.
    mDepth = depth ? depth : 1;
    const UINT chain = fullChainLevels(width, height, mKind == Kind::Volume ? mDepth : 1);
    // For each kind, 0 and 0xFFFFFFFF mean the full chain and other counts are capped by it: 12
    // levels asked of a chain of 9 give 9.
    mLevels = levels == 0 || levels == 0xFFFFFFFF ? chain : std::min(levels, chain);
    mUsage = usage;
    mFormat = format;
    mPool = pool;
    mTable = textureFormat(format);
    const int faces = mKind == Kind::Cube ? 6 : 1;
    // Each used face gets one empty buffer per level. The other faces keep no levels at all, which
    // is how lock refuses face 1 of a 2D texture.
    for (int face = 0; face < faces; ++face)
        mBuffers[face].assign(mLevels, {});
    device->gl().GenTextures(1, &mName);
    mCreated = true;
}

bool TextureStore::hasBuffer(UINT face, UINT level) const {
    // The tests run from the outside in, so an out-of-range face or level answers false without
    // being indexed.
    return face < mBuffers.size() && level < mBuffers[face].size() && !mBuffers[face][level].empty();
}

// Needs a format found in the table, since mTable is dereferenced unchecked. Only volumes multiply
// by depth.
std::size_t TextureStore::levelBytes(UINT level) const {
    const std::size_t slice = levelLayout(*mTable, levelWidth(level), levelHeight(level)).sliceBytes();
    return mKind == Kind::Volume ? slice * levelDepth(level) : slice;
}

bool TextureStore::fitsLevel(const RECT& rect, UINT level) const {
    const auto width = static_cast<LONG>(levelWidth(level)), height = static_cast<LONG>(levelHeight(level));
    // Empty and inverted rectangles are refused as well as those reaching outside.
    if (rect.left < 0 || rect.top < 0 || rect.left >= rect.right || rect.top >= rect.bottom || rect.right > width ||
        rect.bottom > height)
        return false;
    // A compressed level locks whole blocks: a rectangle starts on one and ends on one or at the level's edge.
    const auto onBlock = [](LONG at, LONG edge) { return at % 4 == 0 || at == edge; };
    // In a compressed level 10 texels wide, right may be 4, 8 or 10 but not 6, while left may be
    // only 0, 4 or 8.
    return !mTable->compressed ||
           (rect.left % 4 == 0 && rect.top % 4 == 0 && onBlock(rect.right, width) && onBlock(rect.bottom, height));
}

HRESULT TextureStore::lock(UINT face, UINT level, DWORD flags, Locked& out, const RECT* rect) {
    if (!mTable || !mTable->lockable || !levelInRange(level) || face >= mBuffers.size() || mBuffers[face].empty())
        return D3DERR_INVALIDCALL;
    if (rect && !fitsLevel(*rect, level))
        return D3DERR_INVALIDCALL;
    std::vector<unsigned char>& bytes = buffer(face, level);
    // An empty buffer marks a first lock. It is zero-filled, so the texels outside a locked
    // rectangle have defined values when the whole level goes up.
    if (bytes.empty()) {
        try {
            bytes.assign(levelBytes(level), 0);
        } catch (const std::bad_alloc&) {
            return D3DERR_INVALIDCALL;
        }
        mLockFlags = flags;
    } else {
        // Remembered beside the caller's flags so that unlock can update the image instead of
        // specifying it anew.
        mLockFlags = flags | kRelock;
    }
    const LevelLayout layout = levelLayout(*mTable, levelWidth(level), levelHeight(level));
    out.pitch = static_cast<int>(layout.pitch);
    out.slicePitch = static_cast<int>(layout.sliceBytes());
    std::size_t offset = 0;
    mLockedPart = rect != nullptr;
    if (rect) {
        mLockRect = *rect;
        // Compressed formats count in 4x4 blocks, so this divides columns as well as rows. With
        // 16-byte blocks, left 8 and top 4 give one pitch plus 32 bytes.
        const UINT rowsPerPitch = mTable->compressed ? 4 : 1;
        offset = static_cast<std::size_t>(rect->top) / rowsPerPitch * layout.pitch +
                 static_cast<std::size_t>(rect->left) / rowsPerPitch * mTable->bytes;
    }
    out.bits = bytes.data() + offset;
    return D3D_OK;
}

// Expects the texture bound already, as unlock does, and an uncompressed format, since it steps by
// single rows and texels.
void TextureStore::uploadRectangle(UINT level, const RECT& rect) {
    tarvos::host::gl::GlApi& gl = mDevice->gl();
    const std::size_t pitch = levelLayout(*mTable, levelWidth(level), levelHeight(level)).pitch;
    const unsigned char* first = buffer(0, level).data() + static_cast<std::size_t>(rect.top) * pitch +
                                 static_cast<std::size_t>(rect.left) * mTable->bytes;
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The source rows are as long as the level, not the rectangle. For 16 texels out of 64, OpenGL
    // would otherwise read the second row 16 texels on instead of 64.
    gl.PixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(levelWidth(level)));
    gl.TexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), rect.left, rect.top, rect.right - rect.left,
        rect.bottom - rect.top, mTable->format, mTable->type, first);
    // Pixel store state outlives the call, and Download counts on tightly packed rows.
    gl.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

HRESULT TextureStore::unlock(UINT face, UINT level) {
    if (!levelInRange(level) || !hasBuffer(face, level))
        return D3DERR_INVALIDCALL;
    // A read-only lock changed nothing worth sending, and without a device there is nowhere to
    // send it; both still succeed.
    if ((mLockFlags & D3DLOCK_READONLY) || !mDevice)
        return D3D_OK;
    mDevice->MacBindTexture(mTarget, mName, false);
    const bool relock = (mLockFlags & kRelock) != 0;
    // A first upload goes whole even if only a rectangle was locked, because a sub-image needs an
    // existing image.
    if (relock && mLockedPart && mKind == Kind::Plain && !mTable->compressed)
        uploadRectangle(level, mLockRect);
    else
        Download(face, level, buffer(face, level).data(), relock);
    return D3D_OK;
}

void TextureStore::Download(UINT face, UINT level, const void* data, bool subImage) {
    mDevice->MacBindTexture(mTarget, mName, false);
    if (!mTable)
        return;
    tarvos::host::gl::GlApi& gl = mDevice->gl();
    const auto w = static_cast<GLsizei>(levelWidth(level));
    const auto h = static_cast<GLsizei>(levelHeight(level));
    const auto d = static_cast<GLsizei>(levelDepth(level));
    const auto lv = static_cast<GLint>(level);
    // The six face targets are consecutive values: face 2 gives GL_TEXTURE_CUBE_MAP_POSITIVE_Y.
    const GLenum image = mKind == Kind::Cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : mTarget;
    // Only 2D textures keep what an earlier upload made.
    const bool sub = subImage && mKind == Kind::Plain;
    // Rows are packed: 16-bit texels of an odd width leave no padding.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (mTable->compressed) {
        const auto size = static_cast<GLsizei>(levelBytes(level));
        if (mKind == Kind::Volume)
            gl.CompressedTexImage3D(GL_TEXTURE_3D, lv, mTable->internal2D, w, h, d, 0, size, data);
        else if (sub)
            gl.CompressedTexSubImage2D(image, lv, 0, 0, w, h, mTable->internal2D, size, data);
        else
            gl.CompressedTexImage2D(image, lv, mTable->internal2D, w, h, 0, size, data);
    } else {
        // Set before the image is specified, because it is the change to the base level that makes
        // OpenGL build the smaller ones.
        if (mKind == Kind::Plain && level == 0 && !sub && mLevels > 1)
            gl.TexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, 1);
        if (mKind == Kind::Volume)
            gl.TexImage3D(GL_TEXTURE_3D, lv, static_cast<GLint>(mTable->internalVolume), w, h, d, 0, mTable->format,
                mTable->type, data);
        else if (sub)
            gl.TexSubImage2D(image, lv, 0, 0, w, h, mTable->format, mTable->type, data);
        else
            gl.TexImage2D(image, lv,
                static_cast<GLint>(mKind == Kind::Cube ? mTable->internalCube : mTable->internal2D), w, h, 0,
                mTable->format, mTable->type, data);
    }
    setLevelLimits(level);
}

void TextureStore::setLevelLimits(UINT level) {
    tarvos::host::gl::GlApi& gl = mDevice->gl();
    // The changed base level is mirrored in mTexState and counted there, so the cached parameters
    // agree with what was sent.
    if (level == 0) {
        gl.TexParameteri(mTarget, GL_TEXTURE_BASE_LEVEL, 0);
        mTexState.baseLevel = 0;
        ++mTexState.changes;
        if (mKind == Kind::Plain)
            gl.TexParameteri(mTarget, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(mLevels - 1));
    } else {
        // Follows the latest upload: for a 2D texture of 5 levels, uploading 0, 1 and 2 sets the
        // limit to 4, 1 and then 2.
        gl.TexParameteri(mTarget, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(level));
    }
}

void TextureStore::Bind() {
    if (!mDevice)
        return;
    if (mKind == Kind::Volume) {
        mDevice->MacBindTexture(GL_TEXTURE_3D, (mUsage & D3DUSAGE_RENDERTARGET) ? 0 : mName, false);
        return;
    }
    // The bind below comes last, so this texture is what the unit holds whatever finishing the
    // target bound.
    if (mUsage & D3DUSAGE_RENDERTARGET) {
        IDirect3DSurface8_Mac* surface = renderTargetSurface();
        if (surface && surface->buffer() == IDirect3DSurface8_Mac::kBufferBack)
            mDevice->renderTargets().FinishRenderTarget(*surface);
    }
    mDevice->MacBindTexture(mTarget, mName, false);
}

HRESULT TextureStore::GetTexel(UINT x, UINT y, DWORD* texel) const {
    if (x > mWidth || y > mHeight)
        return D3DERR_NOTFOUND;
    if (texel)
        *texel = 0xFFFFFFFF;
    return D3D_OK;
}

// Both stores must agree in format and size: the buffer takes the source's length, while Download
// computes its sizes from this store. Only face 0 is copied.
void TextureStore::copyLevelsFrom(const TextureStore& source) {
    const UINT levels = std::min(mLevels, source.mLevels);
    for (UINT level = 0; level < levels; ++level) {
        if (!source.hasBuffer(0, level))
            continue;
        std::vector<unsigned char>& bytes = buffer(0, level);
        // Read before the assignment, which would make the buffer non-empty in every case.
        const bool had = !bytes.empty();
        bytes = source.mBuffers[0][level];
        mDevice->MacBindTexture(mTarget, mName, false);
        Download(0, level, bytes.data(), had);
    }
}

void TextureStore::ensureLevelImage(UINT level) {
    mDevice->MacBindTexture(mTarget, mName, false);
    GLint width = 0;
    // OpenGL itself is asked, since a level drawn into may have an image but no buffer. Width 0
    // means none, and the null data then reserves storage without filling it.
    mDevice->gl().GetTexLevelParameteriv(GL_TEXTURE_2D, static_cast<GLint>(level), GL_TEXTURE_WIDTH, &width);
    if (width == 0)
        Download(0, level, nullptr, false);
}

IDirect3DSurface8_Mac* TextureStore::renderTargetSurface() const {
    return static_cast<IDirect3DSurface8_Mac*>(static_cast<IDirect3DSurface8*>(mPrivate.find(IID_IDirect3DSurface8)));
}

}  // namespace dx8
