#pragma once
// The level list a program's front end (the root menu, the server's) holds once it is first asked for, in the
// global levelManager for as long as it lives: the slot is filled before the list reads its folder and emptied
// before the list goes. No level list fills the slot itself.
#include <memory>
#include <string>

namespace quor::gw::menu {

class LevelManager;

class HeldLevels {
public:
    HeldLevels();
    ~HeldLevels();
    HeldLevels(const HeldLevels&) = delete;
    HeldLevels& operator=(const HeldLevels&) = delete;

    // The levels of the folder ("Tarvos/Levels/"), in levelManager from now on.
    void make(const std::string& folder);
    // None held; levelManager is emptied if it held this one.
    void reset();
    LevelManager* get() const { return mLevels.get(); }
    LevelManager* operator->() const { return mLevels.get(); }

private:
    std::unique_ptr<LevelManager> mLevels;
};

}  // namespace quor::gw::menu
