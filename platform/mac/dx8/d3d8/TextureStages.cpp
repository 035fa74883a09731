// The stages' values and textures, and their texture coordinates.
#include "platform/mac/dx8/d3d8/TextureStages.h"

#include "platform/mac/dx8/d3d8/FvfLayout.h"
#include "platform/mac/dx8/d3d8/TextureMatrix.h"
#include "platform/mac/dx8/d3d8/TextureUnits.h"

namespace dx8 {

TextureStages::TextureStages(tarvos::host::gl::GlApi& api, TextureUnits& units, const DeviceFeatures& features,
    const RenderStates& states)
    : mGl(api), mUnits(units), mFeatures(features), mStates(states) {
    // The unit count is still 0 here, so until setUnitCount is called SetTexture and
    // SetTextureStageState refuse every stage.
    reset();
}

void TextureStages::reset() {
    for (int stage = 0; stage < kStages; ++stage) {
        mValues[stage] = defaultStageValues(stage);
        mSource[stage] = stage;
    }
    mTextures.fill(nullptr);
    mStageTextures.fill(nullptr);
    // Marks every stage as needing a sync. mCache is kept, because it mirrors what the OpenGL
    // units hold and nothing has been sent to them here.
    mSynced = {};
}

bool TextureStages::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
    if (stage >= static_cast<DWORD>(mUnitCount))
        return false;
    // A type outside the table is dropped, yet the result is still true: it reports on the stage,
    // not the type.
    if (type < kValues)
        mValues[stage][type] = value;
    return true;
}

HRESULT TextureStages::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) const {
    if (stage >= static_cast<DWORD>(mUnitCount) || !value)
        return D3DERR_INVALIDCALL;
    // For a type outside the table the caller's value stays unwritten, with D3D_OK.
    if (type < kValues)
        *value = mValues[stage][type];
    return D3D_OK;
}

HRESULT TextureStages::SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) {
    if (stage >= static_cast<DWORD>(mUnitCount))
        return D3DERR_INVALIDCALL;
    // Only the emulation's textures can be drawn with; no reference is taken (the texture's destructor
    // clears the stages holding it).
    auto* stageTexture = dynamic_cast<StageTexture*>(texture);
    // Both arrays change together, and a texture of a foreign class is stored as null in each.
    // Clearing a stage sends nothing to OpenGL here.
    mTextures[stage] = stageTexture ? texture : nullptr;
    mStageTextures[stage] = stageTexture;
    if (stageTexture) {
        mUnits.MacSelectTextureUnit(static_cast<int>(stage));
        stageTexture->Bind();
    }
    return D3D_OK;
}

HRESULT TextureStages::GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) const {
    // The limit is the full stage count, not the unit count: a stage without a unit reads as null
    // rather than failing.
    if (stage >= kStages || !texture)
        return D3DERR_INVALIDCALL;
    *texture = mTextures[stage];
    return D3D_OK;
}

// Called from the texture's destructor, so the pointer is only compared, never followed.
void TextureStages::forgetTexture(const IDirect3DBaseTexture8* texture) {
    for (int stage = 0; stage < kStages; ++stage)
        if (mTextures[stage] == texture) {
            mTextures[stage] = nullptr;
            mStageTextures[stage] = nullptr;
        }
    // A texture made later at the same address is another.
    for (StageSynced& synced : mSynced)
        if (synced.texture == texture)
            synced.valid = false;
}

void TextureStages::followCoordinateSizes(const FvfLayout& layout) {
    for (int stage = 0; stage < mUnitCount; ++stage) {
        const int set = mSource[stage];
        // A stage whose coordinate set is missing from the vertex format counts as having two
        // components.
        const int size = set < FvfLayout::kSets && layout.texOffset[set] >= 0 ? layout.texSize[set] : 2;
        const bool generated = (mValues[stage][D3DTSS_TEXCOORDINDEX] & 0xFFFF0000) != 0;
        // Generated coordinates are skipped because their matrix is built for three inputs
        // whatever the vertices carry.
        if (size == mInputs[stage] || generated)
            continue;
        mInputs[stage] = size;
        // The padding depends on the component count, so the last matrix given is loaded again.
        // With flags of 0 the count does not affect the matrix, and no reload is needed.
        if (mValues[stage][D3DTSS_TEXTURETRANSFORMFLAGS])
            HandleTextureTransform(stage, mMatrix[stage]);
    }
}

