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

// The front buffer's pixels in a memory texture; null when the device gives none.
SmartPtr<rend::MemTexture2D> readFrontBuffer(IDirect3DDevice8& device) {
    DeviceHeld<IDirect3DSurface8> back;
    D3DSURFACE_DESC size{};
    if (device.GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &back.object) != D3D_OK || !back.object ||
        back.object->GetDesc(&size) != D3D_OK)
        return {};
    DeviceHeld<IDirect3DSurface8> image;
    D3DLOCKED_RECT locked{};
    if (device.CreateImageSurface(size.Width, size.Height, D3DFMT_A8R8G8B8, &image.object) != D3D_OK ||
        device.GetFrontBuffer(image.object) != D3D_OK || image.object->LockRect(&locked, nullptr, 0) != D3D_OK)
        return {};
    SmartPtr<rend::MemTexture2D> texture(new rend::MemTexture2D());
    rend::TEX2DDATA texels{};
    if (texture->create(size.Width, size.Height, 1, rend::TF_ARGB_8888) &&
        texture->lock(nullptr, rend::TF_ARGB_8888, 0, texels, rend::TLM_READWRITE)) {
        // The emulated surface holds red, green, blue, alpha bytes.
        for (unsigned int y = 0; y < size.Height; ++y) {
            const auto* from = static_cast<const unsigned char*>(locked.pBits) + std::ptrdiff_t(y) * locked.Pitch;
            auto* to = static_cast<unsigned char*>(texels.bits) + std::ptrdiff_t(y) * texels.pitch;
            for (unsigned int x = 0; x < size.Width; ++x, from += 4, to += 4)
                rend::texels::store32(to, rend::Color32(from[0], from[1], from[2], 255).argb());
        }
        texture->unlock(0);
    } else {
        texture.reset();
    }
    image.object->UnlockRect();
    return texture;
}

}  // namespace

bool writeFrontBufferTga(const std::string& path, std::string& why) {
    IDirect3DDevice8* device = rendererDevice();
    SmartPtr<rend::MemTexture2D> picture = device ? readFrontBuffer(*device) : SmartPtr<rend::MemTexture2D>();
    if (!picture) {
        why = path + ": no screenshot, the renderer's device gives no front buffer";
        return false;
    }
    SmartPtr<io::MemStream> bytes(new io::MemStream());
    SmartPtr<rend::TextureHandlerTarga> writer(new rend::TextureHandlerTarga());
    if (!writer->save(static_cast<io::IMemStream*>(bytes.get()), picture.get()) ||
        !io::writeHostFile(path, std::string(reinterpret_cast<const char*>(bytes->getPtr()), bytes->getSize()),
            false)) {
        why = path + ": the screenshot cannot be written";
        return false;
    }
    return true;
}

}  // namespace quor::gw
