#pragma once
// The engine as menu-demo runs it: the game's modules in a class registry of its own, a console that prints
// the scripts' refusals, the machine's files below the game root (the working folder), an 800 x 600 window
// with the Direct3D 8 renderer, the window system's events under the event pump, the keyboard, the mouse and
// the first pad read through DirectInput, and a virtual pad when the script drives one.
#include "core/ClassManager.h"
#include "core/SmartPtr.h"
#include "game/app/ModuleTable.h"
#include "game/bindings/OtherProgramsLines.h"
#include "io/console/OldConsole.h"
#include "platform/mac/client/ScriptedInput.h"
#include "rend/window/Win32Window.h"

#include <memory>
#include <string>

namespace quor::gw::menudemo {

class DemoEngine {
public:
    DemoEngine();
    ~DemoEngine();
    DemoEngine(const DemoEngine&) = delete;
    DemoEngine& operator=(const DemoEngine&) = delete;

    // The engine over the game root, its window and renderer; false (reported on the standard error) when a
    // step fails.
    bool start(const std::string& dataFolder);
    // The input devices, a virtual pad plugged first when asked for; false (reported) when they do not open.
    bool openInput(bool virtualPad);
    // The frame begun, cleared to black.
    void beginFrame();
    // The frame presented.
    void endFrame();
    PSL::VirtualPad* pad() { return mPad.get(); }

private:
    class PrintingConsole : public tal2::io::OldConsole {
    public:
        PrintingConsole() : OldConsole(false) {}
        void output(const std::string& text) override;
    };

    tal2::SmartPtr<tal2::IClassManager> mRegistry;
    tal2::IClassManager* mPreviousRegistry;
    PrintingConsole mConsole;
    // The game's mouse settings of the profile's control scripts, which this program runs for their key lines: it
    // has no game controls to give them to.
    bindings::OtherProgramsLines mGameMouseLines{"Game", 2,
        {"setCommonMouseSensitivity", "setInfMouseSensitivity", "setInfMouseInvert", "setLandSeaMouseSensitivity",
            "setLandSeaMouseInvert", "setLandSeaKeyboardSensitivity", "setAirMouseSensitivity",
            "setAirKeyboardSensitivity", "setAirMouseInvert"}};
    // The pad exists before the devices and goes after them.
    std::unique_ptr<PSL::VirtualPad> mPad;
    ModuleTable mModules{false};
    tal2::SmartPtr<tal2::rend::Win32Window> mWindow;
    bool mStarted = false;
};

}  // namespace quor::gw::menudemo
