// The soldier's camera shake: the shake layer's states started by explosions, fire and hits, and the shake
// transformation of the first-person camera, the product of the walking bob and the shake and upper-body
// layers' shakes.
#include "world/game/GameObjectTypes.h"
#include "world/game/soldier/GWSoldier.h"

namespace quor::tal2::world {

namespace {

constexpr int kShakeLayer = 2;

// m = m x the layer's shake, when the layer has one.
void multiplyShake(anim::AnimationStateMachineInstance& layer, Mat4& m, float timeStep) {
    Mat4 shake;
    if (layer.getCameraShakeTransform(shake, timeStep, 1.0f))
        m.mult(m, shake);
}

}  // namespace

void GWSoldier::triggerCameraShake(int trigger, float, float) {
    if (trigger == CstNoShake) {
        mBody.mLayers[kShakeLayer].reset(0);
        return;
    }
    const std::array<int, 4>& states = soldierTemplate()->shakeStates;
    if (trigger >= 0 && trigger < static_cast<int>(states.size()))
        mBody.mLayers[kShakeLayer].setCurrentState(states[trigger]);
}

void GWSoldier::triggerCameraShake(int state) { mBody.mLayers[kShakeLayer].setCurrentState(state); }

void GWSoldier::updateCameraShake(float timeStep) {
    anim::AnimationStateMachineInstance& shakeLayer = mBody.mLayers[kShakeLayer];
    if (getParent()) {
        // No walking bob in a vehicle.
        shakeLayer.getCameraShakeTransform(mView.mCameraShakeTransform, timeStep, 1.0f);
        return;
    }
    if (mBody.mLayers[0].getCameraShakeTransform(mView.mCameraShakeTransform, timeStep,
            GWSoldierTemplate::getCameraShakeFactor()))
        multiplyShake(shakeLayer, mView.mCameraShakeTransform, timeStep);
    else
        shakeLayer.getCameraShakeTransform(mView.mCameraShakeTransform, timeStep, 1.0f);
    multiplyShake(mBody.mLayers[1], mView.mCameraShakeTransform, timeStep);
}

}  // namespace quor::tal2::world
