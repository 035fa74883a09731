#pragma once
// The texture manager as the level loader meets it: the alternative texture path's lock, pre-caching a
// texture by name, and the DDS loader's checksum over the textures it loads while switched on (part of
// the content checksum that server and clients compare).
#include <string>

namespace quor::tal2::rend {

class ITextureManager {
public:
    virtual void setAlternativePathLocked(bool locked) = 0;
    virtual void preCacheTexture(const std::string& name) = 0;
    virtual void setDdsChecksum(unsigned int checksum) = 0;
    virtual unsigned int getDdsChecksum() = 0;
    virtual void setDdsChecksumActive(bool active) = 0;

protected:
    ~ITextureManager() = default;
};

// Null in a program that draws nothing.
extern ITextureManager* textureManager;

}  // namespace quor::tal2::rend
