#pragma once
// A 3D sample buffer: mono samples only (a 3D voice is mono). Its 3D settings go to the device buffer's 3D
// view deferred, and take effect when the listener commits them.
#include "sound/tarn/IBuffer3dData.h"
#include "sound/tarn/pc/BufferData.h"

class IDirectSound3DBuffer;

namespace quor::tarn::pc {

class Buffer3dData final : public IBuffer3dData, public BufferData {
public:
    void setPosition(Vec3 position) override { setVector(mPosition, position, kChangePosition); }
    void setVelocity(Vec3 velocity) override { setVector(mVelocity, velocity, kChangeVelocity); }
    Vec3 getPosition() override { return mPosition; }
    Vec3 getVelocity() override { return mVelocity; }
    void setMaxDistance(float distance) override { setValue(mMaxDistance, distance, kChangeMaxDistance); }
    float getMaxDistance() override { return mMaxDistance; }
    void setMinDistance(float distance) override { setValue(mMinDistance, distance, kChangeMinDistance); }
    float getMinDistance() override { return mMinDistance; }
    void setSoundConeAngles(unsigned int inside, unsigned int outside) override;
    bool getSoundConeAngles(unsigned int* inside, unsigned int* outside) override;
    void setSoundConeOrientation(Vec3 orientation) override {
        setVector(mConeOrientation, orientation, kChangeConeOrientation);
    }
    Vec3 getSoundConeOrientation() override { return mConeOrientation; }
    void setSoundConeOutsideVolume(float volume) override;
    float getSoundConeOutsideVolume() override { return mConeOutsideVolume; }
    void initSettings() override;

private:
    void applyOwnSettings() override;
    bool accepts(const LoadedSampleData& sample) override;
    void setVector(Vec3& stored, const Vec3& value, int change);
    void setValue(float& stored, float value, int change);
    // The 3D settings read from the view and set where they differ.
    void initView(IDirectSound3DBuffer& view);

    Vec3 mPosition{0, 0, 0};
    Vec3 mVelocity{0, 0, 0};
    float mMaxDistance = 60.0f;
    float mMinDistance = 10.0f;
    unsigned int mConeInside = 0;
    unsigned int mConeOutside = 0;
    Vec3 mConeOrientation{0.1f, 0, 0};
    // No attenuation outside the cone until set.
    float mConeOutsideVolume = 1.0f;
};

}  // namespace quor::tarn::pc
