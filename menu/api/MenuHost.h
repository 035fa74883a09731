#pragma once
// What the engine side of the menus imports from the game: its language, which names the folders of the menu
// fonts. The game fills the slot while its modules run; without it the fonts come from the common folder.
#include <string>

namespace quor::tal2::menu {

class IMenuHost {
public:
    // "English"; empty without one.
    virtual std::string getLanguage() = 0;

protected:
    ~IMenuHost() = default;
};

extern IMenuHost* menuHost;

}  // namespace quor::tal2::menu
