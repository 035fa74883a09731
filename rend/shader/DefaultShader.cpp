/*
 * Draws with one small texture that is made on the first load and rewritten in place by later
 * ones, so a new colour reaches whoever already holds the shader. A pass pushes the render states
 * before changing them and endPass pops them, so the two must be paired. Without a renderer or a
 * lockable texture the load reports false.
 */
#include "rend/shader/DefaultShader.h"

#include "platform/mac/D3D8Constants.h"
#include "platform/mac/D3D8Types.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture2D.h"

#include <cstdint>
#include <cstring>

namespace quor::tal2::rend {

namespace {

// The grid leaves every third row and column black; elsewhere byte 1 grows with x and byte 2 with
// y, at most 2 * 127 = 254. Texel (4, 5) becomes 0, 8, 10.
void fillTexels(unsigned char* bits, int pitch, const Color32* color) {
    for (int y = 0; y < DefaultShader::kTextureSize; ++y) {
        // Rows are stepped by the locked pitch, which may exceed 128 * 3 = 384 bytes.
        unsigned char* row = bits + static_cast<std::ptrdiff_t>(y) * pitch;
        std::memset(row, 0, DefaultShader::kTextureSize * 3);
        for (int x = 0; x < DefaultShader::kTextureSize; ++x) {
            unsigned char* texel = row + x * 3;
            if (color) {
                texel[0] = color->red;
                texel[1] = color->green;
                texel[2] = color->blue;
            } else if (x % 3 != 0 && y % 3 != 0) {
                texel[1] = static_cast<unsigned char>(2 * x);
                texel[2] = static_cast<unsigned char>(2 * y);
            }
        }
    }
}

}  // namespace

DefaultShader::~DefaultShader() = default;

bool DefaultShader::beginPass(int) {
    if (!renderStates)
        return false;
    renderStates->push();
    renderStates->setPixelShader(nullptr);
    renderStates->setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    renderStates->setTexture(0, mTexture.get());
    // SELECTARG1 passes the texture colour through unchanged, so vertex colours play no part.
    renderStates->setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    renderStates->setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    renderStates->setTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TEXTURE);
    return true;
}

void DefaultShader::endPass(int) {
    if (renderStates)
        renderStates->pop();
}

bool DefaultShader::load(const Color32* color) {
    if (!mTexture && renderer)
        mTexture = SmartPtr<ITexture2D>(
            renderer->createTexture2D(kTextureSize, kTextureSize, 1, TF_RGB_888, 0, std::string(), nullptr));
    if (!mTexture)
        return false;
    TEX2DDATA data;
    if (!mTexture->lock(nullptr, TF_RGB_888, 0, data, TLM_READWRITE) || !data.bits)
        return false;
    fillTexels(static_cast<unsigned char*>(data.bits), data.pitch, color);
    mTexture->unlock(0);
    return true;
}

}  // namespace quor::tal2::rend
