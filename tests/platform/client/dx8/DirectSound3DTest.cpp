/*
 * Drives the 3D part of a sound buffer and the listener, then reads the resulting gains back from
 * the buffer. A deferred change waits for CommitDeferredSettings or for an immediate change
 * elsewhere; the source position is then taken relative to the listener and turned into a left, a
 * right and a distance gain, which scale the channel volumes. The later tests cover the listener's
 * lifetime and the quadrant, angle and rotation helpers.
 */
#include "tests/platform/client/dx8/SoundFixture.h"

#include "platform/mac/dx8/dsound/IDirectSound3DBufferMac.h"
#include "platform/mac/dx8/dsound/IDirectSound3DListenerMac.h"
#include "platform/mac/dx8/dsound/Sound3DMath.h"

namespace tarvos::test {
namespace {

class DirectSound3D : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        mBuffer = make16(8000);
        void* out = nullptr;
        ASSERT_EQ(mBuffer->QueryInterface(IID_IDirectSound3DBuffer, &out), DS_OK);
        m3D = static_cast<IDirectSound3DBuffer*>(out);
        ASSERT_EQ(mBuffer->QueryInterface(IID_IDirectSound3DListener, &out), DS_OK);
        mListener = static_cast<IDirectSound3DListener*>(out);
    }
    // GoogleTest runs TearDown even when an ASSERT in SetUp failed, so either pointer may still be
    // null here.
    void TearDown() override {
        if (m3D)
            m3D->Release();
        if (mListener)
            mListener->Release();
        SoundFixture::TearDown();
    }
    void expectGains(float left, float right, float distance) {
        EXPECT_NEAR(mBuffer->leftGain(), left, 1e-3f);
        EXPECT_NEAR(mBuffer->rightGain(), right, 1e-3f);
        EXPECT_NEAR(mBuffer->distanceGain(), distance, 1e-3f);
    }

    IDirectSoundBuffer_Mac* mBuffer = nullptr;
    IDirectSound3DBuffer* m3D = nullptr;
    IDirectSound3DListener* mListener = nullptr;
};

