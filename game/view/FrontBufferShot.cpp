#include "game/view/FrontBufferShot.h"

#include "core/SmartPtr.h"
#include "io/file/HostFiles.h"
#include "io/file/MemStream.h"
#include "platform/mac/D3D8.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderer.h"
#include "rend/texture/MemTexture2D.h"
#include "rend/texture/TextureHandlerTarga.h"
#include "rend/texture/Texels.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Releases a device object when it goes.
template <class T>
struct DeviceHeld {
    T* object = nullptr;
    ~DeviceHeld() {
        if (object)
            object->Release();
    }
};

IDirect3DDevice8* rendererDevice() {
    auto* impl = rend::renderer
                     ? static_cast<rend::IDX8RendererImpl*>(rend::renderer->queryInterface(rend::IID_IDX8RendererImpl))
                     : nullptr;
    return impl ? impl->getDX8Device() : nullptr;
}

}  // namespace

bool readFrontBufferPicture(int width, int height, PSL::PicImage& picture) {
    IDirect3DDevice8* device = rendererDevice();
    return device && readFrontBufferPicture(*device, width, height, picture);
}

bool readFrontBufferPicture(IDirect3DDevice8& device, int width, int height, PSL::PicImage& picture) {
    DeviceHeld<IDirect3DSurface8> back;
    D3DSURFACE_DESC size{};
    if (device.GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &back.object) != D3D_OK || !back.object ||
        back.object->GetDesc(&size) != D3D_OK)
        return false;
    DeviceHeld<IDirect3DSurface8> image;
    D3DLOCKED_RECT locked{};
    if (device.CreateImageSurface(size.Width, size.Height, D3DFMT_A8R8G8B8, &image.object) != D3D_OK ||
        device.GetFrontBuffer(image.object) != D3D_OK || image.object->LockRect(&locked, nullptr, 0) != D3D_OK)
        return false;
    const int full = width > 0 && height > 0 ? 0 : 1;
    picture.width = full ? static_cast<int>(size.Width) : std::min(width, static_cast<int>(size.Width));
    picture.height = full ? static_cast<int>(size.Height) : std::min(height, static_cast<int>(size.Height));
    picture.argb.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    // The emulated surface holds red, green, blue, alpha bytes, its top row first; the picture is opaque.
    for (int y = 0; y < picture.height; ++y) {
        const auto* from = static_cast<const unsigned char*>(locked.pBits) + std::ptrdiff_t(y) * locked.Pitch;
        std::uint32_t* to = &picture.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width)];
        for (int x = 0; x < picture.width; ++x, from += 4)
            to[x] = rend::Color32(from[0], from[1], from[2], 255).argb();
    }
    image.object->UnlockRect();
    return true;
}

bool encodeTgaPicture(const PSL::PicImage& picture, std::string& bytes) {
    SmartPtr<rend::MemTexture2D> texture(new rend::MemTexture2D());
    rend::TEX2DDATA texels{};
    if (!texture->create(static_cast<unsigned int>(picture.width), static_cast<unsigned int>(picture.height), 1,
            rend::TF_ARGB_8888) ||
        !texture->lock(nullptr, rend::TF_ARGB_8888, 0, texels, rend::TLM_READWRITE))
        return false;
    for (int y = 0; y < picture.height; ++y) {
        auto* to = static_cast<unsigned char*>(texels.bits) + std::ptrdiff_t(y) * texels.pitch;
        for (int x = 0; x < picture.width; ++x, to += 4)
            rend::texels::store32(to, picture.argb[static_cast<std::size_t>(y * picture.width + x)]);
    }
    texture->unlock(0);
    SmartPtr<io::MemStream> stream(new io::MemStream());
    SmartPtr<rend::TextureHandlerTarga> writer(new rend::TextureHandlerTarga());
    if (!writer->save(static_cast<io::IMemStream*>(stream.get()), texture.get()))
        return false;
    bytes.assign(reinterpret_cast<const char*>(stream->getPtr()), stream->getSize());
    return true;
}

bool writeFrontBufferTga(const std::string& path, std::string& why) {
    PSL::PicImage picture;
    if (!readFrontBufferPicture(0, 0, picture)) {
        why = path + ": no screenshot, the renderer's device gives no front buffer";
        return false;
    }
    std::string bytes;
    if (!encodeTgaPicture(picture, bytes) || !io::writeHostFile(path, bytes, false)) {
        why = path + ": the screenshot cannot be written";
        return false;
    }
    return true;
}

}  // namespace quor::gw
