// The camera shake of a cursor: its state's shake phases faded in and out and turned into a matrix.
#include "anim/machine/AnimationStateMachine.h"
#include "anim/machine/AnimationStateMachineInstance.h"
#include "core/MathScalar.h"

#include <cmath>

namespace quor::anim {

namespace {

using tal2::Mat4;
using tal2::Vec4;

// The wave's value at the time, scaled by k; 0 for a wave without amplitude. The phase is taken modulo
// a full turn, so a long shake keeps oscillating.
float wave(const AnimationState::ShakeWave& w, float k, float time) {
    if (w.mAmplitude == 0.0f)
        return 0.0f;
    const double phase = std::fmod(static_cast<double>(time) * w.mFrequency, 6.283185307179586);
    return k * w.mAmplitude * static_cast<float>(std::sin(phase));
}

// m = m x R for the rotation by the angle (degrees) about axis 0 (x), 1 (y) or 2 (z).
void turn(Mat4& m, int axis, float degrees) {
    const float radians = tal2::clampAngle(tal2::degToRad(degrees));
    float s = 0, c = 1;
    tal2::sincos(radians, s, c);
    Mat4 r;
    r.setIdentity();
    if (axis == 0) {
        r[1] = Vec4(0, c, s, 0);
        r[2] = Vec4(0, -s, c, 0);
    } else if (axis == 1) {
        r[0] = Vec4(c, 0, -s, 0);
        r[2] = Vec4(s, 0, c, 0);
    } else {
        r[0] = Vec4(c, -s, 0, 0);
        r[1] = Vec4(s, c, 0, 0);
    }
    m.mult(m, r);
}

}  // namespace

bool AnimationStateMachineInstance::getCameraShakeTransform(Mat4& m, float dt, float intensity) {
    m.setIdentity();
    AnimationState* state = currentState();
    // A shake cursor in state 0 shakes nothing.
    if (!state || mCurrentState == 0 || mShakePhase == -1)
        return false;
    static const AnimationState::CameraShake kOff;
    const AnimationState::CameraShake& shake =
        mShakePhase >= 0 && mShakePhase < 2 ? state->getCameraShake(mShakePhase) : kOff;
    if (!shake.mEnabled) {
        mShakeTime = 0.0f;
        mShakeTimeLeft = -20.0f;
        mShakePhase = -1;
        if (state->getAnimationCount() == 0 && state->getTransitions().empty() && state->getReturnToState() == -1 &&
            !state->getTransitionItem())
            reset(0);
        return false;
    }
    if (shake.mTimeToShake > 0.0f && mShakeTimeLeft < -10.0f)
        mShakeTimeLeft = shake.mTimeToShake;
    mShakeTime += dt;
    mShakeTimeLeft -= dt;
    if (shake.mTimeToShake > 0.0f && mShakeTimeLeft <= 0.0f) {
        reset(0);
        return false;
    }

    if (mShakeFadingIn) {
        mShakeFade = shake.mFadeIn > 0.0f ? mShakeFade + shake.mFadeIn * dt : 1.0f;
        if (mShakeFade >= 1.0f) {
            mShakeFade = 1.0f;
            mShakeFadingIn = false;
        }
    } else if (shake.mFadeOut > 0.0f) {
        mShakeFade -= shake.mFadeOut * dt;
        if (mShakeFade < 0.001f) {
            mShakeFade = 0.0f;
            ++mShakePhase;
            mShakeFadingIn = true;
        }
    }
    if (mShakeFade < shake.mMinFactor)
        mShakeFade = shake.mMinFactor;

    const float k = intensity * mShakeFade;
    const AnimationState::ShakeWave* turns[3] = {&shake.mPitch, &shake.mYaw, &shake.mRoll};
    for (int axis = 0; axis < 3; ++axis)
        if (turns[axis]->mAmplitude != 0.0f)
            turn(m, axis, wave(*turns[axis], k, mShakeTime));
    m(3, 0) += wave(shake.mLeftRight, k, mShakeTime);
    m(3, 1) += wave(shake.mUpDown, k, mShakeTime);
    m(3, 2) += wave(shake.mInOut, k, mShakeTime);
    return true;
}

}  // namespace quor::anim
