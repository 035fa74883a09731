#pragma once
// What the 2D, cube and volume textures share: the OpenGL name and target, the level chain with one
// system-memory buffer per locked level (per face for cubes), the flags of the last lock, private data, and
// uploading a level with the format table's values. Each texture class owns one and forwards to it.
#include "platform/mac/dx8/d3d8/PrivateData.h"
#include "platform/mac/dx8/d3d8/StageTexture.h"
#include "platform/mac/dx8/d3d8/TextureFormats.h"

#include <array>
#include <vector>

class IDirect3DDevice8_Mac;
class IDirect3DSurface8_Mac;

namespace dx8 {

class TextureStore {
public:
    enum class Kind { Plain, Cube, Volume };
    // Bit of the lock flags: the level locked already had a buffer (its upload is a sub-image).
    static constexpr DWORD kRelock = 0x10000000;

    explicit TextureStore(Kind kind);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // levels 0 or 0xFFFFFFFF: the whole chain for 2D textures; cubes and volumes keep the count as given.
    void create(IDirect3DDevice8_Mac* device, UINT width, UINT height, UINT depth, UINT levels, DWORD usage,
        D3DFORMAT format, D3DPOOL pool);

    struct Locked {
        int pitch = 0;
        int slicePitch = 0;
        void* bits = nullptr;
    };
    // 0x8876086C for a level out of range, a format that cannot be locked or a rectangle outside the level (or
    // off the blocks of a compressed one); without a rectangle the whole level is locked, with one the bits
    // point at its first texel.
    HRESULT lock(UINT face, UINT level, DWORD flags, Locked& out, const RECT* rect = nullptr);
    // Uploads the level's buffer unless the lock was read-only (a 2D level uploaded before takes only the locked
    // rectangle again); 0x8876086C without a buffer.
    HRESULT unlock(UINT face, UINT level);
    // One level of one face (cube) to OpenGL, bound on the active unit; formats outside the table upload nothing.
    void Download(UINT face, UINT level, const void* data, bool subImage);
    // Into the active unit, not forced; a render target drawn in the back buffer takes its pixels first.
    void Bind();
    // 0x88760866 past the edge, else the texel 0xFFFFFFFF.
    HRESULT GetTexel(UINT x, UINT y, DWORD* texel) const;
    // Gives a level that was never uploaded an image of its size, to be drawn into.
    void ensureLevelImage(UINT level);
    // The levels below both counts that the source holds, copied and uploaded as unlocks upload.
    void copyLevelsFrom(const TextureStore& source);

    bool created() const { return mCreated; }
    bool levelInRange(UINT level) const { return mCreated && level < mLevels; }
    UINT levelWidth(UINT level) const { return levelExtent(mWidth, level); }
    UINT levelHeight(UINT level) const { return levelExtent(mHeight, level); }
    UINT levelDepth(UINT level) const { return levelExtent(mDepth, level); }
    bool hasBuffer(UINT face, UINT level) const;
    UINT width() const { return mWidth; }
    UINT height() const { return mHeight; }
    UINT levels() const { return mLevels; }
    DWORD usage() const { return mUsage; }
    D3DFORMAT format() const { return mFormat; }
    D3DPOOL pool() const { return mPool; }
    GLenum target() const { return mTarget; }
    GLuint name() const { return mName; }
    Kind kind() const { return mKind; }
    IDirect3DDevice8_Mac* device() const { return mDevice; }
    // The device went first: nothing is sent to it any more.
    void forgetDevice() { mDevice = nullptr; }

    // The cube face a render target draws into: the one GetCubeMapSurface last asked for.
    void setFaceTarget(GLenum face) { mFaceTarget = face; }
    GLenum faceTarget() const { return mKind == Kind::Cube ? mFaceTarget : mTarget; }

    PrivateData& privateData() { return mPrivate; }
    // Its parameters as last sent; the stages keep it, the level uploads change its base level.
    GLTexState& texState() { return mTexState; }
    // The render-target surface kept as private data, or null.
    IDirect3DSurface8_Mac* renderTargetSurface() const;

private:
    std::vector<unsigned char>& buffer(UINT face, UINT level) { return mBuffers[face][level]; }
    std::size_t levelBytes(UINT level) const;
    void setLevelLimits(UINT level);
    bool fitsLevel(const RECT& rect, UINT level) const;
    // The last lock's rectangle of an uncompressed 2D level uploaded before into OpenGL.
    void uploadRectangle(UINT level, const RECT& rect);

    Kind mKind;
    GLenum mTarget;
    IDirect3DDevice8_Mac* mDevice = nullptr;
    bool mCreated = false;
    GLuint mName = 0;
    UINT mWidth = 0;
    UINT mHeight = 0;
    UINT mDepth = 1;
    UINT mLevels = 0;
    DWORD mUsage = 0;
    D3DFORMAT mFormat = D3DFMT_UNKNOWN;
    D3DPOOL mPool = D3DPOOL_DEFAULT;
    const TextureFormat* mTable = nullptr;
    // Per face (one but for cubes), per level; empty until the level is first locked.
    std::array<std::vector<std::vector<unsigned char>>, 6> mBuffers;
    DWORD mLockFlags = 0;
    // The rectangle of the last lock; none for a whole level.
    bool mLockedPart = false;
    RECT mLockRect{};
    GLenum mFaceTarget = GL_TEXTURE_CUBE_MAP_POSITIVE_X;
    PrivateData mPrivate;
    GLTexState mTexState;
};

}  // namespace dx8
