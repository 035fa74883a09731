/*
 * Carries what a file handler learned from a header to whoever creates the texture: format, mipmap
 * count and sizes, fixed at construction and read through the interface getters. A shared template
 * holds the common part, and each record adds the sizes of its own kind.
 */
#pragma once
// The texture descriptions the file handlers return: each record starts with the one reference of its maker
// and deletes itself at its last release.
#include "core/RefCounted.h"
#include "rend/api/TextureInfo.h"

namespace quor::tal2::rend {

// The part the three records share.
template <class Itf, unsigned int Kind>
class TextureInfoRecord : public RefCounted<Itf> {
public:
    TextureInfoRecord(TextureFormat format, unsigned int mipmaps) : mFormat(format), mMipmaps(mipmaps) {}
    // The interface id of the texture kind, not of the record, so a caller can tell from it which
    // info interface and sizes apply.
    unsigned int getType() override { return Kind; }
    TextureFormat getFormat() override { return mFormat; }
    unsigned int getNumMipmaps() override { return mMipmaps; }

protected:
    // Not public, so code outside cannot delete a record directly; its life ends through the
    // reference count.
    ~TextureInfoRecord() override = default;

private:
    TextureFormat mFormat;
    // Kept as the handler gave it; the Targa handler passes 0.
    unsigned int mMipmaps;
};

class Texture2DInfo : public TextureInfoRecord<ITexture2DInfo, IID_ITexture2D> {
public:
    // An empty placeholder: RGB_888 with every size 0.
    Texture2DInfo() : Texture2DInfo(TF_RGB_888, 0, 0, 0) {}
    Texture2DInfo(TextureFormat format, unsigned int mipmaps, unsigned int width, unsigned int height)
        : TextureInfoRecord(format, mipmaps), mWidth(width), mHeight(height) {}
    unsigned int getWidth() override { return mWidth; }
    unsigned int getHeight() override { return mHeight; }

private:
    ~Texture2DInfo() override = default;

    unsigned int mWidth;
    unsigned int mHeight;
};

class Texture3DInfo : public TextureInfoRecord<ITexture3DInfo, IID_ITexture3D> {
public:
    Texture3DInfo(TextureFormat format, unsigned int mipmaps, unsigned int width, unsigned int height,
        unsigned int depth)
        : TextureInfoRecord(format, mipmaps), mWidth(width), mHeight(height), mDepth(depth) {}
    unsigned int getWidth() override { return mWidth; }
    unsigned int getHeight() override { return mHeight; }
    unsigned int getDepth() override { return mDepth; }

private:
    ~Texture3DInfo() override = default;

    unsigned int mWidth;
    unsigned int mHeight;
    unsigned int mDepth;
};

class TextureCubeInfo : public TextureInfoRecord<ITextureCubeInfo, IID_ITextureCube> {
public:
    // One length describes the whole cube, whose faces are square and equal.
    TextureCubeInfo(TextureFormat format, unsigned int mipmaps, unsigned int edge)
        : TextureInfoRecord(format, mipmaps), mEdge(edge) {}
    unsigned int getEdgeLength() override { return mEdge; }

private:
    ~TextureCubeInfo() override = default;

    unsigned int mEdge;
};

}  // namespace quor::tal2::rend
