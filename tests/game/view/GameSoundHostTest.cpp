// The sound library's host as the game fills it: each answer from the sound options page or the sound setup,
// the sound library's defaults without them, and the sound device holding the slot while it lives.
#include "game/view/GameSoundHost.h"
#include "game/view/SoundDevice.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeSound.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

namespace tarvos::test {
namespace {

using quor::gw::GameSoundHost;
using quor::tal2::Vec3;

// The host's answers in one line, so a value read from the wrong question shows.
std::string answers(GameSoundHost& host) {
    std::ostringstream line;
    line << host.getSoundQuality() << " " << host.getSoundHardware() << " " << host.getSoundDetail() << " "
         << host.getSoundHardwareVoiceLimit() << " " << host.getSoundBufferCacheSize() << " "
         << host.getReserve2dMonoChans() << " " << host.getReserve2dStereoChans() << " "
         << host.getRelaxHwReservations();
    return line.str();
}

TEST(GameSoundHost, AnswersFromTheOptionsPageAndTheSoundSetupAndTheDefaultsWithoutThem) {
    GameSoundHost host;
    CallLog log;
    FakeMenuPages pages{log};
    pages.soundQuality = 2;
    pages.soundHardware = true;
    pages.soundDetail = 3;
    FakeSoundSetup setup;
    setup.hardwareVoiceLimit = 12;
    setup.bufferCacheSize = 300;
    setup.reserveMono = Vec3(1, 2, 3);
    setup.reserveStereo = Vec3(4, 5, 6);
    setup.relax = Vec3(0.25f, 0.5f, 0.75f);
    {
        ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, &pages};
        ScopedSlot<quor::gw::ISoundSetup*> setupSlot{quor::gw::soundSetup, &setup};
        EXPECT_EQ(answers(host), "2 1 3 12 300 1/2/3 4/5/6 0.25/0.5/0.75");
    }
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, nullptr};
    ScopedSlot<quor::gw::ISoundSetup*> setupSlot{quor::gw::soundSetup, nullptr};
    EXPECT_EQ(answers(host), "0 0 1 " + std::to_string(std::numeric_limits<int>::max()) + " 0 0/0/0 0/0/0 0/0/0");
}

TEST(GameSoundHost, TheSoundDeviceHoldsTheSlotWhileItLives) {
    FakeSoundHost before;
    ScopedSlot<quor::gw::ISoundHost*> slot{quor::gw::soundHost, &before};
    {
        quor::gw::SoundDevice device;
        EXPECT_NE(dynamic_cast<GameSoundHost*>(quor::gw::soundHost), nullptr);
    }
    EXPECT_EQ(quor::gw::soundHost, &before);
}

}  // namespace
}  // namespace tarvos::test
