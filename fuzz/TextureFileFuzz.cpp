// Texture files from any bytes, read as the texture manager reads them: the first byte picks the reader
// (DDS, TGA, BMP, RTX, cube map), the rest is the file. Whatever the reader describes is made small enough
// to fit and loaded; nothing is read past the file or written past the texture.
#include "fuzz/FuzzSupport.h"
#include "io/file/MemStream.h"
#include "rend/api/TextureInfo.h"
#include "rend/texture/MemTexture3D.h"
#include "rend/texture/TextureHandlerBMP.h"
#include "rend/texture/TextureHandlerCube.h"
#include "rend/texture/TextureHandlerDDS.h"
#include "rend/texture/TextureHandlerRTX.h"
#include "rend/texture/TextureHandlerTarga.h"
#include "tests/fakes/FakeRenderer.h"

#include <cstddef>
#include <cstdint>

using namespace quor::tal2;
using namespace quor::tal2::rend;

namespace {

SmartPtr<io::IMemStream> fileOf(const std::uint8_t* data, std::size_t size) {
    SmartPtr<io::IMemStream> stream;
    stream.reset(static_cast<io::IMemStream*>(new io::MemStream()));
    stream->write(data, unsigned(size));
    stream->seek(io::SEEK_ORIGIN_BEGIN, 0);
    return stream;
}

IStreamTextureHandler* reader(std::uint8_t choice) {
    switch (choice % 5) {
    case 0:
        return new TextureHandlerDDS();
    case 1:
        return new TextureHandlerTarga();
    case 2:
        return new TextureHandlerBMP();
    case 3:
        return new TextureHandlerRTX();
    default:
        return new TextureHandlerCube();
    }
}

// A texture of the description, with room for four bytes a texel on every level (the fakes keep level 0 only
// and hand it out for every level); null when the description is too large to make here.
SmartPtr<ITexture> textureFor(ITextureInfo* info) {
    SmartPtr<ITexture> texture;
    if (auto* flat = static_cast<ITexture2DInfo*>(info->queryInterface(IID_ITexture2DInfo))) {
        if (flat->getWidth() == 0 || flat->getHeight() == 0 ||
            std::uint64_t(flat->getWidth()) * flat->getHeight() > 65536)
            return texture;
        auto* made = new tarvos::test::FakeTexture("fuzz", flat->getWidth(), flat->getHeight(), info->getFormat());
        made->level0.assign(std::size_t(flat->getWidth()) * flat->getHeight() * 4 + 16, 0);
        made->levels = 1;
        texture.reset(made);
    } else if (auto* cube = static_cast<ITextureCubeInfo*>(info->queryInterface(IID_ITextureCubeInfo))) {
        if (cube->getEdgeLength() == 0 || cube->getEdgeLength() > 64)
            return texture;
        auto* made = new tarvos::test::FakeTextureCube(cube->getEdgeLength(), info->getFormat());
        made->levels = 1;
        texture.reset(made);
    } else if (auto* volume = static_cast<ITexture3DInfo*>(info->queryInterface(IID_ITexture3DInfo))) {
        const std::uint64_t texels = std::uint64_t(volume->getWidth()) * volume->getHeight() * volume->getDepth();
        if (texels == 0 || texels > 65536)
            return texture;
        // One level: a memory texture's lower levels may hold no bytes where a side halves to 0.
        auto* made = new MemTexture3D();
        made->create(volume->getWidth(), volume->getHeight(), volume->getDepth(), 1, info->getFormat());
        texture.reset(made);
    }
    return texture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    SmartPtr<IStreamTextureHandler> handler;
    handler.reset(reader(data[0]));
    SmartPtr<ITextureInfo> info;
    info.reset(handler->getInfo(fileOf(data + 1, size - 1)));
    if (!info)
        return 0;
    SmartPtr<ITexture> texture = textureFor(info.get());
    if (texture)
        handler->load(fileOf(data + 1, size - 1), texture.get());
    return 0;
}
