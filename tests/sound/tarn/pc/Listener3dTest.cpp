/*
 * Checks what the 3D listener sends to the device and when. It works on the primary buffer of the
 * driver it is given, so that driver has to be open before initialize can succeed. Its setters
 * send deferred values, and update commits them together with the deferred settings of the
 * buffers. Factors are compared with the stored value first, while position, velocity and
 * orientation are sent on each call.
 */
#include "tests/sound/tarn/pc/SoundLayerFixture.h"

#include "sound/tarn/pc/Listener3d.h"

namespace tarvos::test {
namespace {

using quor::tal2::Vec3;
using quor::tarn::pc::Listener3d;

class Listener3dTest : public SoundLayerFixture {};

TEST_F(Listener3dTest, FactorsReachTheDeviceOnceWhenUnchangedAndVectorsEveryTime) {
    Listener3d listener{driver};
    ASSERT_TRUE(listener.initialize());
    listener.setDopplerFactor(2.0f);
    listener.setDopplerFactor(2.0f);
    // Equal to the value the listener starts with, so even this first call is absent from the log.
    listener.setDistanceFactor(1.0f);  // the stored value
    listener.setRollOffFactor(0.5f);
    listener.setPosition(Vec3(1, 2, 3));
    listener.setPosition(Vec3(1, 2, 3));
    listener.setVelocity(Vec3(0, 0, 4));
    listener.setOrientation(Vec3(0, 0, 1), Vec3(0, 1, 0));
    EXPECT_EQ(log, (SoundLog{"listener.SetDopplerFactor 2 deferred", "listener.SetRolloffFactor 0.5 deferred",
                       "listener.SetPosition 1 2 3 deferred", "listener.SetPosition 1 2 3 deferred",
                       "listener.SetVelocity 0 0 4 deferred", "listener.SetOrientation 0 0 1 0 1 0 deferred"}));
    EXPECT_EQ(listener.getDopplerFactor(), 2.0f);
    EXPECT_EQ(listener.getRollOffFactor(), 0.5f);
    EXPECT_EQ(listener.getPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(listener.getVelocity(), Vec3(0, 0, 4));
    Vec3 front, top;
    listener.getOrientation(front, top);
    EXPECT_EQ(front, Vec3(0, 0, 1));
    EXPECT_EQ(top, Vec3(0, 1, 0));
    log.clear();
    // The commit is a single device call and sends none of the stored values again.
    listener.update();
    EXPECT_EQ(log, (SoundLog{"listener.CommitDeferredSettings"}));
}

TEST_F(Listener3dTest, TheDriverMakesTheListenerOnItsOwnPrimaryBuffer) {
    ScopedSlot<quor::tarn::IListener3d*> slot(quor::tarn::IListener3d::m_listener, nullptr);
    // The factory takes the driver from the static pointer, which the fixture has set to its open
    // one.
    ASSERT_TRUE(quor::tarn::IListener3d::create());
    ASSERT_TRUE(quor::tarn::IListener3d::m_listener->initialize());
    quor::tarn::IListener3d::m_listener->setDopplerFactor(2.0f);
    EXPECT_EQ(log, SoundLog{"listener.SetDopplerFactor 2 deferred"});
    // Frees the listener while the slot is still in force; the slot itself only restores the
    // pointer.
    quor::tarn::IListener3d::release();

    ScopedSlot<IDriver*> none(IDriver::m_driver, nullptr);
    EXPECT_FALSE(quor::tarn::IListener3d::create()) << "no driver, no listener";
}

TEST_F(Listener3dTest, WithoutAnOpenedDriverNothingReachesTheDevice) {
    // Never initialized, so it has no primary buffer to get a listener from.
    Driver closed{&FakeDirectSound::create};
    Listener3d listener{closed};
    EXPECT_FALSE(listener.initialize());
    listener.setDopplerFactor(3.0f);
    listener.setPosition(Vec3(1, 1, 1));
    listener.update();
    EXPECT_TRUE(log.empty());
    // The getters answer zeros, not the 3 and (1, 1, 1) just set.
    EXPECT_EQ(listener.getDopplerFactor(), 0.0f);
    EXPECT_EQ(listener.getPosition(), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace tarvos::test
