#pragma once
// The game's menu object, as far as simple objects use it: soldiers' voices follow the team skin.
#include <string>

namespace quor::gw {

class GwMenu {
public:
    // The sound folder of the soldier template's voice for its team skin.
    virtual std::string getSoundDirFromTeamSkin(const std::string& templateName) = 0;

protected:
    ~GwMenu() = default;
};

// The setup's menu object; null in a program without menus.
extern GwMenu* gwMenu;

}  // namespace quor::gw
