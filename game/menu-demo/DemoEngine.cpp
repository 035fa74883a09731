/*
 * Brings up the engine for the menu demo, runs its frame bounds and takes it down again. The
 * constructor puts the engine's global pointers in place, start opens modules, window and renderer
 * in that order, and openInput adds the devices. The frame methods use the global renderer without
 * a check, so they may be called only after start has returned true. A failed start undoes nothing
 * itself and leaves the cleaning up to the destructor.
 */
#include "game/menu-demo/DemoEngine.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/Locale.h"
#include "core/SmartItf.h"
#include "io/api/Console.h"
#include "io/api/IInputDeviceManager.h"
#include "io/file/LocalFileSystem.h"
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/Direct3DMac.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture.h"
#include "rend/api/RenderModes.h"
#include "world/api/IObjectManager.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace quor::gw::menudemo {

namespace {

constexpr unsigned int kWidth = 800, kHeight = 600;

// The engine's warnings and errors, for the developer at the terminal.
void printRecord(tal2::DebugType type, const std::string&, const std::string&, int, const std::string&,
    const std::string& text, const std::string&) {
    // Everything but Error is labelled a warning, which fits because the constructor registers
    // this callback for those two types only.
    std::cerr << (type == tal2::DebugType::Error ? "error: " : "warning: ") << text << '\n';
}

}  // namespace

void DemoEngine::PrintingConsole::output(const std::string& text) {
    // A script's refusals are what a developer needs to see.
    if (text.rfind("Error ", 0) == 0)
        std::cerr << text << '\n';
    // The text goes on to the base console in either case, so a refusal appears both there and on
    // the terminal.
    OldConsole::output(text);
}

// The earlier registry is remembered while the member is initialised, before the body overwrites
// the global pointer, so that the destructor can put it back.
DemoEngine::DemoEngine() : mRegistry(new tal2::ClassManager()), mPreviousRegistry(tal2::classManager) {
    tal2::classManager = mRegistry.get();
    tal2::io::mainConsole = &mConsole;
    Direct3DCreate8Slot = &Direct3DCreate8_Mac;
    for (tal2::DebugType type : {tal2::DebugType::Warning, tal2::DebugType::Error})
        tal2::setDebugCallback(type, &printRecord);
}

DemoEngine::~DemoEngine() {
    // mStarted is set only once the renderer's init has succeeded, so after an earlier failure in
    // start there is nothing to close here.
    if (tal2::rend::renderer && mStarted)
        tal2::rend::renderer->close();
    // The window closes after the renderer, which was initialised with a pointer to it.
    if (mWindow)
        mWindow->close();
    mWindow.reset();
    // Registered objects are deleted while the modules are still open and this engine's registry
    // is still the global one.
    if (tal2::world::IObjectManagerForImpl* objects = tal2::world::getObjectManagerForImpl())
        objects->deleteAllRegisteredObjects();
    mModules.closeModules();
    PSL::CloseWindowSystemEvents();
    mPad.reset();
    Direct3DCreate8Slot = nullptr;
    tal2::io::mainConsole = nullptr;
    // The global pointer goes back to the earlier registry before the members are destroyed, so it
    // does not outlive mRegistry's hold on its own.
    tal2::classManager = mPreviousRegistry;
    for (tal2::DebugType type : {tal2::DebugType::Warning, tal2::DebugType::Error})
        tal2::setDebugCallback(type, nullptr);
}

bool DemoEngine::start(const std::string& dataFolder) {
    std::error_code error;
    // This changes the working folder of the whole process, and the destructor does not restore
    // it. A relative dataFolder given to a second engine is therefore resolved from the first
    // one's folder.
    std::filesystem::current_path(dataFolder, error);
    if (error) {
        std::cerr << "menu-demo: cannot enter the data folder " << dataFolder << '\n';
        return false;
    }
    if (!mModules.initModules()) {
        std::cerr << "menu-demo: the engine did not start\n";
        return false;
    }
    tal2::io::installLocalFileSystem();
    tal2::locale.setLocale(tal2::LocaleEnglish);
    if (!PSL::OpenWindowSystemEvents()) {
        std::cerr << "menu-demo: the window system's events cannot be read\n";
        return false;
    }
    mWindow.reset(new tal2::rend::Win32Window());
    tal2::rend::VIDEOMODE mode{kWidth, kHeight, 32, 0, 1};
    // A window class is registered once per process and title: an engine made again takes a title of its own.
    static int made = 0;
    // The count rises with each attempt, even one whose window fails to open: the titles run
    // "menu-demo", "menu-demo 2", "menu-demo 3".
    const std::string title = ++made == 1 ? "menu-demo" : "menu-demo " + std::to_string(made);
    if (!mWindow->open(title, kWidth, kHeight, false, false, 0)) {
        std::cerr << "menu-demo: the window did not open\n";
        return false;
    }
    if (!tal2::rend::renderer || !tal2::rend::renderer->init(mode, mWindow.get())) {
        std::cerr << "menu-demo: the renderer did not start\n";
        return false;
    }
    mStarted = true;
    if (tal2::rend::renderStates)
        tal2::rend::renderStates->init();
    // The menu fonts' sheets are Targa files.
    tal2::SmartItf<tal2::rend::ITextureHandler, tal2::rend::IID_ITextureHandler> targa;
    // This step is optional: without the handler or the texture manager start still returns true.
    if (targa.create(tal2::rend::CID_TargaTextureHandler) && tal2::rend::textureManager)
        tal2::rend::textureManager->addHandler(targa);
    return true;
}

bool DemoEngine::openInput(bool virtualPad) {
    // The pad is plugged before DirectInput lists the devices.
    if (virtualPad && !(mPad = PSL::VirtualPad::plug())) {
        std::cerr << "menu-demo: no virtual pad can be made\n";
        return false;
    }
    // A pad when one is plugged; the keyboard and the mouse always.
    constexpr unsigned int kNeeded = tal2::io::IDFKeyboard | tal2::io::IDFMouse;
    // The mask goes in as the devices wanted and is read again after initDevices. With the
    // keyboard or mouse bit gone openInput fails, while a missing pad bit is accepted.
    unsigned int devices = kNeeded | tal2::io::IDFGameController_0;
    if (tal2::io::inputDeviceManager)
        tal2::io::inputDeviceManager->initDevices(&devices);
    if (!tal2::io::inputDeviceManager || (devices & kNeeded) != kNeeded ||
        !tal2::io::inputDeviceManager->activateDevices(tal2::io::IDFAll)) {
        std::cerr << "menu-demo: the input devices did not open\n";
        return false;
    }
    return true;
}

void DemoEngine::beginFrame() {
    tal2::rend::IRenderer& renderer = *tal2::rend::renderer;
    renderer.beginFrame();
    renderer.setViewport(0, 0, kWidth, kHeight);
    // Depth is cleared to 1.0, the far end of Direct3D's range, so that the first thing drawn at a
    // pixel can pass a nearer-than test.
    renderer.clearSurface(tal2::rend::CLEAR_TARGET | tal2::rend::CLEAR_ZBUFFER | tal2::rend::CLEAR_STENCIL,
        tal2::rend::Color32(0, 0, 0, 255).deviceValue(), 1.0f, 0);
}

// Closes the frame that beginFrame opened, then has the renderer update, so the two methods must
// be called in pairs.
void DemoEngine::endFrame() {
    tal2::rend::renderer->endFrame();
    tal2::rend::renderer->update();
}

}  // namespace quor::gw::menudemo
