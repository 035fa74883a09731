/*
 * Keeps the 3D settings of a sample buffer in fields and carries them to the device buffer's 3D
 * view. Setters store a value and record a change only when it differs; applyOwnSettings later
 * sends the recorded changes, while initSettings compares every setting with what the device
 * holds. Both reach the device through a View that lives for one call.
 */
#include "sound/tarn/pc/Buffer3dData.h"

#include "core/Debug.h"
#include "platform/mac/DSound.h"
#include "sound/tarn/pc/DeviceUnits.h"

#include <new>

namespace quor::tarn {

// Null when memory runs out, since the allocation doesn't throw.
IBuffer3dData* IBuffer3dData::create() { return new (std::nothrow) pc::Buffer3dData(); }

}  // namespace quor::tarn

namespace quor::tarn::pc {

using quor::tal2::Debug;

namespace {

// The buffer's 3D view for the calls of one step, released at its end; null without one.
class View {
public:
    explicit View(IDirectSoundBuffer8* buffer) {
        void* view = nullptr;
        // A successful query adds a reference to the interface, which the destructor gives back.
        if (buffer && buffer->QueryInterface(IID_IDirectSound3DBuffer, &view) == DS_OK)
            mView = static_cast<IDirectSound3DBuffer*>(view);
    }
    ~View() {
        if (mView)
            mView->Release();
    }
    // A copy would release the same reference twice.
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    // Null when the query failed, so callers test the view before using it.
    IDirectSound3DBuffer* operator->() const { return mView; }
    explicit operator bool() const { return mView != nullptr; }
    IDirectSound3DBuffer& get() const { return *mView; }

private:
    IDirectSound3DBuffer* mView = nullptr;
};

// An exact comparison, component by component: the smallest difference makes initView send the
// vector again.
bool operator!=(const D3DVECTOR& device, const Vec3& value) {
    return device.x != value.x || device.y != value.y || device.z != value.z;
}

}  // namespace

bool Buffer3dData::accepts(const LoadedSampleData& sample) {
    if (sample.m_channels == 1)
        return true;
    // A 3D voice is mono: two interleaved channels would play at half speed.
    Debug(quor::tal2::DebugType::Warning)
        << "Sound file " << sample.m_name << " is stereo; a 3D sound needs a mono file";
    // The refusal rests on the channel count alone, so a sample with any count other than 1 is
    // turned down.
    return false;
}

// Setting the same position every frame records nothing and so costs no device call.
void Buffer3dData::setVector(Vec3& stored, const Vec3& value, int change) {
    if (stored == value)
        return;
    stored = value;
    addChange(change);
}

void Buffer3dData::setValue(float& stored, float value, int change) {
    if (stored == value)
        return;
    stored = value;
    addChange(change);
}

void Buffer3dData::setSoundConeAngles(unsigned int inside, unsigned int outside) {
    // The two angles form one change because the device takes them in a single call; a new value
    // for either sends both.
    if (inside == mConeInside && outside == mConeOutside)
        return;
    mConeInside = inside;
    mConeOutside = outside;
    addChange(kChangeConeAngles);
}

bool Buffer3dData::getSoundConeAngles(unsigned int* inside, unsigned int* outside) {
    // On false neither output is written. Either pointer may be null when the caller wants just
    // one angle.
    if (!hasSampleBytes())
        return false;
    if (inside)
        *inside = mConeInside;
    if (outside)
        *outside = mConeOutside;
    return true;
}

void Buffer3dData::setSoundConeOutsideVolume(float volume) {
    // Not a number (which passes both limits) is silence, as are the volumes up to 0.
    if (!(volume > 0.0f))
        volume = 0.0f;
    if (volume > 1.0f)
        volume = 1.0f;
    // The limits come before the comparison: with 1 stored, a request for 1.5 becomes 1 and
    // records no change.
    setValue(mConeOutsideVolume, volume, kChangeConeOutsideVolume);
}

void Buffer3dData::applyOwnSettings() {
    // Leaves early so that a buffer with nothing to send doesn't query the device for its view.
    if (pendingChanges().empty())
        return;
    View view(deviceBuffer());
    // Returns before takeChanges, so without a view the changes are not taken.
    if (!view)
        return;
    // The callback returns true for the changes it sends and false for those that aren't 3D
    // settings.
    takeChanges([&](int change) {
        switch (change) {
        case kChangePosition:
            view->SetPosition(mPosition.x, mPosition.y, mPosition.z, DS3D_DEFERRED);
            return true;
        case kChangeVelocity:
            view->SetVelocity(mVelocity.x, mVelocity.y, mVelocity.z, DS3D_DEFERRED);
            return true;
        case kChangeMaxDistance:
            view->SetMaxDistance(mMaxDistance, DS3D_DEFERRED);
            return true;
        case kChangeMinDistance:
            view->SetMinDistance(mMinDistance, DS3D_DEFERRED);
            return true;
        case kChangeConeAngles:
            view->SetConeAngles(mConeInside, mConeOutside, DS3D_DEFERRED);
            return true;
        case kChangeConeOrientation:
            view->SetConeOrientation(mConeOrientation.x, mConeOrientation.y, mConeOrientation.z, DS3D_DEFERRED);
            return true;
        case kChangeConeOutsideVolume:
            // The field holds a linear 0 to 1, while DirectSound takes hundredths of a decibel,
            // hence the conversion.
            view->SetConeOutsideVolume(deviceVolume(mConeOutsideVolume), DS3D_DEFERRED);
            return true;
        default:
            return false;
        }
    });
}

// The device buffer belongs to the voice and outlives the tone, so it may still hold another
// sound's 3D settings; they are brought in line with this buffer's fields here.
void Buffer3dData::initSettings() {
    BufferData::initSettings();
    View view(deviceBuffer());
    if (view)
        initView(view.get());
}

void Buffer3dData::initView(IDirectSound3DBuffer& view) {
    D3DVECTOR vector{};
    // Here and below, a setting whose read fails is left as it is, since there is nothing to
    // compare it with.
    if (view.GetPosition(&vector) == DS_OK && vector != mPosition)
        view.SetPosition(mPosition.x, mPosition.y, mPosition.z, DS3D_DEFERRED);
    if (view.GetVelocity(&vector) == DS_OK && vector != mVelocity)
        view.SetVelocity(mVelocity.x, mVelocity.y, mVelocity.z, DS3D_DEFERRED);
    D3DVALUE distance = 0;
    if (view.GetMinDistance(&distance) == DS_OK && distance != mMinDistance)
        view.SetMinDistance(mMinDistance, DS3D_DEFERRED);
    if (view.GetMaxDistance(&distance) == DS_OK && distance != mMaxDistance)
        view.SetMaxDistance(mMaxDistance, DS3D_DEFERRED);
    DWORD inside = 0, outside = 0;
    if (view.GetConeAngles(&inside, &outside) == DS_OK && (inside != mConeInside || outside != mConeOutside))
        view.SetConeAngles(mConeInside, mConeOutside, DS3D_DEFERRED);
    if (view.GetConeOrientation(&vector) == DS_OK && vector != mConeOrientation)
        view.SetConeOrientation(mConeOrientation.x, mConeOrientation.y, mConeOrientation.z, DS3D_DEFERRED);
    LONG volume = 0;
    // Converted first, so that the comparison is between whole numbers in the device's own unit.
    const LONG wanted = deviceVolume(mConeOutsideVolume);
    if (view.GetConeOutsideVolume(&volume) == DS_OK && volume != wanted)
        view.SetConeOutsideVolume(wanted, DS3D_DEFERRED);
}

}  // namespace quor::tarn::pc
