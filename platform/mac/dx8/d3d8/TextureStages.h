#pragma once
// The eight Direct3D texture stages: their values and textures, and SyncGLState, which makes the OpenGL
// texture units match them before a draw, sending only what differs from each unit's cache.
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/DeviceRules.h"
#include "platform/mac/dx8/d3d8/GLStageState.h"
#include "platform/mac/dx8/d3d8/StageTexture.h"

#include <array>

namespace dx8 {

struct DeviceFeatures;
struct FvfLayout;
class RenderStates;
class TextureUnits;

// Whether OpenGL's combiners do the colour operation; the device's caps claim these and no others.
bool textureOperationBuilt(DWORD op);

// A stage's colour or alpha operation and its two arguments.
struct StageOperation {
    DWORD op, arg1, arg2;
};
// What a stage computes: without a texture (and no pixel program), an operation that reads the texture as an
// argument leaves the other argument, as Direct3D passes the diffuse colour through such a stage.
StageOperation effectiveOperation(const StageValues& values, bool alpha, bool textured);

class TextureStages {
public:
    static constexpr int kStages = dx8::kStages;
    static constexpr int kValues = kStageValues;

    TextureStages(tarvos::host::gl::GlApi& api, TextureUnits& units, const DeviceFeatures& features,
        const RenderStates& states);

    // The stages OpenGL has units for (at most 8), known once the context is made.
    void setUnitCount(int units) { mUnitCount = units; }
    // Direct3D's stage defaults and no textures; the units follow at the next sync and texture transform.
    void reset();
    // Stage values and textures; true (stored) for a stage OpenGL has.
    bool SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value);
    HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) const;
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture8* texture);
    HRESULT GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) const;
    // A texture going away leaves no stage holding it.
    void forgetTexture(const IDirect3DBaseTexture8* texture);

    // A stage with a texture stays enabled for a current pixel program.
    void SyncGLState(bool pixelProgram = false);
    // Coordinate generation, coordinate source and texture matrix of a stage, from its values.
    void HandleTextureTransform(int stage, const D3DMATRIX& textureMatrix);
    // The components of each stage's coordinates in the vertex format drawn, which its texture matrix pads.
    void followCoordinateSizes(const FvfLayout& layout);

    DWORD value(int stage, D3DTEXTURESTAGESTATETYPE type) const { return mValues[stage][type]; }
    int coordinateSource(int stage) const { return mSource[stage]; }
    bool stageEnabled(int stage) const { return mEnabled[stage]; }
    // Whether a stage OpenGL has generates its coordinates (D3DTSS_TCI_*).
    bool generatesCoordinates() const;

private:
    void syncStage(int stage);
    void switchUnitOff(int stage);
    void syncTexture(int stage, StageTexture& texture);
    void syncOperation(int stage, bool alpha, bool textured);
    // Each sends to its stage's unit, making it the active one only when something differs from the cache.
    void MacSetEnabled(int stage, GLenum capability, bool on);
    void MacSetCombine(bool alpha, int stage, const GLCombine& wanted);
    void MacSetConstColor(int stage, DWORD colour);
    void setEnvMode(int stage, GLint mode);
    void setParameter(int stage, GLenum target, GLenum name, GLTexState& state, GLint GLTexState::*field, GLint wanted);
    tarvos::host::gl::GlApi& unitGl(int stage);

    tarvos::host::gl::GlApi& mGl;
    TextureUnits& mUnits;
    const DeviceFeatures& mFeatures;
    const RenderStates& mStates;
    int mUnitCount = 0;
    std::array<StageValues, kStages> mValues{};
    std::array<IDirect3DBaseTexture8*, kStages> mTextures{};
    // The same textures as the emulation's, found once when set rather than at every sync.
    std::array<StageTexture*, kStages> mStageTextures{};
    std::array<GLStageState, kStages> mCache{};
    // What each enabled stage was last synced from: while all of it holds, the stage's unit is as it left it
    // and its sync is skipped.
    struct StageSynced {
        bool valid = false;
        StageValues values{};
        const IDirect3DBaseTexture8* texture = nullptr;
        unsigned textureChanges = 0;
        bool pixelProgram = false;
        DWORD factor = 0;
    };
    bool unchangedSince(const StageSynced& synced, int stage, bool pixelProgram) const;
    std::array<StageSynced, kStages> mSynced{};
    std::array<bool, kStages> mEnabled{};
    std::array<int, kStages> mSource{};
    std::array<D3DMATRIX, kStages> mMatrix{};
    std::array<int, kStages> mInputs{2, 2, 2, 2, 2, 2, 2, 2};
};

}  // namespace dx8
