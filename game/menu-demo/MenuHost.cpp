#include "game/menu-demo/MenuHost.h"

#include "core/Debug.h"
#include "game/menu/widgets/WidgetClasses.h"
#include "io/api/Console.h"
#include "io/api/IControlMap.h"
#include "io/api/IInputDeviceManager.h"
#include "io/input/InputSampling.h"
#include "menu/Function.h"
#include "menu/MenuClasses.h"
#include "menu/engine/EngineClasses.h"
#include "menu/engine/Tal2System.h"
#include "platform/mac/WinUser.h"

namespace quor::gw::menudemo {

namespace {

using tal2::io::controlMapManager;

// The file "menu/Main" of the game root.
constexpr const char* kMainMenu = "Main";
constexpr const char* kGameMap = "defaultGameControlMap";
constexpr const char* kPlayerMap = "defaultPlayerInputControlMap";
// The menu space the demo's menus are laid out in.
constexpr float kMenuWidth = 800, kMenuHeight = 600;
// The game's first input slot, which the menu knows as input index 1.
constexpr int kSlot = 0, kInputIndex = 1;

// A host function of the menu: plays one of the menu script's patches.
class PlayFunction : public vyne::Function {
public:
    PlayFunction(const char* name, MenuSounds& sounds, unsigned int patch)
        : Function(name), mSounds(sounds), mPatch(patch) {}
    bool call(vyne::System&) override {
        mSounds.play(mPatch);
        return true;
    }

private:
    MenuSounds& mSounds;
    unsigned int mPatch;
};

bool runScript(const std::string& script) {
    std::string result;
    const std::string none;
    if (tal2::io::mainConsole &&
        tal2::io::mainConsole->run(script, none, none, none, none, none, none, none, none, result))
        return true;
    tal2::debugError() << "menu host: " << script << " did not run: " << result;
    return false;
}

}  // namespace

MenuHost::MenuHost() = default;

MenuHost::~MenuHost() {
    if (mSystem) {
        mSystem->exit();
        mSystem->kill();
    }
    if (controlMapManager)
        for (const char* name : {kGameMap, kPlayerMap})
            controlMapManager->deleteControlMap(name);
}

bool MenuHost::start(const std::string& modPath, const std::string& rate) {
    const std::string controls = modPath + "Settings/Default/Controls/";
    // As the game runs its scripts: a run line is read from its script's folder (the pad's lines in "User.con").
    if (tal2::io::mainConsole)
        tal2::io::mainConsole->setUseRelativePaths(true);
    if (!controlMapManager || !runScript(controls + "Common.con") || !runScript(controls + "Infantry.con"))
        return false;
    if (!mSounds.open(modPath, rate))
        return false;
    vyne::registerMenuClasses();
    tal2::menu::registerEngineMenuClasses();
    vyne::registerWidgetClasses();
    mSystem = new tal2::menu::Tal2System(kMenuWidth, kMenuHeight);
    if (!mSystem->init())
        return false;
    mSystem->registerFunction(new PlayFunction("PlayMenuOk", mSounds, 0), "Sound");
    mSystem->registerFunction(new PlayFunction("PlayMenuCancel", mSounds, 1), "Sound");
    if (!mSystem->load(kMainMenu, nullptr) || !mSystem->firstNode()) {
        tal2::debugError() << "menu host: " << kMainMenu << " did not load";
        return false;
    }
    return true;
}

bool MenuHost::typeQueued() {
    MSG message{};
    bool going = true;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        going = going && message.message != WM_QUIT;
        TranslateMessage(&message);
        // The window's own messages (its paint above all, which comes back at every peek until the window
        // procedure has it) go to the window.
        DispatchMessageA(&message);
        if (message.message == WM_CHAR && mSystem) {
            const int character = static_cast<int>(message.wParam & 0xFF);
            mSystem->unicodePress(character, kInputIndex, 1);
            mSystem->unicodeRelease(character, kInputIndex);
        }
    }
    return going;
}

void MenuHost::sample(float seconds) {
    if (tal2::io::inputDeviceManager)
        tal2::io::inputDeviceManager->update(seconds);
    if (!controlMapManager)
        return;
    controlMapManager->update(seconds);
    mGameInput = tal2::io::GameInput();
    mPlayerInput = tal2::io::PlayerInput();
    tal2::io::getGameInput(mGameInput, controlMapManager->getControlMap(kGameMap));
    tal2::io::getPlayerInput(mPlayerInput, controlMapManager->getControlMap(kPlayerMap));
}

bool MenuHost::frame(float seconds) {
    const bool going = typeQueued();
    sample(seconds);
    if (mSystem) {
        mSystem->setGameInput(mGameInput, kSlot);
        mSystem->update(seconds);
        mSystem->paint();
    }
    mSounds.update(seconds);
    return going;
}

}  // namespace quor::gw::menudemo
