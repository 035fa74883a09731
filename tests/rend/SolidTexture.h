#pragma once
// A 4 x 4 device texture of one colour on the headless renderer, written through its lock; null when the
// renderer makes none or it will not lock.
#include "core/SmartPtr.h"
#include "rend/api/Color32.h"
#include "rend/api/ITexture2D.h"
#include "tests/support/HeadlessRenderer.h"

#include <cstring>

namespace tarvos::test {

inline quor::tal2::SmartPtr<quor::tal2::rend::ITexture2D> solidTexture(HeadlessRenderer& headless,
    quor::tal2::rend::Color32 colour, unsigned int flags = 0) {
    using namespace quor::tal2::rend;
    quor::tal2::SmartPtr<ITexture2D> texture(
        headless.renderer().createTexture2D(4, 4, 1, TF_ARGB_8888, flags, "", nullptr));
    TEX2DDATA data;
    if (!texture || !texture->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READWRITE))
        return {};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // ARGB 8888 texels lie as the bytes blue, green, red, alpha.
            const unsigned char texel[4] = {colour.blue, colour.green, colour.red, colour.alpha};
            std::memcpy(static_cast<unsigned char*>(data.bits) + y * data.pitch + x * 4, texel, 4);
        }
    texture->unlock(0);
    return texture;
}

}  // namespace tarvos::test
