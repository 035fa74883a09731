#include "game/view/FrontBufferShot.h"

#include "core/SmartPtr.h"
#include "io/file/HostFiles.h"
#include "io/file/MemStream.h"
#include "io/file/StreamHelpers.h"
#include "platform/mac/CpuFeatures.h"
#include "platform/mac/D3D8.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderer.h"
#include "rend/texture/TextureHandlerTarga.h"

#include <algorithm>
#include <cstring>
#if defined(TARVOS_CPU_FEATURES)
#include <tmmintrin.h>
#endif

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

// Red, green, blue, alpha bytes as one opaque ARGB word.
std::uint32_t opaqueArgb(const unsigned char* texel) {
    return 0xFF000000u | std::uint32_t(texel[0]) << 16 | std::uint32_t(texel[1]) << 8 | std::uint32_t(texel[2]);
}

#if defined(TARVOS_CPU_FEATURES)
// Four texels a step by one byte shuffle (red and blue change places in each word) and one or (alpha). The
// texels the steps leave go one by one.
__attribute__((target("ssse3"))) std::size_t opaqueArgbShuffled(const unsigned char* __restrict from,
    std::uint32_t* __restrict to, std::size_t count) {
    const __m128i order = _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
    std::size_t x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 4 * x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_or_si128(_mm_shuffle_epi8(in, order), alpha));
    }
    return x;
}
#endif

// A row of red, green, blue, alpha bytes as opaque ARGB words; the two rows apart from each other.
void opaqueArgbRow(const unsigned char* __restrict from, std::uint32_t* __restrict to, std::size_t count) {
    std::size_t x = 0;
#if defined(TARVOS_CPU_FEATURES)
    if (tarvos::hasByteShuffles())
        x = opaqueArgbShuffled(from, to, count);
#endif
    for (; x < count; ++x)
        to[x] = opaqueArgb(from + 4 * x);
}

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
    const std::size_t columns = static_cast<std::size_t>(picture.width);
    for (int y = 0; y < picture.height; ++y)
        opaqueArgbRow(static_cast<const unsigned char*>(locked.pBits) + std::ptrdiff_t(y) * locked.Pitch,
            picture.argb.data() + static_cast<std::size_t>(y) * columns, columns);
    image.object->UnlockRect();
    return true;
}

bool encodeTgaPicture(const PSL::PicImage& picture, std::string& bytes) {
    const auto width = static_cast<std::size_t>(picture.width);
    const auto height = static_cast<std::size_t>(picture.height);
    if (picture.width <= 0 || picture.height <= 0 || picture.width > 0xFFFF || picture.height > 0xFFFF ||
        picture.argb.size() < width * height)
        return false;
    // The texture writer's header, then the rows straight from the picture (bottom row first, blue, green, red,
    // alpha bytes), not through a texture and a stream: three passes over the picture fewer.
    SmartPtr<io::MemStream> stream(new io::MemStream());
    const auto header = rend::TextureHandlerTarga::savedHeader(
        static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), 4, false);
    if (!rend::TextureHandlerTarga::saveHeader(static_cast<io::IMemStream*>(stream.get()), header))
        return false;
    const std::size_t headerBytes = stream->getSize();
    bytes.resize(headerBytes + width * height * 4);
    std::memcpy(bytes.data(), stream->getPtr(), headerBytes);
    auto* to = reinterpret_cast<unsigned char*>(bytes.data()) + headerBytes;
    // A little-endian 0xAARRGGBB word is the file's blue, green, red, alpha.
    for (std::size_t row = height; row-- > 0; to += width * 4)
        io::encodeLE32(picture.argb.data() + row * width, width, to);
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
