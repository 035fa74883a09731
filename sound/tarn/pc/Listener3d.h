#pragma once
// The device's 3D listener, over the listener interface of its driver's primary buffer. Every setting goes to
// the device deferred; update commits them, the sample buffers' 3D settings with them. It does not outlive its
// driver.
#include "platform/mac/DSound.h"
#include "sound/api/IListener3d.h"

namespace quor::tarn::pc {

class Driver;

class Listener3d final : public IListener3d {
public:
    explicit Listener3d(const Driver& driver) : mDriver(driver) {}
    // Gives back the device's listener.
    ~Listener3d() override;
    Listener3d(const Listener3d&) = delete;
    Listener3d& operator=(const Listener3d&) = delete;

    bool initialize() override;
    void setDopplerFactor(float factor) override;
    void setDistanceFactor(float factor) override;
    void setRollOffFactor(float factor) override;
    void setOrientation(const Vec3& front, const Vec3& top) override;
    void setPosition(const Vec3& position) override;
    void setVelocity(const Vec3& velocity) override;
    float getDopplerFactor() override { return mDopplerFactor; }
    float getDistanceFactor() override { return mDistanceFactor; }
    float getRollOffFactor() override { return mRollOffFactor; }
    void getOrientation(Vec3& front, Vec3& top) override {
        front = mFront;
        top = mTop;
    }
    Vec3 getPosition() override { return mPosition; }
    Vec3 getVelocity() override { return mVelocity; }
    void update() override;

private:
    const Driver& mDriver;
    // The device's listener, with the reference the primary buffer handed out.
    IDirectSound3DListener* mListener = nullptr;
    float mDopplerFactor = 0.0f;
    float mDistanceFactor = 1.0f;
    float mRollOffFactor = 1.0f;
    Vec3 mPosition{0, 0, 0};
    Vec3 mVelocity{0, 0, 0};
    Vec3 mFront{0, 0, 0};
    Vec3 mTop{0, 0, 0};
};

}  // namespace quor::tarn::pc