TEST_F(DirectSound3D, TheDirectionFromTheListenerGivesTheSideGains) {
    // The listener sits at the origin facing +z. A source at x = 5 keeps the right side at 1.0 and
    // cuts the left to 0.4; one behind cuts both to 0.3. At the origin there is no direction, and
    // both stay 1.0.
    struct Case {
        float x, z;
        float left, right;
    } cases[] = {
        {0, 0, 1.0f, 1.0f},
        {0, -5, 0.3f, 0.3f},
        {0, 5, 1.0f, 1.0f},
        {5, 0, 0.4f, 1.0f},
        {-5, 0, 1.0f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        ASSERT_EQ(m3D->SetPosition(c.x, 0.0f, c.z, DS3D_IMMEDIATE), DS_OK);
        EXPECT_NEAR(mBuffer->leftGain(), c.left, 1e-6f);
        EXPECT_NEAR(mBuffer->rightGain(), c.right, 1e-6f);
    }
}

TEST_F(DirectSound3D, DistanceGainFallsBeyondTheMinimumAndStopsAtTheMaximum) {
    ASSERT_EQ(m3D->SetMinDistance(10.0f, DS3D_DEFERRED), DS_OK);
    ASSERT_EQ(m3D->SetMaxDistance(100.0f, DS3D_DEFERRED), DS_OK);
    // The gain is minimum / distance, with the distance held between 10 and 100: z = 50 gives 10 /
    // 50 = 0.2, z = 5 counts as 10 and gives 1.0, z = 1000 counts as 100 and gives 0.1.
    struct Case {
        float z, gain;
    } cases[] = {{5, 1.0f}, {10, 1.0f}, {50, 0.2f}, {100, 0.1f}, {1000, 0.1f}};
    for (const Case& c : cases) {
        ASSERT_EQ(m3D->SetPosition(0.0f, 0.0f, c.z, DS3D_IMMEDIATE), DS_OK);
        EXPECT_FLOAT_EQ(mBuffer->distanceGain(), c.gain) << c.z;
    }
    // Heard through the channel: the amplitude times the distance gain.
    ASSERT_EQ(mBuffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
    // The source is still at z = 1000, straight ahead: 256 * 0.1 = 25.6, cut to 25.
    EXPECT_EQ(mBuffer->channel()->leftVolume(), 25);
    EXPECT_EQ(mBuffer->channel()->rightVolume(), 25);
}

TEST_F(DirectSound3D, AnOffAxisSourceIsTakenRelativeToTheListenersPositionAndHeading) {
    // From the listener the source is at (1, 0, 1), 45 degrees to the right. The left gain of 0.7
    // is halfway between 1.0 ahead and 0.4 at the side; the distance gain is 1 / sqrt(2).
    ASSERT_EQ(mListener->SetPosition(10.0f, 0.0f, 0.0f, DS3D_DEFERRED), DS_OK);
    ASSERT_EQ(mListener->SetOrientation(0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, DS3D_DEFERRED), DS_OK);
    ASSERT_EQ(m3D->SetPosition(11.0f, 0.0f, 1.0f, DS3D_DEFERRED), DS_OK);
    ASSERT_EQ(mListener->CommitDeferredSettings(), DS_OK);
    expectGains(0.7f, 1.0f, 0.70710678f);
    // Mode 1: the position is already relative to the listener.
    ASSERT_EQ(m3D->SetMode(DS3DMODE_HEADRELATIVE, DS3D_DEFERRED), DS_OK);
    // Four units behind gives 1 / 4. With the listener's x = 10 subtracted, the distance would be
    // about 10.8 and the gain about 0.09.
    ASSERT_EQ(m3D->SetPosition(0.0f, 0.0f, -4.0f, DS3D_IMMEDIATE), DS_OK);
    expectGains(0.3f, 0.3f, 0.25f);
}

TEST_F(DirectSound3D, DeferredChangesWaitForTheCommitAndImmediateOnesActAtOnce) {
    ASSERT_EQ(m3D->SetPosition(-3.0f, 0.0f, 0.0f, DS3D_DEFERRED), DS_OK);
    expectGains(1.0f, 1.0f, 1.0f);
    ASSERT_EQ(mListener->CommitDeferredSettings(), DS_OK);
    expectGains(1.0f, 0.4f, 1.0f / 3.0f);
    // Moving the listener marks every 3D buffer: the commit recomputes from the new place.
    ASSERT_EQ(mListener->SetPosition(-3.0f, 0.0f, 2.0f, DS3D_DEFERRED), DS_OK);
    expectGains(1.0f, 0.4f, 1.0f / 3.0f);
    ASSERT_EQ(mListener->CommitDeferredSettings(), DS_OK);
    // From (-3, 0, 2) the source at (-3, 0, 0) is two units behind: 0.3 on both sides, 1 / 2 for
    // distance.
    expectGains(0.3f, 0.3f, 0.5f);
    ASSERT_EQ(m3D->SetPosition(4.0f, 0.0f, 0.0f, DS3D_IMMEDIATE), DS_OK);
    // From the listener the source is at (7, 0, -2), so the distance is sqrt(49 + 4).
    EXPECT_NEAR(mBuffer->distanceGain(), 1.0f / std::sqrt(53.0f), 1e-6f);
}

TEST_F(DirectSound3D, ACommitReachesThePartOfEveryBufferWhicheverAsked) {
    IDirectSoundBuffer_Mac* other = make16(8000);
    void* out = nullptr;
    ASSERT_EQ(other->QueryInterface(IID_IDirectSound3DBuffer, &out), DS_OK);
    auto* otherPart = static_cast<IDirectSound3DBuffer*>(out);
    ASSERT_EQ(otherPart->SetPosition(5.0f, 0.0f, 0.0f, DS3D_DEFERRED), DS_OK);
    // The first buffer's immediate change commits the other's deferred one too.
    ASSERT_EQ(m3D->SetPosition(-5.0f, 0.0f, 0.0f, DS3D_IMMEDIATE), DS_OK);
    expectGains(1.0f, 0.4f, 0.2f);
    EXPECT_NEAR(other->leftGain(), 0.4f, 1e-6f);
    EXPECT_NEAR(other->distanceGain(), 0.2f, 1e-6f);
    // The listener's immediate move recomputes both from its new place.
    ASSERT_EQ(mListener->SetPosition(5.0f, 0.0f, 0.0f, DS3D_IMMEDIATE), DS_OK);
    ASSERT_EQ(mListener->CommitDeferredSettings(), DS_OK);
    // The first source is now 10 units to the left; the other shares the listener's place, where
    // the gain is 1.0.
    expectGains(1.0f, 0.4f, 0.1f);
    EXPECT_NEAR(other->distanceGain(), 1.0f, 1e-6f);
    otherPart->Release();
    release(other);
}

TEST_F(DirectSound3D, RefusedCallsChangeNothingAndInaudibleFactorsAreOnlyKept) {
    ASSERT_EQ(m3D->SetPosition(0.0f, 0.0f, -2.0f, DS3D_IMMEDIATE), DS_OK);
    expectGains(0.3f, 0.3f, 0.5f);
    ASSERT_EQ(mListener->SetRolloffFactor(2.0f, DS3D_IMMEDIATE), DS_OK);
    ASSERT_EQ(mListener->SetDopplerFactor(3.0f, DS3D_IMMEDIATE), DS_OK);
    ASSERT_EQ(m3D->SetConeAngles(30, 60, DS3D_IMMEDIATE), DS_OK);
    // Rolloff, Doppler and cone settings are accepted and stored, yet the gains stay as they were.
    expectGains(0.3f, 0.3f, 0.5f);
    D3DVALUE rolloff = 0;
    EXPECT_EQ(mListener->GetRolloffFactor(&rolloff), DS_OK);
    EXPECT_EQ(rolloff, 2.0f);

    // 2 is neither DS3D_IMMEDIATE (0) nor DS3D_DEFERRED (1). The commit afterwards shows that the
    // refused calls left nothing pending.
    EXPECT_EQ(m3D->SetPosition(9.0f, 0.0f, 0.0f, 2), DSERR_INVALIDPARAM);
    EXPECT_EQ(mListener->SetPosition(9.0f, 0.0f, 0.0f, 2), DSERR_INVALIDPARAM);
    EXPECT_EQ(mListener->SetRolloffFactor(5.0f, 2), DSERR_INVALIDPARAM);
    EXPECT_EQ(mListener->CommitDeferredSettings(), DS_OK);
    expectGains(0.3f, 0.3f, 0.5f);
    D3DVECTOR position{};
    EXPECT_EQ(m3D->GetPosition(&position), DS_OK);
    EXPECT_EQ(position.z, -2.0f);
    EXPECT_EQ(mListener->GetRolloffFactor(&rolloff), DS_OK);
    EXPECT_EQ(rolloff, 2.0f);
    EXPECT_EQ(m3D->GetPosition(nullptr), DSERR_INVALIDPARAM);
}

TEST_F(DirectSound3D, AllParametersNeedTheSixtyFourByteSize) {
    DS3DBUFFER parameters{};
    // dwSize must be filled in before a Get as well as before a Set.
    EXPECT_EQ(m3D->GetAllParameters(&parameters), DSERR_INVALIDPARAM);
    parameters.dwSize = 64;
    ASSERT_EQ(m3D->GetAllParameters(&parameters), DS_OK);
    EXPECT_EQ(parameters.flMinDistance, 1.0f);
    EXPECT_EQ(parameters.flMaxDistance, 1e9f);
    EXPECT_EQ(parameters.dwMode, DS3DMODE_NORMAL);
    parameters.vPosition = {0.0f, 0.0f, -8.0f};
    parameters.flMinDistance = 2.0f;
    ASSERT_EQ(m3D->SetAllParameters(&parameters, DS3D_IMMEDIATE), DS_OK);
    // Distance 8 with the new minimum of 2 gives 2 / 8 = 0.25.
    expectGains(0.3f, 0.3f, 0.25f);
    parameters.dwSize = 63;
    EXPECT_EQ(m3D->SetAllParameters(&parameters, DS3D_IMMEDIATE), DSERR_INVALIDPARAM);

    DS3DLISTENER hearer{};
    EXPECT_EQ(mListener->GetAllParameters(&hearer), DSERR_INVALIDPARAM);
    hearer.dwSize = 64;
    ASSERT_EQ(mListener->GetAllParameters(&hearer), DS_OK);
    EXPECT_EQ(hearer.flDistanceFactor, 1.0f);
    hearer.vPosition = {0.0f, 0.0f, -8.0f};
    ASSERT_EQ(mListener->SetAllParameters(&hearer, DS3D_IMMEDIATE), DS_OK);
    expectGains(1.0f, 1.0f, 1.0f);
}

TEST_F(DirectSound3D, ReleasingTheListenerLetsTheNextRequestMakeANewOne) {
    auto* first = static_cast<IDirectSound3DListener_Mac*>(mListener);
    EXPECT_EQ(mSound->MacCurrent3DListener(), first);
    ASSERT_EQ(mListener->Release(), 0u);
    // Cleared so that TearDown does not release it a second time.
    mListener = nullptr;
    EXPECT_EQ(mSound->MacCurrent3DListener(), nullptr);
    // Without a listener a change waits.
    EXPECT_EQ(m3D->SetPosition(5.0f, 0.0f, 0.0f, DS3D_IMMEDIATE), DS_OK);
    void* out = nullptr;
    ASSERT_EQ(mBuffer->QueryInterface(IID_IDirectSound3DListener, &out), DS_OK);
    mListener = static_cast<IDirectSound3DListener*>(out);
    ASSERT_NE(mListener, nullptr);
    EXPECT_EQ(mSound->MacCurrent3DListener(), mListener);
    ASSERT_EQ(mListener->CommitDeferredSettings(), DS_OK);
    // The position set while no listener existed is applied by the new one's commit: 5 units to
    // the right, 1 / 5.
    expectGains(0.4f, 1.0f, 0.2f);
}

// The listener a 3D buffer makes for itself, never handed to the caller, goes with the DirectSound object
// (AddressSanitizer sees a leak otherwise); one the caller took stays the caller's to release.
using DirectSoundListener = SoundFixture;

TEST_F(DirectSoundListener, OneNeverTakenGoesWithTheDirectSoundObject) {
    IDirectSoundBuffer_Mac* buffer = make16(8000);
    void* out = nullptr;
    ASSERT_EQ(buffer->QueryInterface(IID_IDirectSound3DBuffer, &out), DS_OK);
    static_cast<IDirectSound3DBuffer*>(out)->Release();
    // Asking for the 3D part was enough to make a listener, and it is still there after that
    // part's release.
    EXPECT_NE(mSound->MacCurrent3DListener(), nullptr);
}

TEST_F(DirectSoundListener, OneTakenOutlivesTheDirectSoundObjectUntilReleased) {
    IDirectSoundBuffer_Mac* buffer = make16(8000);
    void* out = nullptr;
    ASSERT_EQ(buffer->QueryInterface(IID_IDirectSound3DBuffer, &out), DS_OK);
    static_cast<IDirectSound3DBuffer*>(out)->Release();
    ASSERT_EQ(buffer->QueryInterface(IID_IDirectSound3DListener, &out), DS_OK);
    auto* listener = static_cast<IDirectSound3DListener*>(out);
    release(buffer);
    mSound->Release();
    mSound = nullptr;
    EXPECT_EQ(listener->Release(), 0u);
}

TEST(Sound3DMath, QuadrantsAnglesAndRotations) {
    // A zero coordinate counts with the negative side: (0, 1) falls in quadrant 4 and (2, 0) in 2.
    // The diagonals step by pi / 2 from pi / 4, while a point on an axis gets angle 0.
    struct Case {
        float x, z;
        int quadrant;
        float angle;
    } cases[] = {
        {-1, -1, 1, 0.78539816f},
        {1, -1, 2, 2.35619449f},
        {1, 1, 3, 3.92699082f},
        {-1, 1, 4, 5.49778714f},
        {0, 1, 4, 0.0f},
        {2, 0, 2, 0.0f},
        {0, 0, 1, 0.0f},
    };
    for (const Case& c : cases) {
        const vector4 v(c.x, 0.0f, c.z, 0.0f);
        EXPECT_EQ(GetXZQuadrant(v), c.quadrant) << c.x << ", " << c.z;
        EXPECT_NEAR(GetXZAngle(v), c.angle, 1e-5f) << c.x << ", " << c.z;
    }
    matrix44 m;
    // A translation put in first shows that the rotation replaces the matrix instead of
    // multiplying into it: m[12] is 0 afterwards.
    m.m[12] = 5.0f;
    RotateRadMatrix44(m, 'Y', 1.0f);
    EXPECT_FLOAT_EQ(m(0, 0), std::cos(1.0f));
    EXPECT_FLOAT_EQ(m(0, 2), -std::sin(1.0f));
    EXPECT_FLOAT_EQ(m(2, 0), std::sin(1.0f));
    EXPECT_EQ(m.m[12], 0.0f);
    EXPECT_EQ(m.m[15], 1.0f);
    // An unknown axis letter leaves the matrix alone: the cosine is still that of 1.0.
    RotateRadMatrix44(m, 'q', 2.0f);
    EXPECT_FLOAT_EQ(m(0, 0), std::cos(1.0f));
}

}  // namespace
}  // namespace tarvos::test
