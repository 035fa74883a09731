#pragma once
// The base of the front-end pages that publish nothing of their own until they are built out.
#include "game/menu/widgets/IMenuObject.h"

namespace quor::gw::menu {

// What every page keeps of the menu protocol until it publishes anything.
class MenuPage : public IMenuObject {
public:
    void init(vyne::System* system) override { mSystem = system; }
    bool registerMenuData() override { return true; }
    bool registerMenuFunctions() override { return true; }

protected:
    vyne::System* mSystem = nullptr;
};

}  // namespace quor::gw::menu
