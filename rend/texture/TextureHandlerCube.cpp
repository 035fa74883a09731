/*
 * Reads a short text that names six textures and leaves the texels to others. getInfo has the load
 * context describe the first face and reports its format, levels and width for the whole cube,
 * while load has the texture manager load each named texture into its face. Both begin with
 * readFaces, so the stream must stand at the start of the text.
 */
#include "rend/texture/TextureHandlerCube.h"

#include "core/SmartPtr.h"
#include "io/api/IStream.h"
#include "rend/api/ITextureCube.h"
#include "rend/texture/TextureInfoRecords.h"

namespace quor::tal2::rend {

namespace {

// A line of exactly this length is still read; one more character before the line feed makes
// readLine fail.
constexpr std::size_t kMaxLine = 4095;

}  // namespace

bool TextureHandlerCube::readLine(io::IStream* stream, std::string& line) {
    line.clear();
    char c;
    // Tells an empty line, which gives true, from the end of the stream. A last line without a
    // line feed counts as a line too.
    bool any = false;
    while (stream->read(&c, 1) == 1) {
        any = true;
        if (c == '\n')
            break;
        if (line.size() == kMaxLine)
            return false;
        line.push_back(c);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

bool TextureHandlerCube::readFaces(io::IStream* stream, Faces& faces) {
    std::string line;
    if (!stream || !readLine(stream, line) || line != "[CubeMap]")
        return false;
    for (std::string& face : faces) {
        if (!readLine(stream, line))
            return false;
        // What stands before the first equals sign is not looked at; the order of the lines picks
        // the face. "a= sky.dds" gives "sky.dds", and spaces at the end stay in the name.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            return false;
        const std::size_t name = line.find_first_not_of(' ', equals + 1);
        // A line with nothing after the equals sign gives an empty name and is no error here.
        face = name == std::string::npos ? std::string() : line.substr(name);
    }
    return true;
}

ITextureInfo* TextureHandlerCube::getInfo(io::IStream* stream) {
    clearRefusal();
    Faces faces;
    ITextureLoadContext* context = loadContext();
    if (!context)
        return nullptr;
    if (!readFaces(stream, faces)) {
        refuse("it is not \"[CubeMap]\" and six lines \"<face>= <texture>\"");
        return nullptr;
    }
    // Keeps the description alive until its numbers have been copied into the cube's.
    SmartPtr<ITextureInfo> first;
    first.reset(context->describe(faces[0]));
    auto* flat = first ? static_cast<ITexture2DInfo*>(first->queryInterface(IID_ITexture2DInfo)) : nullptr;
    if (!flat) {
        refuse("its first face " + faces[0] + " gives no 2D texture");
        return nullptr;
    }
    return new TextureCubeInfo(flat->getFormat(), flat->getNumMipmaps(), flat->getWidth());
}

bool TextureHandlerCube::load(io::IStream* stream, ITexture* texture) {
    clearRefusal();
    auto* cube = texture ? static_cast<ITextureCube*>(texture->queryInterface(IID_ITextureCube)) : nullptr;
    Faces faces;
    if (!cube || !textureManager)
        return false;
    if (!readFaces(stream, faces))
        return refuse("it is not \"[CubeMap]\" and six lines \"<face>= <texture>\"");
    for (unsigned int i = 0; i < 6; ++i) {
        ITexture2D* face = cube->getFace(CubeMapFace(i));
        if (!face)
            return false;
        // The first failure ends the loading; faces already loaded keep their new texels.
        if (!textureManager->load(faces[i], face))
            return refuse("its face " + std::to_string(i) + ", " + faces[i] + ", did not load into it");
    }
    return true;
}

}  // namespace quor::tal2::rend
