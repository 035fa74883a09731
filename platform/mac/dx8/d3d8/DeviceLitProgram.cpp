// A lit draw goes through the generated lighting program where OpenGL's fixed function would light it otherwise
// than Direct3D: a light with a range or a spot light on, or a world and view without an inverse. Stages that
// generate coordinates keep fixed function (the program passes coordinates through their matrices only).
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"

void IDirect3DDevice8_Mac::syncLitProgram(bool lit) {
    mLitProgram = false;
    const dx8::NormalMatrix normals =
        lit ? dx8::normalMatrix(mTransforms.world(), mTransforms.view()) : dx8::NormalMatrix{};
    if (!lit || mStages.generatesCoordinates() || (normals.invertible && !mLights.needsProgram())) {
        mLit.leave();
        return;
    }
    dx8::LitKey key;
    mLights.describe(key);
    key.colourMaterial = mStates.colourMaterialMode(mVertexDiffuse);
    key.localViewer = mStates.value(D3DRS_LOCALVIEWER) != 0;
    key.normalize = mStates.value(D3DRS_NORMALIZENORMALS) != 0;
    key.fogFromCoordinate = mStates.fogFromCoordinate();
    key.units = mTextureUnitCount;
    if (!mLit.use(key))
        return;
    for (int row = 0; row < 3; ++row)
        mLit.setLocal(dx8::kNormalRows + row, normals.rows[row]);
    for (int slot = 0; slot < dx8::kLightsOnAtOnce; ++slot)
        if (key.lights[slot] == dx8::LitKind::Point || key.lights[slot] == dx8::LitKind::Spot) {
            const std::array<dx8::Register, 2> own = mLights.programParameters(slot);
            mLit.setLocal(dx8::lightParameter(slot), own[0]);
            mLit.setLocal(dx8::lightParameter(slot) + 1, own[1]);
        }
    mLitProgram = true;
}