bool TextureStages::generatesCoordinates() const {
    for (int stage = 0; stage < mUnitCount; ++stage)
        if (mValues[stage][D3DTSS_TEXCOORDINDEX] & 0xFFFF0000)
            return true;
    return false;
}

void TextureStages::HandleTextureTransform(int stage, const D3DMATRIX& textureMatrix) {
    // The TexGen and matrix calls below act on the active unit, so it is selected before any of
    // them.
    mUnits.MacSelectTextureUnit(stage);
    const DWORD index = mValues[stage][D3DTSS_TEXCOORDINDEX];
    GLint mode = 0;
    switch (index & 0xFFFF0000) {
    case D3DTSS_TCI_CAMERASPACENORMAL:
        mode = GL_NORMAL_MAP;
        break;
    case D3DTSS_TCI_CAMERASPACEPOSITION:
        mode = GL_EYE_LINEAR;
        break;
    case D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR:
        mode = GL_REFLECTION_MAP;
        break;
    default:
        break;
    }
    // The high half of the index picks generation, the low half a coordinate set: 1 reads set 1,
    // while D3DTSS_TCI_CAMERASPACEPOSITION | 1 generates, and the stage then names itself as
    // source.
    mSource[stage] = mode ? stage : static_cast<int>(index & 0xFFFF);
    GLStageState& cache = mCache[stage];
    static constexpr GLenum kCoordinates[4] = {GL_S, GL_T, GL_R, GL_Q};
    static constexpr GLenum kGenerate[4] = {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q};
    for (int c = 0; c < 3; ++c) {
        // The cached mode survives generation being switched off, so returning to the same mode
        // only needs the enable.
        if (mode && cache.genMode[c] != mode) {
            mGl.TexGeni(kCoordinates[c], GL_TEXTURE_GEN_MODE, mode);
            cache.genMode[c] = mode;
        }
        MacSetEnabled(stage, kGenerate[c], mode != 0);
    }
    // Q has no normal or reflection form.
    if (mode == GL_EYE_LINEAR && cache.genMode[3] != mode) {
        mGl.TexGeni(GL_Q, GL_TEXTURE_GEN_MODE, mode);
        cache.genMode[3] = mode;
    }
    // Q is not generated, so it keeps the current coordinate's value, normally 1, which carries
    // the matrix's translation row.
    MacSetEnabled(stage, GL_TEXTURE_GEN_Q, false);
    // Kept for followCoordinateSizes, which builds the OpenGL matrix again when the component
    // count changes.
    mMatrix[stage] = textureMatrix;
    // The matrix mode is not restored: it is left at GL_TEXTURE, or at GL_MODELVIEW after
    // eye-linear generation, so later matrix calls must set their own.
    mGl.MatrixMode(GL_TEXTURE);
    const std::array<float, 16> loaded = glTextureMatrix(textureMatrix, mValues[stage][D3DTSS_TEXTURETRANSFORMFLAGS],
        mode ? 3 : mInputs[stage], mode != 0);
    mGl.LoadMatrixf(loaded.data());
    if (mode == GL_EYE_LINEAR) {
        // Eye planes are taken under the modelview: identity keeps them in eye space.
        mGl.MatrixMode(GL_MODELVIEW);
        // The push and pop bring back the modelview that was loaded before.
        mGl.PushMatrix();
        mGl.LoadIdentity();
        for (int c = 0; c < 4; ++c) {
            float plane[4] = {};
            // Each plane is a unit vector, so coordinate c comes out as eye-space component c: S
            // is x, T is y, R is z.
            plane[c] = 1.0f;
            mGl.TexGenfv(kCoordinates[c], GL_EYE_PLANE, plane);
        }
        mGl.PopMatrix();
    }
}

}  // namespace dx8
