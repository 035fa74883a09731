#pragma once
// Cube-map files: a "[CubeMap]" line, then one "<anything>=<name>" line per face in face order; the six
// face textures load through the texture manager into the faces of a cube texture.
#include "rend/texture/StreamTextureHandler.h"

#include <array>
#include <string>

namespace quor::tal2::rend {

class TextureHandlerCube : public StreamTextureHandler {
public:
    using Faces = std::array<std::string, 6>;

    TextureHandlerCube() : StreamTextureHandler("RCM") {}
    ITextureInfo* getInfo(io::IStream* stream) override;
    bool load(io::IStream* stream, ITexture* texture) override;

    // One line without its line feed (and a carriage return before it); false at the end of the stream and
    // for a line over 4,095 characters.
    static bool readLine(io::IStream* stream, std::string& line);
    static bool readFaces(io::IStream* stream, Faces& faces);

private:
    ~TextureHandlerCube() override = default;
};

}  // namespace quor::tal2::rend
