#pragma once
// The demo's main menu hosted as the game's root menu will host it: the demo's control scripts build the
// game-input and player-input maps, each frame samples the input devices through them into a GameInput that
// the engine menu system takes (typed characters go to it too), updates and paints the menu and steps the
// menu sounds, which the menu's host functions "Sound/PlayMenuOk" and "Sound/PlayMenuCancel" play.
// It stands on the running engine: the main console, the control maps, the input devices, the file manager
// over the game root and, for painting, the renderer.
#include "game/menu-demo/MenuSounds.h"
#include "io/api/Input.h"

#include <string>

namespace quor::tal2::menu {
class Tal2System;
}

namespace quor::gw::menudemo {

class MenuHost {
public:
    MenuHost();
    ~MenuHost();
    MenuHost(const MenuHost&) = delete;
    MenuHost& operator=(const MenuHost&) = delete;

    // Runs the mod's control scripts, opens the sounds at the rate's folder and loads "menu/Main"; false
    // (reported) when a step fails.
    bool start(const std::string& modPath, const std::string& rate = "44kHz");
    // One frame: the queued window messages (typed characters reach the menu), the devices and maps
    // sampled, the menu updated and painted, the sounds stepped. False once the window system asked to quit.
    bool frame(float seconds);

    tal2::menu::Tal2System& system() { return *mSystem; }
    MenuSounds& sounds() { return mSounds; }
    const tal2::io::GameInput& gameInput() const { return mGameInput; }
    const tal2::io::PlayerInput& playerInput() const { return mPlayerInput; }

private:
    // False when the queue held the quit message.
    bool typeQueued();
    void sample(float seconds);

    MenuSounds mSounds;
    tal2::menu::Tal2System* mSystem = nullptr;
    tal2::io::GameInput mGameInput;
    tal2::io::PlayerInput mPlayerInput;
};

}  // namespace quor::gw::menudemo
