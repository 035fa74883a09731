// The application object's sound setup (its rates, the server's device) and its keyboard hook of full screen
// with the task-switch keys.
#include "game/app/Setup.h"
#include "tests/fakes/FakeSetupParts.h"
#include "tests/fakes/FakeShell.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/ProgramView.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvos::test {
namespace {

using quor::gw::KeyboardHookEvent;

// The sound test needs no parts and reads the rates and device answers straight from a new object.
// The keyboard tests work at two levels: first the hook procedure alone, key by key, then
// enableTaskSwitching, which decides when that procedure is installed. Both put a fake shell in
// the global slot first, since the code asks it for held keys and sends its hook calls there,
// where the log shows them.
TEST(SoundSetup, RatesAndTheServersDevice) {
    ProgramView view;
    quor::gw::Setup setup;
    EXPECT_EQ(quor::gw::soundSetup, &setup);
    EXPECT_FLOAT_EQ(setup.getSoundUpdateFrequency(), 15.0f);
    EXPECT_EQ(setup.sound().getSoundStreamUpdateFrequency(), 20);
    EXPECT_EQ(setup.getStreamUpdateFrequency(), 20.0f);
    EXPECT_EQ(setup.sound().getHardwareVoiceLimit(), 32);
    // A rate of 0 does not lead to a division by zero: it reads back as one over the largest
    // float, about 2.94e-39.
    setup.setSoundUpdateFrequency(0.0f);
    EXPECT_FLOAT_EQ(setup.getSoundUpdateFrequency(), 1.0f / std::numeric_limits<float>::max());
    // This value lies below the smallest normal float, about 1.18e-38. The literal with its narrow
    // tolerance fails if the result is flushed to zero, which a comparison of two flushed values
    // would miss.
    EXPECT_NEAR(setup.getSoundUpdateFrequency(), 2.94e-39f, 0.01e-39f);
    setup.sound().setSoundStreamUpdateFrequency(-3);
    EXPECT_EQ(setup.sound().getSoundStreamUpdateFrequency(), -3) << "stored as given";
    // The server opens nothing and answers true; the game has no sound device yet.
    EXPECT_EQ(setup.sound().initSound(), kServerBuild);
    EXPECT_EQ(setup.sound().initSoundFormat(), kServerBuild);
    EXPECT_FALSE(setup.sound().getSoundInitialised());
    // Shutting down succeeds even though no sound was initialised.
    EXPECT_TRUE(setup.sound().shutdownSound());
}

constexpr unsigned long kKeyDown = 0x100;
constexpr unsigned long kKeyUp = 0x101;

TEST(KeyboardHook, SwallowsTheTaskSwitchKeysOnPressAndRelease) {
    CallLog log;
    FakeShell shell(log);
    ScopedSlot<quor::gw::IShell*> slot{quor::gw::shell, &shell};
    struct Case {
        const char* what;
        unsigned int key;
        unsigned int flags;
        // Alt arrives with the event, as 0x20 in its flags, but Ctrl does not: the procedure has
        // to ask the shell whether it is held, so these rows set a key in the fake.
        bool control;
        bool swallowed;
    } cases[] = {
        {"Ctrl+Esc", 0x1b, 0, true, true},
        {"Alt+Tab", 0x09, 0x20, false, true},
        {"Alt+Esc", 0x1b, 0x20, false, true},
        {"left Windows", 91, 0, false, true},
        {"right Windows", 92, 0, false, true},
        {"Esc", 0x1b, 0, false, false},
        {"Tab", 0x09, 0, false, false},
        {"Ctrl+Tab", 0x09, 0, true, false},
        {"Alt+A", 'A', 0x20, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell.keysDown.clear();
        if (c.control)
            shell.keysDown.insert(0x11);
        // Press and release are treated alike, so no program sees one half of a swallowed key.
        for (unsigned long message : {kKeyDown, kKeyUp}) {
            log.clear();
            const long answer =
                quor::gw::SetupTaskSwitching::lowLevelKeyboardProc(0, message, KeyboardHookEvent{c.key, c.flags});
            EXPECT_EQ(answer == 1, c.swallowed);
            EXPECT_EQ(log.empty(), c.swallowed) << "passed on to the next hook";
        }
    }
    log.clear();
    // Key 91 is swallowed under code 0, as the table shows, so only the negative code can be what
    // lets it through here.
    quor::gw::SetupTaskSwitching::lowLevelKeyboardProc(-1, kKeyDown, KeyboardHookEvent{91, 0});
    EXPECT_EQ(log, CallLog{"shell.callNextHook 91"}) << "other codes pass";
}

TEST(TaskSwitching, OnlyFullScreenHoldsTheKeysBack) {
    CallLog log;
    FakeShell shell(log);
    ScopedSlot<quor::gw::IShell*> slot{quor::gw::shell, &shell};
    FakeRenderSetup render(log);
    quor::gw::SetupParts parts;
    parts.renderSetup = &render;
    {
        quor::gw::Setup setup(parts);
        setup.enableTaskSwitching(false);
        EXPECT_EQ(log, CallLog{}) << "in a window";
        render.fullScreen = true;
        // The second call finds the hook in place and must not set another; the log below holds a
        // single setKeyboardHook.
        setup.enableTaskSwitching(false);
        setup.enableTaskSwitching(false);
        EXPECT_NE(shell.hookProcedure, nullptr);
        // Full screen is left before switching is allowed again, and the hook still goes. Removal
        // must depend on the hook being held and not on the present mode, or the keys would stay
        // blocked in a window.
        render.fullScreen = false;
        setup.enableTaskSwitching(true);
        EXPECT_EQ(log, (CallLog{"shell.setKeyboardHook", "shell.removeKeyboardHook"})) << "once each";
    }
    // Cleared only after the first object is gone, so nothing it logs while closing is counted for
    // the next one.
    log.clear();
    // On major version 4 no hook is set; the keys are held back by reporting a running screen
    // saver, 1 to hold and 0 to let go.
    shell.systemMajorVersion = 4;
    render.fullScreen = true;
    quor::gw::Setup older(parts);
    older.enableTaskSwitching(false);
    older.enableTaskSwitching(true);
    EXPECT_EQ(log, (CallLog{"shell.setScreenSaverRunning 1", "shell.setScreenSaverRunning 0"}));
}

}  // namespace
}  // namespace tarvos::test
